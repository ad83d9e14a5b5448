// The modules of PIT-37 and PIT-36 as the program registers them at start,
// serving the generated form projects bound to the calculation library
// file: returns typed field by field, with the tax computed by hand from
// the 2018 scale (18 % less the tax-reducing amount of 556,02 zł for a base
// between 13 000 and 85 528 zł), the format rules, the field events and the
// information requests.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/field_link_list.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/forms/skala/pit36_26.h"
#include "app/modules/forms/skala/pit37_25.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/modules/year/opp_picker.h"
#include "app/modules/year/opp_settings.h"
#include "shared/codepage1250.h"
#include "shared/document_container.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"

namespace app {
namespace scale_return_modules_test {

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

using generated_forms::FindGenerated;
using generated_forms::ProjectDefinition;

TBits Choice(int n) {
  TBits b;
  b.set(static_cast<std::size_t>(n));
  return b;
}

// A return of one settlement kind: the set, the window's calculation
// manager and the open forms, each bound to the module registered for its
// project.
struct ScaleReturns : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModules();
    TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
  }
  void TearDown() override {
    calcs.clear();
    docs.clear();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }

  void NewSet(std::uint8_t kind) {
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(kind);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
  }
  // Opens a generated project under an alias (empty: its own symbol).
  TPITFormulCalc* Open(const QString& stem, const QString& alias = {},
                       const std::function<void(TFormulData&)>& prepare = {}) {
    auto doc = std::make_unique<TFormulData>();
    const QStringList lines = ProjectDefinition(stem);
    EXPECT_FALSE(lines.isEmpty()) << stem.toStdString();
    doc->LoadProject(lines, fft_QRD, 1);
    if (!alias.isEmpty()) doc->SetAliasSymbol(alias);
    if (prepare) prepare(*doc);
    std::unique_ptr<TPITFormulCalc> calc = manager.CreateFormulCalc(doc.get(), false);
    manager.EndCalc();
    docs.push_back(std::move(doc));
    calcs.push_back(std::move(calc));
    return calcs.back().get();
  }
  TFormulData& Doc(int i = 0) { return *docs[static_cast<std::size_t>(i)]; }
  TPITFormulCalc& Calc(int i = 0) { return *calcs[static_cast<std::size_t>(i)]; }
  TFormulField* F(const char* s, int i = 0) {
    TFormulField* f = Doc(i).GetField_(QString::fromLatin1(s), QString());
    EXPECT_NE(f, nullptr) << s;
    return f;
  }
  // The user types an amount into a box and leaves it.
  void Type(const char* s, Currency value, int i = 0) {
    F(s, i)->SetAsCurrency(value);
    Calc(i).CalcAll(F(s, i), false, true, false, false);
  }
  void TypeText(const char* s, const QString& value, int i = 0) {
    F(s, i)->SetValue(value);
    Calc(i).CalcAll(F(s, i), false, true, false, false);
  }
  // The user ticks one box of a group; the box writes its bit into the
  // group's field.
  void Tick(const char* s, int choice, int i = 0) {
    TFormulField* box = Doc(i).GetField_(QString::fromLatin1(s), QString::number(choice));
    ASSERT_NE(box, nullptr) << s << " " << choice;
    box->SetValue(true);
    Calc(i).CalcAll(box, false, true, false, false);
  }
  TFormulField* Box(const char* s, int choice, int i = 0) {
    TFormulField* box = Doc(i).GetField_(QString::fromLatin1(s), QString::number(choice));
    EXPECT_NE(box, nullptr) << s << " " << choice;
    return box;
  }
  // The library's text of a group: a placeholder, then one character for
  // each choice ("00100": the second of four).
  std::string LibraryText(std::uint16_t nr, int i = 0) {
    vaxo::IPtr<vaxo::IDataTransferForm> form =
        dynamic_cast<TPolaFormulVaxoCalc&>(Calc(i)).MainForm();
    vaxo::IPtr<vaxo::IDataTransferItem> item = form ? form->FindItem(nr) : nullptr;
    std::string text;
    if (item) item->GetAsText(&text);
    return text;
  }
  QString Link(const char* s, int i = 0) {
    return Calc(i).FieldLinkList().LinkSymbolByLongSymbol(F(s, i)->LongSymbol());
  }
  std::uint16_t Num(const char* tail, const char* firstWord = "PIT37") {
    return GetUtilsGlobalRec().FindNum(QString::fromLatin1(firstWord) +
                                       QStringLiteral(".PIT36PIT37.") + QString::fromLatin1(tail));
  }
  void* Event(int id, const char* field, int i = 0) {
    TInfoProc proc = FormulInfoProcs().GetProc(Doc(i).ProjectSymbol());
    EXPECT_TRUE(proc);
    return proc ? proc(id, nullptr, &Calc(i), nullptr, F(field, i)) : nullptr;
  }
  TInfoAnswer Ask(std::uint8_t nr, std::uint16_t field = 0, int i = 0) {
    return Calc(i).RPITUnitManager()->InfoProcOld(nr, &Calc(i), field);
  }

  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulCalcManager manager;
  std::vector<std::unique_ptr<TFormulData>> docs;
  std::vector<std::unique_ptr<TPITFormulCalc>> calcs;
};

