// The registry after the program's start-up registration, compared row by
// row with the list of the form versions the program offers: every
// version registered under its symbol, found under its file name, with the
// flags of its row and the answers by which the catalogue of forms knows
// it.
#include "app/modules/forms/module_registration.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"

namespace app {
namespace module_registration_test {

// One row of the expected list, used twice: by position against FormModuleTable, where the symbol
// and the two flags are compared, and by symbol against the registry, where the rest is compared
// as well. The position of a row therefore matters as much as its contents.
struct TExpectedModule {
  const char* symbol;
  // Usually the same as the symbol, but not derived from it: PIT16A_9B has P16A_9B, PITTP_2 has
  // PTP_2, and PCFC_2 differs from Pcfc_2 by case alone, which the comparison does notice.
  const char* file;
  bool autoEnter;  // A: the cursor enters the sub-fields
  bool gap;        // O: a gap before the grosze
  // Shared by versions that belong together: both payment orders are USPW and both receipts are
  // UPO. The registry test also uses it to recognise the payment orders.
  const char* family;
  const char16_t* shortCaption;  // nil: chosen by the form (PIT-36)
  const char16_t* shortName;     // empty: no answer
  // Compared as a number with Aktualnosc(). The same grade appears as text when the module is
  // asked directly: 81 here for PIT19A_8B is the answer "81" to ir_Aktualnosc.
  int grade;
  const char16_t* folder;
};

// The folder is a path whose levels are parted by one backslash, doubled here only because of the
// C++ literal. The payment orders part their folder with a semicolon instead.
constexpr const char16_t* kDeklaracje = u"Podatek dochodowy - PIT\\Deklaracje";
constexpr const char16_t* kZalaczniki = u"Podatek dochodowy - PIT\\Załączniki";

// The 33 form versions in the order of their registration.
const TExpectedModule kExpected[] = {
    {"USP1_3", "USP1_3", false, false, "USPW",
     u"USPW(1 odc.)Polecenie przelewu/wpłaty na rachunek organu podatkowego", u"USPW", 20,
     u"Przelewy;Dowody wplaty"},
    {"USP5_3", "USP5_3", false, false, "USPW",
     u"USPW(1 odc.)Polecenie przelewu/wpłaty na rachunek organu podatkowego", u"USPW", 20,
     u"Przelewy;Dowody wplaty"},
    {"PIT16A_9B", "P16A_9B", true, true, "PIT16A", u"PIT-16A (od 2018)", u"PIT-16A", 92,
     kDeklaracje},
    {"PIT19A_8B", "P19A_8B", true, true, "PIT19A", u"PIT-19B (za 2018)", u"PIT-19A", 81,
     kDeklaracje},
    {"P28_21", "P28_21", true, false, "PIT28", u"PIT-28/PIT-28S (za 2018)", u"PIT-28", 210,
     kDeklaracje},
    {"P28A_18", "P28A_18", true, false, "PIT28A", u"PIT-28/A(17)(za 2017)", u"PIT-28/A", 170,
     kZalaczniki},
    {"P28B_15", "P28B_15", true, false, "PIT28B", u"PIT-28/B(14)(za 2017)", u"PIT-28/B", 141,
     kZalaczniki},
    {"PITD_27", "PITD_27", true, false, "PITD", u"PIT/D(26)(za 2017)", u"PIT/D", 261, kZalaczniki},
    {"PIT2K_8D", "PIT2K_8D", false, false, "PIT2K", u"PIT-2K(8)", u"", 83,
     u"Podatek dochodowy - PIT\\Oświadczenia"},
    {"PITO_23", "PITO_23", true, false, "PITO", u"PIT/O(22)(za 2017)", u"", 221, kZalaczniki},
    {"PIT36_26", "PIT36_26", false, false, "PIT36", nullptr, u"PIT-36/PIT-36S", 260, kDeklaracje},
    {"P36L_15", "P36L_15", true, false, "PIT36L", u"PIT-36L(15)(za 2018)", u"PIT-36L / PIT-36LS ",
     150, kDeklaracje},
    {"PIT37_25", "PIT37_25", false, false, "PIT37", u"PIT-37(24)(za 2017)", u"PIT-37", 240,
     kDeklaracje},
    {"PIT38_13", "PIT38_13", true, false, "PIT38", u"PIT-38(12)(za 2017)", u"", 120, kDeklaracje},
    {"PIT39_9", "PIT39_9", false, false, "PIT39", u"PIT-39(8)(za 2017)", u"PIT-39", 80,
     kDeklaracje},
    {"PCFC_2", "Pcfc_2", true, false, "PCFC", u"PIT-CFC(2)(od 2016 e-dek)", u"PIT-CFC", 20,
     kDeklaracje},
    {"PITZG_6", "PITZG_6", false, false, "PITZG", u"PIT/ZG(5)(za 2017)", u"PIT/ZG", 53,
     kZalaczniki},
    {"PITB_16", "PITB_16", true, false, "PITB", u"PIT/B(15)(za 2017)", u"PIT/B", 150, kZalaczniki},
    {"PITZ_7", "PITZ_7", true, false, "PITZ", u"PIT/Z(6)(za 2017)", u"", 62, kZalaczniki},
    {"SSER_5A", "SSER_5A", true, false, "SSER", u"SSE-R(5)(za 2016)", u"SSE-R", 50, kZalaczniki},
    {"SSEA_2", "SSEA_2", true, false, "SSEA", u"SSE/A(2)(za 2016)", u"SSE/A", 10, kZalaczniki},
    {"SERA_3A", "SERA_3A", true, false, "SERA", u"SSE/RA(3)(za 2016)", u"SSE/RA", 10, kZalaczniki},
    {"PITM_7C", "PITM_7C", true, false, "PITM", u"PIT/M(7)(za 2017)", u"", 72, kZalaczniki},
    {"PITDS_3", "PITDS_3", true, false, "PITDS", u"PIT/DS(2)(za 2017)", u"PIT/DS", 20, kZalaczniki},
    {"PITBR_3", "PITBR_3", true, false, "PITBR", u"PIT/BR(2)(za 2017)", u"", 20, kZalaczniki},
    {"Zap3_5", "Zap3_5", true, false, "ZAP3", u"ZAP-3(3)", u"ZAP-3", 30, u"Zgłoszenie ZAP"},
    {"PITOP_1B", "PITOP_1B", true, false, "PITOP", u"PIT-OP(1B)", u"PIT-OP", 12, u"Zgłoszenie ZAP"},
    {"ORZU_2B", "Orzu_2B", true, false, "ORZU", u"ORD-ZU(3)", u"ORD-ZU", 22, u"Pozostałe"},
    {"UPOA_4", "UPOA_4", false, false, "UPO", u"UPOA(4)", u"UPO-A", 10, u"Pozostałe"},
    {"UPOB_4", "UPOB_4", false, false, "UPO", u"UPOB(4)", u"UPO-B", 10, u"Pozostałe"},
    {"SPROF_1", "SPROF_1", true, false, "SPROF", u"SPR/MT OF(1)", u"SPR/MT OF", 10, u"Pozostałe"},
    {"PITTP_2", "PTP_2", true, false, "PITTP", u"PIT/TP(1)", u"PIT/TP", 10, u"Pozostałe"},
    {"PITMIT_1", "PMIT_1", true, false, "PITMIT", u"PIT/MIT(1)", u"PIT/MIT", 10, u"Pozostałe"},
};

// Repeats the start-up registration for every test on an emptied registry. Without the resets the
// count of registered modules could include entries left by another test.
struct ModuleRegistration : ::testing::Test {
  void SetUp() override {
    // The registry and the registration state are cleared separately and both before
    // RegisterFormModules, so that the registration begins from the same state each time.
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModules();
  }
  // The modules are taken out again after the test, since the registry is global to the test
  // program.
  void TearDown() override {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }
};

// Compares the table itself, not what was registered from it, index by index. A version inserted
// in the middle shifts every later row, so kExpected has to receive its row at the same place.
TEST_F(ModuleRegistration, TheTableListsEveryFormVersionInItsOrder) {
  const auto table = FormModuleTable();
  // Has to be an ASSERT: the loop runs to the size of the table and indexes kExpected with the
  // same i, so a longer table would read past the end of the array.
  ASSERT_EQ(table.size(), std::size(kExpected));
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(kExpected[i].symbol);
    // The table holds its symbols as UTF-16 and the list as plain char, so both are turned into
    // QString before they are compared.
    EXPECT_EQ(QString::fromUtf16(table[i].Symbol), QString::fromLatin1(kExpected[i].symbol));
    EXPECT_EQ(table[i].AutoWchodzenieWPodpola, kExpected[i].autoEnter);
    EXPECT_EQ(table[i].OdstepPrzedGroszami, kExpected[i].gap);
  }
}

// Looks up every row in the registry and compares the properties and answers of the module found.
// The count is checked first because the loop sees only expected rows: a module registered in
// addition would pass every row and show up in the count alone.
TEST_F(ModuleRegistration, EveryFormVersionIsRegisteredAsTheListHasIt) {
  TPITUnitManager* registry = FormulUnitManager();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->Count(), static_cast<int>(std::size(kExpected)));
  for (const TExpectedModule& row : kExpected) {
    SCOPED_TRACE(row.symbol);
    // Found without regard to case, as the document window looks it up.
    TRPITUnitManager* r = registry->GetRPIT(QString::fromLatin1(row.symbol).toLower());
    // Records the failure and goes on with the next row, where an ASSERT would end the test; one
    // missing module does not hide the state of the others.
    if (!r) {
      ADD_FAILURE() << "not registered";
      continue;
    }
    // The lookup used the lower-case symbol, so this also shows that the module keeps its own
    // spelling: zap3_5 finds the module, which still calls itself Zap3_5.
    EXPECT_EQ(r->ProjectSymbol(), QString::fromLatin1(row.symbol));
    EXPECT_EQ(r->FileName(), QString::fromLatin1(row.file));
    EXPECT_EQ(r->AutoWchodzenieWPodpola, row.autoEnter);
    EXPECT_EQ(r->OdstepPrzedGroszami, row.gap);
    EXPECT_EQ(r->Name(), QString::fromLatin1(row.family));
    // PIT36_26 is the one row with a nil caption. Its caption depends on the form, so there is no
    // fixed text to compare without one.
    if (row.shortCaption) {
      EXPECT_EQ(r->Ask(ir_ShortCaption).Text(), QString::fromUtf16(row.shortCaption));
    }
    // A module without a short name yields an empty string here, as for PITZ_7, while the raw
    // request ir_ShortCaption2 gives a nil answer for the same module.
    EXPECT_EQ(r->ShortCaption2(), QString::fromUtf16(row.shortName));
    EXPECT_EQ(r->Aktualnosc(), row.grade);
    EXPECT_EQ(r->Ask(ir_TopicSubgroup).Text(), QString::fromUtf16(row.folder));
    // USP1_3 and USP5_3 are the two rows of this family. They are listed under two topic groups
    // joined by a semicolon, and the other rows under the tax office alone.
    const bool payment = QString::fromLatin1(row.family) == QStringLiteral("USPW");
    EXPECT_EQ(r->Ask(ir_TopicGroup).Text(),
              payment ? QStringLiteral(u"01. US - Urząd skarbowy;05. Przelewy, przekazy, "
                                       u"dowody wpłaty")
                      : QStringLiteral(u"01. US - Urząd skarbowy"));
    // Every family has its current version; both receipts and both parts
    // of the payment order are current.
    EXPECT_TRUE(r->Actual());
    // Every module but the second receipt's answers the field events.
    EXPECT_EQ(static_cast<bool>(FormulInfoProcs().GetProc(QString::fromLatin1(row.symbol))),
              QString::fromLatin1(row.symbol) != QStringLiteral("UPOB_4"));
  }
}

