// What the information procedure of each module of the smaller forms
// answers the registry, request by request: the title, the names, the
// folder and the grade, and nothing for the requests a module leaves to
// its form.
#include <gtest/gtest.h>

#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"

namespace app {
namespace module_answers_test {

// One request put to one module. The rows are independent, so a module's rows may stand apart, as
// the two groups of Zap3_5 do. A nil text demands a nil answer, which is a stricter demand than an
// empty string: the row then checks IsNil and never compares text.
struct TAnswer {
  const char* symbol;
  std::uint8_t code;
  const char16_t* text;  // nil: no answer
};

// The whole titles (request 4) and the answers the modules give alike.
const TAnswer kAnswers[] = {
    {"PIT16A_9B", ir_DocCaption,
     u"PIT-16A (od 2018) Deklaracja o wysokości składki na ubezpieczenie zdrowotne, zapłaconej i "
     u"odliczonej od karty podatkowej w poszczególnych miesiącach roku podatkowego"},
    {"PIT16A_9B", ir_ProjectSymbol, u"PIT16A_9B"},
    {"PIT16A_9B", ir_FileName, u"P16A_9B"},
    {"PIT19A_8B", ir_DocCaption,
     u"PIT-19B (za 2018) Deklaracja o wysokości składki na ubezpieczenie zdrowotne, zapłaconej i "
     u"odliczonej od karty podatkowej w poszczególnych miesiącach roku podatkowego"},
    {"PIT19A_8B", ir_FileName, u"P19A_8B"},
    {"PIT19A_8B", ir_Aktualnosc, u"81"},
    {"Zap3_5", ir_DocCaption,
     u"ZAP-3(3) Zgłoszenie aktualizacyjne osoby fizycznej będącej podatnikiem"},
    {"Zap3_5", ir_TopicSubgroup, u"Zgłoszenie ZAP"},
    {"PITOP_1B", ir_DocCaption, u"PIT-OP(1B) Oświadczenie o przekazaniu 1% podatku O.P.P."},
    {"PITOP_1B", ir_Aktualnosc, u"12"},
    {"PITZG_6", ir_DocCaption,
     u"PIT/ZG(5)(za 2017) Informacja o wysokości dochodów z zagranicy i zapłaconym podatku"},
    {"PITB_16", ir_DocCaption,
     u"PIT/B(15)(za 2017) Informacja o wysokości dochodu (straty) z pozarolniczej działalności "
     u"gospodarczej"},
    {"PITZ_7", ir_DocCaption,
     u"PIT/Z(6)(za 2017) Informacja o wysokości dochodu (straty) z pozarolniczej działalności "
     u"gospodarczej, prowadzonej przez podatników korzystających ze zwolnienia na podstawie "
     u"art.44 ust.7a  ustawy"},
    {"PITZ_7", ir_ShortCaption2, nullptr},
    {"SSER_5A", ir_DocCaption,
     u"SSE-R(5)(za 2016) Rozliczenie podatku dochodowego od dochodów osiąganych z tytułu "
     u"prowadzonej działalności na terenie specjalnej strefy ekonomicznej na podstawie "
     u"zezwolenia."},
    {"SSEA_2", ir_DocCaption, u"SSE/A(2)(za 2016) "},
    {"SERA_3A", ir_DocCaption, u"SSE/RA(3)(za 2016) "},
    {"PITM_7C", ir_DocCaption,
     u"PIT/M(7)(za 2017) Informacja o dochodach małoletnich dzieci, podlegających łącznemu "
     u"opodatkowaniu z dochodami rodziców w roku podatkowym"},
    {"PITM_7C", ir_ShortCaption2, nullptr},
    {"PITDS_3", ir_DocCaption,
     u"PIT/DS(2)(za 2017) Informacja o wysokości dochodu (straty) z działów specjalnych "
     u"produkcji rolnej (e-deklaracje)"},
    {"PITBR_3", ir_DocCaption,
     u"PIT/BR(2)(za 2017) Informacja o odliczeniu od podstawy obliczenia podatku kosztów "
     u"uzyskania przychodów poniesionych na działalność badawczo-rozwojową (e-deklaracje)"},
    {"PITBR_3", ir_DataWaznocciOd, u"132121602"},  // 2016 × 65536 + 4 × 256 + 2
    {"ORZU_2B", ir_DocCaption, u"ORD-ZU(3) Uzasadnienie przyczyn korekty deklaracji"},
    {"ORZU_2B", ir_FileName, u"Orzu_2B"},
    {"UPOA_4", ir_DocCaption, u"UPOA(4) Urzędowe poświadczenie odbioru dokumentu elektronicznego"},
    {"UPOB_4", ir_DocCaption, u"UPOB(4) Urzędowe poświadczenie odbioru dokumentu elektronicznego"},
    {"SPROF_1", ir_DocCaption,
     u"SPR/MT OF(1) Sprawozdanie o realizacji uznanej metody ustalania ceny transakcyjnej dla "
     u"celów podatku dochodowego od osób fizycznych (e-deklaracje)"},
    {"PITTP_2", ir_DocCaption, u"PIT/TP(1) Uproszczone sprawozdanie o podatnikach powiązanych."},
    {"PITTP_2", ir_FileName, u"PTP_2"},
    {"PITMIT_1", ir_DocCaption, u"PIT/MIT(1) Informacja ośrodkach trwałych (...) art. 30g ustawy."},
    {"PITMIT_1", ir_FileName, u"PMIT_1"},
    {"Zap3_5", ir_DataWaznocciOd, u"131992577"},  // 2014 × 65536 + 12 × 256 + 1
};

// Requests none of these modules answers without a form: the calculation
// order, the e-filing template, the field procedure, the end of validity.
constexpr std::uint8_t kUnanswered[] = {ir_KolObl, ir_QRDXName, ir_FieldFunction, ir_DataWaznocciDo,
                                        ir_RefreshModuleVars};
// The 19 modules asked without a form. Each of them also has at least one row in kAnswers, but
// nothing ties the two lists together, so a new module has to be entered in both. The payment
// orders USP1_3 and USP5_3 cannot simply be added: their topic group carries a second part, and
// the last check of the test below wants the tax office alone.
constexpr const char* kModules[] = {"PIT16A_9B", "PIT19A_8B", "Zap3_5",  "PITOP_1B", "PITZG_6",
                                    "PITB_16",   "PITZ_7",    "SSER_5A", "SSEA_2",   "SERA_3A",
                                    "PITM_7C",   "PITDS_3",   "PITBR_3", "ORZU_2B",  "UPOA_4",
                                    "UPOB_4",    "SPROF_1",   "PITTP_2", "PITMIT_1"};

// The unit registry is reached through a global accessor, so its contents outlive a single test.
// The fixture therefore empties and refills it around every test, and no test here depends on what
// ran before it.
struct ModuleAnswers : ::testing::Test {
  void SetUp() override {
    // Both resets come before the registration. In the reverse order the registry would be emptied
    // after it was filled, and every GetRPIT lookup below would come back nil.
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModules();
  }
  // Leaves an empty registry behind, so that a test of another fixture in the same program does
  // not find these modules by accident.
  void TearDown() override {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }
};

// Goes through kAnswers row by row and asks the module itself, with a nil form and position 0.
// What comes back is therefore the module's fixed answer, not one that depends on a filled-in
// page.
TEST_F(ModuleAnswers, EachModuleAnswersTheRegistrysRequests) {
  for (const TAnswer& a : kAnswers) {
    // Both tables share one assertion line, so the trace is what tells the failing row.
    // std::to_string writes the byte as a number, where streaming a std::uint8_t would print a
    // character.
    SCOPED_TRACE(std::string(a.symbol) + " " + std::to_string(a.code));
    TRPITUnitManager* r = FormulUnitManager()->GetRPIT(QString::fromLatin1(a.symbol));
    // Stops the whole test at the first unknown symbol, because the next line dereferences the
    // pointer; the rows after it are then not checked.
    ASSERT_NE(r, nullptr);
    const TInfoAnswer answer = r->InfoProcOld(a.code, nullptr, 0);
    if (!a.text) {
      // On failure this prints the text that came back unexpectedly, which the nil check alone
      // would not show.
      EXPECT_TRUE(answer.IsNil()) << answer.Text().toStdString();
    } else {
      // The comparison is exact to the space: the titles of SSEA_2 and SERA_3A end in a blank, and
      // the one of PITZ_7 has two blanks before its last word. Tidying those literals would break
      // the test.
      EXPECT_EQ(answer.Text(), QString::fromUtf16(a.text));
    }
  }
}

// Two sets of requests are put to each module, first those of kUnanswered and then four that
// describe a form. The topic group at the end is the counter-check: it shows that the module does
// answer without a form, so the nil answers are not those of a dead entry.
TEST_F(ModuleAnswers, TheRequestsOfAFormGoUnansweredWithoutOne) {
  for (const char* symbol : kModules) {
    SCOPED_TRACE(symbol);
    TRPITUnitManager* r = FormulUnitManager()->GetRPIT(QString::fromLatin1(symbol));
    ASSERT_NE(r, nullptr);
    // The code is cast to int in the message because a std::uint8_t would be streamed as a
    // character. These are EXPECT checks, so one run reports every request that is wrongly
    // answered.
    for (const std::uint8_t code : kUnanswered)
      EXPECT_TRUE(r->InfoProcOld(code, nullptr, 0).IsNil()) << int(code);
    // Without a form there is no description, list or movement order.
    for (const std::uint8_t code : {ir_DefCaption, ir_TabWyboru, ir_KolPor, ir_TabPodpol})
      EXPECT_TRUE(r->InfoProcOld(code, nullptr, 0).IsNil()) << int(code);
    EXPECT_EQ(r->InfoProcOld(ir_TopicGroup, nullptr, 0).Text(),
              QStringLiteral(u"01. US - Urząd skarbowy"));
  }
}

}  // namespace module_answers_test
}  // namespace app