// --- registration --------------------------------------------------------------------

TEST_F(ScaleReturns, BothReturnsRegisterWithTheirRowsFlagsAndAnswers) {
  TPITUnitManager* registry = FormulUnitManager();
  ASSERT_NE(registry, nullptr);
  TRPITUnitManager* pit37 = registry->GetRPIT(QStringLiteral("pit37_25"));
  TRPITUnitManager* pit36 = registry->GetRPIT(QStringLiteral("PIT36_26"));
  ASSERT_NE(pit37, nullptr);
  ASSERT_NE(pit36, nullptr);
  EXPECT_FALSE(pit37->AutoWchodzenieWPodpola);
  EXPECT_FALSE(pit36->AutoWchodzenieWPodpola);
  EXPECT_FALSE(pit37->OdstepPrzedGroszami);
  EXPECT_EQ(pit37->FileName(), QStringLiteral("PIT37_25"));
  EXPECT_EQ(pit37->Name(), QStringLiteral("PIT37"));
  EXPECT_EQ(pit36->Name(), QStringLiteral("PIT36"));
  EXPECT_EQ(pit37->Aktualnosc(), 240);
  EXPECT_EQ(pit36->Aktualnosc(), 260);
  EXPECT_EQ(pit37->ShortCaption2(), QStringLiteral("PIT-37"));
  EXPECT_EQ(pit36->ShortCaption2(), QStringLiteral("PIT-36/PIT-36S"));
  EXPECT_EQ(pit37->Ask(ir_ShortCaption).Text(), QStringLiteral("PIT-37(24)(za 2017)"));
  EXPECT_EQ(pit36->Ask(ir_ShortCaption).Text(), QStringLiteral("!PIT-36(26)(2018 e-Dek)"));
  EXPECT_EQ(pit36->Ask(ir_DocCaption).Text(),
            QStringLiteral(u"PIT-36 / PIT-36S (za 2018) Zeznanie o wysokości osiągniętego dochodu "
                           u"(poniesionej straty) w roku podatkowym"));
  EXPECT_EQ(pit37->Ask(ir_TopicSubgroup).Text(),
            QStringLiteral("Podatek dochodowy - PIT\\Deklaracje"));
  // PIT-37 names no e-filing template and no calculation order.
  EXPECT_TRUE(pit37->Ask(ir_QRDXName).IsNil());
  EXPECT_TRUE(pit37->Ask(ir_KolObl).IsNil());
  // Each spouse's own variant of a form is served by the form's module.
  EXPECT_EQ(registry->GetRPIT(QStringLiteral("PIT37_25_M")), pit37);
  EXPECT_EQ(registry->GetRPIT(QStringLiteral("PIT36_26_M")), pit36);
  EXPECT_TRUE(FormulInfoProcs().GetProc(QStringLiteral("PIT37_25_M")));
  EXPECT_EQ(registry->GetRPIT(QStringLiteral("PIT38_13_M")),
            registry->GetRPIT(QStringLiteral("PIT38_13")));
  // A form version the program has no module for is not served.
  EXPECT_EQ(registry->GetRPIT(QStringLiteral("PIT40_1_M")), nullptr);
}

TEST_F(ScaleReturns, EachOpenFormGetsTheContextOfItsModule) {
  NewSet(vaxo::rrMalzonkowOsobno);
  Open(QStringLiteral("PIT37_25"));
  Open(QStringLiteral("PIT36_26_M"));
  EXPECT_NE(dynamic_cast<TPolaFormulPIT37_25*>(&Calc(0)), nullptr);
  auto* spouse = dynamic_cast<TPolaFormulPIT36_26*>(&Calc(1));
  ASSERT_NE(spouse, nullptr);
  // The spouse's own return is backed by the spouse's library form.
  ASSERT_TRUE(spouse->MainForm());
  EXPECT_EQ(spouse->KogoDanePIT(), vaxo::kogo_malzonka);
  EXPECT_EQ(dynamic_cast<TPolaFormulVaxoCalc&>(Calc(0)).KogoDanePIT(), vaxo::kogo_podatnika);
}