// The date is packed as year, month and day into one integer, with a byte each for month and day,
// so that a later day is always the larger number. For Zap3_5 it is 131989504 + 3072 + 1 =
// 131992577. The two rows with 0 show what a version without such a day returns.
TEST_F(ModuleRegistration, ThreeVersionsNameTheDayTheyCameIntoForce) {
  TPITUnitManager* registry = FormulUnitManager();
  ASSERT_NE(registry, nullptr);
  const struct {
    const char* symbol;
    int date;  // year × 65536 + month × 256 + day
  } rows[] = {
      {"PCFC_2", 2016 * 65536 + 1 * 256 + 1},   // 1 January 2016
      {"PITBR_3", 2016 * 65536 + 4 * 256 + 2},  // 2 April 2016
      {"Zap3_5", 2014 * 65536 + 12 * 256 + 1},  // 1 December 2014
      {"PIT37_25", 0},
      {"ORZU_2B", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.symbol);
    TRPITUnitManager* r = registry->GetRPIT(QString::fromLatin1(row.symbol));
    if (!r) {
      ADD_FAILURE() << "not registered";
      continue;
    }
    EXPECT_EQ(r->DataWaznocciOd(), row.date);
  }
}

// Opens a document of UPOB_4 and checks that the manager still gives it a calculation, though not
// one bound to the library, and that this calculation can name the document from its position 23.
TEST_F(ModuleRegistration, TheSecondReceiptGetsThePlainContext) {
  TFormulCalcManager manager;
  // Builds the smallest document the test needs: the symbol put in place of %1, one page and the
  // single field 23, handed over as a list of lines. The caller owns the result.
  const auto open = [&](const char* symbol) {
    auto doc = std::make_unique<TFormulData>();
    doc->LoadProject(QStringLiteral("[OPIS]\nSYMBOL=%1\n[KARTKA]\nNRSTR=1\nSZER=1900\nWYS=2700\n"
                                    "[POLE]\nNRP=23\nTYPPOLA=0\n")
                         .arg(QLatin1String(symbol))
                         .split(u'\n'),
                     fft_QRD, 1);
    return doc;
  };
  const std::unique_ptr<TFormulData> upob = open("UPOB_4");
  // The manager receives a bare pointer, so the document stays owned by upob and has to live as
  // long as the calculation does.
  std::unique_ptr<TPITFormulCalc> calc = manager.CreateFormulCalc(upob.get(), false);
  ASSERT_NE(calc, nullptr);
  EXPECT_FALSE(calc->IsLibraryBound());
  // Its description names the taxpayer of position 23.
  upob->GetField_(QStringLiteral("23"), QString())->SetValue(QStringLiteral(u"Józef Żółkiewski"));
  EXPECT_EQ(calc->GetDefCaption(), QStringLiteral(u"UPO-B - Józef Żółkiewski"));
  // Ends the calculation while its document and the manager still exist. The reverse order of
  // destruction would do the same here, but the explicit reset keeps this true if the declarations
  // are ever moved.
  calc.reset();
}

}  // namespace module_registration_test
}  // namespace app