// --- a PIT-37 typed field by field ----------------------------------------------------

struct Pit37Case {
  Currency advance;   // 39, taken by the payer
  Currency toPay;     // 114
  Currency overpaid;  // 115
};

TEST_F(ScaleReturns, APIT37OfEmploymentGetsItsTaxFromTheScale) {
  // Employment revenue 60 000,00 with the basic costs of one job
  // (12 × 111,25 = 1 335,00); social contributions 13,71 % of the revenue
  // = 8 226,00; health contribution 7,75 % of (60 000,00 − 8 226,00)
  // = 51 774,00 × 7,75 % = 4 012,485, deducted as 4 012,48.
  //   income            60 000,00 − 1 335,00         = 58 665,00
  //   after deductions  58 665,00 − 8 226,00         = 50 439,00
  //   base (whole zł)                                 = 50 439
  //   tax               50 439 × 18 % = 9 079,02 − 556,02 = 8 523,00
  //   after health      8 523,00 − 4 012,48          = 4 510,52
  //   tax due (whole zł)                              = 4 511
  const Pit37Case cases[] = {
      {Zl(4800), 0, Zl(289)},  // 4 800,00 − 4 511 = 289,00 overpaid
      {Zl(4000), Zl(511), 0},  // 4 511 − 4 000,00 = 511,00 to pay
  };
  for (const Pit37Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.advance));
    NewSet(vaxo::rrPodatnika);
    Open(QStringLiteral("PIT37_25"));
    // The amounts of the payer's information go into the boxes' sub-fields
    // ("36a" is field 1036 and so on), as the sub-field editors write them.
    Type("35", Zl(60000));
    Type("1036", Zl(1335));
    Type("39", c.advance);
    Type("1097", Zl(8226));
    Type("1107", Gr(401248));
    EXPECT_EQ(F("36")->AsCurrency(), Zl(1335));     // costs
    EXPECT_EQ(F("97")->AsCurrency(), Zl(8226));     // social contributions
    EXPECT_EQ(F("107")->AsCurrency(), Gr(401248));  // health contribution
    EXPECT_EQ(F("37")->AsCurrency(), Zl(58665));    // income from employment
    EXPECT_EQ(F("62")->AsCurrency(), Zl(60000));    // total revenue
    EXPECT_EQ(F("64")->AsCurrency(), Zl(58665));    // total income
    EXPECT_EQ(F("65")->AsCurrency(), c.advance);    // total advances
    EXPECT_EQ(F("102")->AsCurrency(), Zl(50439));   // income after deductions
    EXPECT_EQ(F("104")->AsCurrency(), Zl(50439));   // tax base
    EXPECT_EQ(F("105")->AsCurrency(), Zl(8523));    // tax on the base
    EXPECT_EQ(F("111")->AsCurrency(), Gr(451052));  // tax after deductions
    EXPECT_EQ(F("113")->AsCurrency(), Zl(4511));    // tax due
    EXPECT_EQ(F("114")->AsCurrency(), c.toPay);
    EXPECT_EQ(F("115")->AsCurrency(), c.overpaid);
    TearDown();
    SetUp();
  }
}

// --- a joint PIT-36 with the spouse's column -------------------------------------------

TEST_F(ScaleReturns, AJointPIT36TaxesHalfTheJointIncomeTwice) {
  NewSet(vaxo::rrMalzonkowRazem);
  Open(QStringLiteral("PIT36_26"));
  Tick("6", 2);  // jointly with the living spouse
  // The taxpayer: employment 100 000,00, costs 1 335,00, advances
  // 15 000,00, social contributions 13 710,00, health 6 687,47
  // (7,75 % of 86 290,00 = 6 687,475).
  Type("1043", Zl(100000));
  Type("1044", Zl(1335));
  Type("47", Zl(15000));
  Type("1165", Zl(13710));
  Type("1207", Gr(668747));
  // The spouse: employment 20 000,00, costs 1 335,00, advances 1 500,00,
  // social contributions 2 742,00, health 1 337,49 (7,75 % of 17 258,00 =
  // 1 337,495).
  Type("1098", Zl(20000));
  Type("1099", Zl(1335));
  Type("102", Zl(1500));
  Type("1166", Zl(2742));
  Type("1208", Gr(133749));
  EXPECT_EQ(F("45")->AsCurrency(), Zl(98665));   // 100 000,00 − 1 335,00
  EXPECT_EQ(F("100")->AsCurrency(), Zl(18665));  // 20 000,00 − 1 335,00
  // (98 665,00 − 13 710,00) + (18 665,00 − 2 742,00) = 84 955,00 + 15 923,00
  EXPECT_EQ(F("185")->AsCurrency(), Zl(100878));
  // Half each: 50 439 × 18 % = 9 079,02 − 556,02 = 8 523,00; doubled 17 046,00
  EXPECT_EQ(F("202")->AsCurrency(), Zl(17046));
  // 17 046,00 − 6 687,47 − 1 337,49 = 9 021,04; due in whole zł 9 021
  EXPECT_EQ(F("213")->AsCurrency(), Gr(902104));
  EXPECT_EQ(F("215")->AsCurrency(), Zl(9021));
  // Advances of both: 15 000,00 + 1 500,00 = 16 500,00; 16 500,00 − 9 021
  // = 7 479,00 overpaid.
  EXPECT_EQ(F("216")->AsCurrency(), Zl(16500));
  EXPECT_EQ(F("217")->AsCurrency(), 0);
  EXPECT_EQ(F("218")->AsCurrency(), Zl(7479));
}

// --- a joint PIT-37 ----------------------------------------------------------------------

TEST_F(ScaleReturns, AJointPIT37OpensItsJointWaysAndTheSpousesColumn) {
  NewSet(vaxo::rrMalzonkowRazem);
  Open(QStringLiteral("PIT37_25"));
  Tick("6", 2);  // jointly with the living spouse
  EXPECT_EQ(LibraryText(6), "00100");
  EXPECT_TRUE(Box("6", 2)->GetAsBoolean());
  // Only the two joint ways are open to the user.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Box("6", k)->NoEdit(), k == 1 || k == 4) << k;
  // The spouse's data are the spouse's data of the other forms of the set.
  EXPECT_EQ(Link("1"), QStringLiteral("1@NIP_PESEL"));
  EXPECT_EQ(Link("2"), QStringLiteral("2@NIP_PESEL"));

  // The taxpayer: employment 60 000,00, costs 1 335,00, advances 9 000,00.
  Type("35", Zl(60000));
  Type("1036", Zl(1335));
  Type("39", Zl(9000));
  // The spouse: employment 20 000,00, costs 1 335,00, advances 3 000,00.
  Type("66", Zl(20000));
  Type("1067", Zl(1335));
  Type("70", Zl(3000));
  EXPECT_EQ(F("37")->AsCurrency(), Zl(58665));   // 60 000,00 − 1 335,00
  EXPECT_EQ(F("68")->AsCurrency(), Zl(18665));   // 20 000,00 − 1 335,00
  EXPECT_EQ(F("102")->AsCurrency(), Zl(77330));  // 58 665,00 + 18 665,00
  // The form asks for half the joint income as the base: 77 330 / 2.
  EXPECT_EQ(F("104")->AsCurrency(), Zl(38665));
  // Twice the tax on half (art. 6 ust. 2): 38 665 × 18 % = 6 959,70
  // − 556,02 = 6 403,68; × 2 = 12 807,36.
  EXPECT_EQ(F("105")->AsCurrency(), Gr(1280736));
  EXPECT_EQ(F("111")->AsCurrency(), Gr(1280736));
  EXPECT_EQ(F("113")->AsCurrency(), Zl(12807));  // in whole złoty
  // Advances 9 000,00 + 3 000,00 = 12 000,00; 12 807 − 12 000,00 = 807,00.
  EXPECT_EQ(F("114")->AsCurrency(), Zl(807));
  EXPECT_EQ(F("115")->AsCurrency(), 0);
  EXPECT_EQ(LibraryText(6), "00100");
}

TEST_F(ScaleReturns, AJointWayTypedIntoTheReturnStaysThroughLaterCalculations) {
  NewSet(vaxo::rrMalzonkowRazem);
  Open(QStringLiteral("PIT37_25"));
  Calc().CalcAll(nullptr, false, true, false, false);
  // The library's own choice for a joint set, before the user chose.
  EXPECT_TRUE(Box("6", 2)->GetAsBoolean());
  Tick("6", 3);  // jointly with a spouse who died in the year
  EXPECT_EQ(LibraryText(6), "00010");
  Type("35", Zl(20000));
  Calc().CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(LibraryText(6), "00010");
  EXPECT_TRUE(Box("6", 3)->GetAsBoolean());
  EXPECT_FALSE(Box("6", 2)->GetAsBoolean());
  // And back.
  Tick("6", 2);
  Type("35", Zl(30000));
  EXPECT_EQ(LibraryText(6), "00100");
  EXPECT_TRUE(Box("6", 2)->GetAsBoolean());
  EXPECT_FALSE(Box("6", 3)->GetAsBoolean());
}

// --- the format procedure ------------------------------------------------------------

TEST_F(ScaleReturns, IdentifiersSignaturesAndTheDocumentNumberAreShownByTheFormatRules) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  ASSERT_EQ(Num("Podatnik.PIT36PIT37_Podpis.Tekst"), 140);
  F("1")->SetValue(QStringLiteral("123-456-32-18"));
  F("140")->SetValue(QStringLiteral("JAN KOWALSKI"));
  F("600")->SetValue(QStringLiteral("ab/12"));
  Calc().CalcAll(nullptr, false, true, false, false);
  // A NIP typed with its dashes is shown as its ten digits.
  EXPECT_EQ(F("1")->ValueText(), QStringLiteral("123-456-32-18"));
  EXPECT_EQ(F("1")->ValueVisible(), QStringLiteral("1234563218"));
  // A signature shows one blank whatever was typed.
  EXPECT_EQ(F("140")->ValueVisible(), QStringLiteral(" "));
  // The document number keeps its small letters.
  EXPECT_TRUE(F("600")->NoUpperCase());
  EXPECT_EQ(F("600")->ValueVisible(), QStringLiteral("ab/12"));
}

TEST_F(ScaleReturns, ValuesTypedAfterTheFirstCalculationAreShownByTheFormatRules) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  Calc().CalcAll(nullptr, false, true, false, false);
  TypeText("140", QStringLiteral("JAN KOWALSKI"));
  EXPECT_EQ(F("140")->ValueText(), QStringLiteral("JAN KOWALSKI"));
  EXPECT_EQ(F("140")->ValueVisible(), QStringLiteral(" "));
  TypeText("1", QStringLiteral("123-456-32-18"));
  EXPECT_EQ(F("1")->ValueVisible(), QStringLiteral("1234563218"));
  // Typed again as a PESEL: shown as typed.
  TypeText("1", QStringLiteral("44051401359"));
  EXPECT_EQ(F("1")->ValueVisible(), QStringLiteral("44051401359"));
}

TEST_F(ScaleReturns, APeselIsShownAsTyped) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  TypeText("1", QStringLiteral("44051401359"));
  EXPECT_EQ(F("1")->ValueVisible(), QStringLiteral("44051401359"));
}

// --- links -----------------------------------------------------------------------------

TEST_F(ScaleReturns, TheTaxpayersReturnLinksItsIdentifierUnderGroupOne) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  Calc().CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(Calc().FieldLinkList().LinkSymbolByLongSymbol(F("1")->LongSymbol()),
            QStringLiteral("1@NIP_PESEL"));
  // One taxpayer: every way of taxation follows from the set.
  for (const char* k : {"1", "2", "3", "4"}) {
    TFormulField* choice = Doc().GetField_(QStringLiteral("6"), QString::fromLatin1(k));
    ASSERT_NE(choice, nullptr) << k;
    EXPECT_TRUE(choice->NoEdit()) << k;
  }
  // The spouse's identifier of the attachment section is an identifier.
  EXPECT_EQ(F("134")->LinkSymbols(), QStringLiteral("NIP_PESEL"));
}

TEST_F(ScaleReturns, TheSpousesOwnReturnLinksItsTaxpayerSectionUnderGroupTwo) {
  NewSet(vaxo::rrMalzonkowOsobno);
  Open(QStringLiteral("PIT36_26"), {},
       [](TFormulData& d) { d.GetField_(QStringLiteral("6"), QString())->SetAsBits(Choice(2)); });
  Open(QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25_M"));
  Calc(1).CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(Calc(1).FieldLinkList().LinkSymbolByLongSymbol(F("1", 1)->LongSymbol()),
            QStringLiteral("2@NIP_PESEL"));
  // The taxpayer's PIT-36 beside it links its own identifier under "1" and
  // not the spouse's, whose data the spouse's own return holds.
  Calc(0).CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(Calc(0).FieldLinkList().LinkSymbolByLongSymbol(F("1")->LongSymbol()),
            QStringLiteral("1@NIP_PESEL"));
  EXPECT_EQ(Calc(0).FieldLinkList().LinkSymbolByLongSymbol(F("2")->LongSymbol()), QString());
}

// --- field events ----------------------------------------------------------------------

TEST_F(ScaleReturns, TheOPPPickerFillsTheOrganisationAndRecalculates) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  EXPECT_STREQ(static_cast<const char*>(Event(fei_HasPicker, "123")), "ok");
  EXPECT_EQ(Event(fei_HasPicker, "35"), nullptr);
  // The organisation stands on the program's list, which names it again
  // after its KRS number is written.
  SetOPPListSource({[](const QString& krs) {
                      return krs == u"0000012345" ? QStringLiteral("FUNDACJA POMOCY") : QString();
                    },
                    [] { return QString(); }});
  int shown = 0;
  SetOPPChooser([&](QWidget*, QString& name, QString& krs) {
    ++shown;
    name = QStringLiteral(u"FUNDACJA POMOCY");
    krs = QStringLiteral("0000012345");
    return true;
  });
  EXPECT_STREQ(static_cast<const char*>(Event(fei_OpenPicker, "123")), "ok");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Calc().GetTekst(Num("KRSOPP.Tekst")), QStringLiteral("0000012345"));
  EXPECT_EQ(Calc().GetTekst(Num("KRSOPP.NazwaOPP.Tekst")), QStringLiteral(u"FUNDACJA POMOCY"));
  // Leaving the picker without a choice writes nothing, and still answers.
  SetOPPChooser([&](QWidget*, QString&, QString&) { return false; });
  EXPECT_STREQ(static_cast<const char*>(Event(fei_OpenPicker, "123")), "ok");
  EXPECT_EQ(Calc().GetTekst(Num("KRSOPP.Tekst")), QStringLiteral("0000012345"));
  SetOPPChooser(nullptr);
  SetOPPListSource({});
  EXPECT_EQ(Event(fei_OpenPicker, "35"), nullptr);
  EXPECT_EQ(Event(fei_NoEditorFrame, "123"), nullptr);
}

struct ExcludedCase {
  std::uint8_t kind;
  const char* field;
  bool excluded;
};

TEST_F(ScaleReturns, SomeNameAndAddressBoxesOpenNoSubFieldEditor) {
  const ExcludedCase cases[] = {
      {vaxo::rrMalzonkowRazem, "11", true},  // the taxpayer's surname of spouses
      {vaxo::rrMalzonkowOsobno, "11", true}, {vaxo::rrPodatnika, "11", false},
      {vaxo::rrMalzonkowRazem, "26", false},  // the spouse's country, jointly
      {vaxo::rrPodatnika, "26", true},       {vaxo::rrMalzonkowOsobno, "26", true},
  };
  for (const ExcludedCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " kind " + std::to_string(c.kind));
    NewSet(c.kind);
    Open(QStringLiteral("PIT37_25"));
    void* answer = Event(fei_EditorFrame, c.field);
    EXPECT_EQ(answer == reinterpret_cast<void*>(std::intptr_t{1}), c.excluded);
    TearDown();
    SetUp();
  }
}

// --- information requests --------------------------------------------------------------

// The name of a return in the edit guard's question, the window's title and
// the status bar: what is known of it, without separators left standing
// where a part is missing.
TEST_F(ScaleReturns, TheDescriptionNamesTheYearAndBothPersons) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  EXPECT_EQ(Ask(ir_DefCaption).Text(), QStringLiteral("PIT-37"));
  // The form's year comes with its first calculation.
  TypeText("11", QStringLiteral("ŻÓŁKIEWSKI"));
  EXPECT_EQ(Calc().GetDefCaption(), QStringLiteral("PIT-37 - 2018, ŻÓŁKIEWSKI"));
  TypeText("12", QStringLiteral("JAN"));
  EXPECT_EQ(Calc().GetDefCaption(), QStringLiteral("PIT-37 - 2018, ŻÓŁKIEWSKI JAN"));
  TypeText("11", QString());
  TypeText("12", QString());
  EXPECT_EQ(Calc().GetDefCaption(), QStringLiteral("PIT-37 - 2018"));
}

TEST_F(ScaleReturns, TheOPPPositionsNameTheirFieldProcedure) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  for (const char* tail : {"KRSOPP.Tekst", "KRSOPP.NazwaOPP.Tekst", "WnioskowanaKwotaOPP.Kwota",
                           "WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"})
    EXPECT_EQ(Ask(ir_FieldFunction, Num(tail)).Text(), QStringLiteral("PytanieOPP")) << tail;
  EXPECT_TRUE(Ask(ir_FieldFunction, 35).IsNil());
  // The edition of one organisation asks nothing.
  OPPNaWylacznosc = true;
  EXPECT_TRUE(Ask(ir_FieldFunction, Num("KRSOPP.Tekst")).IsNil());
  OPPNaWylacznosc = false;
}

TEST_F(ScaleReturns, TheBankCountryOffersEveryCountryButPoland) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  EXPECT_FALSE(Ask(ir_TabWyboru, 137).IsNil());
  const std::vector<TRTabWyboru>& rows = Calc().LastTabWyboru();
  ASSERT_GT(rows.size(), 100u);
  EXPECT_EQ(rows.front().flags[0], 2);  // the title row
  for (const TRTabWyboru& row : rows)
    EXPECT_NE(QString::fromUtf8(row.w ? row.w : "").compare(u"POLSKA", Qt::CaseInsensitive), 0);
  // A field without a list answers nil and clears the last list.
  EXPECT_TRUE(Ask(ir_TabWyboru, 35).IsNil());
  EXPECT_TRUE(Calc().LastTabWyboru().empty());
}

TEST_F(ScaleReturns, CrossingOutPIT36MakesThePIT36S) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT36_26"));
  EXPECT_EQ(Calc().GetShortCaption(), QStringLiteral("!PIT-36(26)(2018 e-Dek)"));
  EXPECT_EQ(Calc().GetQRDXName(), QStringLiteral("PIT36_26.QRDX"));
  EXPECT_EQ(Calc().GetDefCaption(), QStringLiteral("PIT-36"));
  Tick("519", 1);  // "PIT-36" crossed out: an enterprise in succession
  EXPECT_EQ(Calc().GetShortCaption(), QStringLiteral("!PIT-36S(26)(2018 e-Dek)"));
  EXPECT_EQ(Calc().GetQRDXName(), QStringLiteral("PIT36S_26.QRDX"));
  EXPECT_EQ(Calc().GetDefCaption(), QStringLiteral("PIT-36S - 2018"));
  // No annexes PIT/BR in the set: an empty collection.
  auto* pit36 = dynamic_cast<TPolaFormulPIT36_26*>(&Calc());
  ASSERT_NE(pit36, nullptr);
  EXPECT_EQ(pit36->PITBRCollection()->Count(), 0);
}

TEST_F(ScaleReturns, TheMovementOrderFollowsThePrintedForm) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  TScopedScriptedDialogs dialogs;
  Calc().ZmianaKolPoruszania();
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
  const QStringList order = dynamic_cast<TPolaFormulVaxoCalc&>(Calc()).LastKolPor();
  ASSERT_FALSE(order.isEmpty());
  EXPECT_LT(order.indexOf(QStringLiteral("1")), order.indexOf(QStringLiteral("35")));
  EXPECT_LT(order.indexOf(QStringLiteral("35")), order.indexOf(QStringLiteral("113")));
}

// The movement order of the form in its current state: the sections the
// module names, each a generated list (none missing: no notice).
struct TMovement {
  QStringList keys;
  QStringList order;
};

TMovement Movement(TPITFormulCalc& calc, const TFormModule& module) {
  auto& bound = dynamic_cast<TPolaFormulVaxoCalc&>(calc);
  TMovement m;
  m.keys = module.DoFieldsOrder(bound);
  for (const QString& key : m.keys) {
    const QString name = QStringLiteral("FO") + key.toUpper().remove(u'-');
    const void* data = nullptr;
    std::size_t size = 0;
    EXPECT_EQ(generated_forms::FindGenerated(name.toLatin1().constData(), "", &data, &size), 1)
        << "no list " << name.toStdString();
    EXPECT_GT(size, 0u) << name.toStdString();
  }
  TScopedScriptedDialogs dialogs;
  calc.ZmianaKolPoruszania();
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
  m.order = bound.LastKolPor();
  return m;
}

TEST_F(ScaleReturns, TheMovementOrderOfOnePersonLeavesTheSpouseOut) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  const TMovement m = Movement(Calc(), *Pit37_25Module());
  // One person's header (3 lists, the box of a taxpayer without spouse
  // among them), income, deductions, tax, the difference, the rest, the
  // account (2), the signature and the attorney: no list of the spouse's.
  EXPECT_EQ(m.keys.size(), 12) << m.keys.join(u' ').toStdString();
  ASSERT_FALSE(m.order.isEmpty());
  // Identifier, year and taxation way first; the box of a taxpayer without
  // spouse (11a, field 1011) after the surname; the income; the signature.
  EXPECT_EQ(m.order.front(), QStringLiteral("1"));
  for (const char* in : {"5", "11", "1011", "12", "22", "35", "97", "123", "140", "142"})
    EXPECT_TRUE(m.order.contains(QLatin1String(in))) << in;
  // None of the spouse's: identifier, name, address, income, signature.
  for (const char* out : {"2", "23", "26", "66", "98", "141"})
    EXPECT_FALSE(m.order.contains(QLatin1String(out))) << out;
  EXPECT_LT(m.order.indexOf(QStringLiteral("11")), m.order.indexOf(QStringLiteral("1011")));
  EXPECT_LT(m.order.indexOf(QStringLiteral("35")), m.order.indexOf(QStringLiteral("140")));
  // Nothing reachable twice in a row.
  for (int i = 1; i < m.order.size(); ++i) EXPECT_NE(m.order[i], m.order[i - 1]);
}

TEST_F(ScaleReturns, TheMovementOrderOfAJointReturnTakesTheSpouseIn) {
  NewSet(vaxo::rrMalzonkowRazem);
  Open(QStringLiteral("PIT37_25"));
  Tick("6", 2);  // jointly with the living spouse
  const TMovement m = Movement(Calc(), *Pit37_25Module());
  for (const char* in : {"1", "2", "23", "1026", "26", "34", "66", "98", "141"})
    EXPECT_TRUE(m.order.contains(QLatin1String(in))) << in;
  // Spouses: no box of a taxpayer without spouse.
  EXPECT_FALSE(m.order.contains(QStringLiteral("1011")));
  // The spouse's income after the taxpayer's, both before the tax.
  EXPECT_LT(m.order.indexOf(QStringLiteral("65")), m.order.indexOf(QStringLiteral("66")));
  EXPECT_LT(m.order.indexOf(QStringLiteral("96")), m.order.indexOf(QStringLiteral("104")));
}

TEST_F(ScaleReturns, ThePIT36SMovesThroughItsOwnList) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT36_26"));
  // Neither box crossed out: the enterprise in succession's positions are in.
  TMovement m = Movement(Calc(), *Pit36_26Module());
  for (const char* in : {"1", "11", "43", "543", "164", "440"})
    EXPECT_TRUE(m.order.contains(QLatin1String(in))) << in;
  EXPECT_FALSE(m.order.contains(QStringLiteral("2")));
  // "PIT-36S" crossed out: a plain PIT-36, without them.
  Tick("520", 1);
  m = Movement(Calc(), *Pit36_26Module());
  for (const char* out : {"543", "164", "440"})
    EXPECT_FALSE(m.order.contains(QLatin1String(out))) << out;
  EXPECT_TRUE(m.order.contains(QStringLiteral("439")));
  // "PIT-36" crossed out instead: the PIT-36S, one list.
  F("520")->SetAsBits(TBits());
  Tick("519", 1);
  m = Movement(Calc(), *Pit36_26Module());
  EXPECT_EQ(m.keys, QStringList{QStringLiteral("CE193AC8-602A-4ac6-B2AD-1E18DCBAC363")});
  for (const char* in : {"1", "43", "543", "440"})
    EXPECT_TRUE(m.order.contains(QLatin1String(in))) << in;
  for (const char* out : {"2", "24", "98", "438"})
    EXPECT_FALSE(m.order.contains(QLatin1String(out))) << out;
}

TEST_F(ScaleReturns, FieldHelpIsKeptByTheContextWhileShown) {
  NewSet(vaxo::rrPodatnika);
  Open(QStringLiteral("PIT37_25"));
  auto* own = dynamic_cast<TScaleReturnCalc*>(&Calc());
  ASSERT_NE(own, nullptr);
  void* help = Event(fei_FieldHelp, "105");
  EXPECT_EQ(help, own->FieldHelp.get());
}

}  // namespace scale_return_modules_test
}  // namespace app
