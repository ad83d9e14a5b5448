// The modules of PIT/O, PIT/D and the payment order, registered as the
// program registers them and bound through their forms to the calculation
// library: an annex added to a PIT-37 and removed, the reliefs it brings to
// the return, the payment order filled from the amount to pay, and the
// modules' answers. The PIT-37 itself is served here by a plain binding to
// the taxpayer's return of the set.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/document/data/field_builder.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/annex/pit2k_8d.h"
#include "app/modules/forms/annex/pitd_27.h"
#include "app/modules/forms/annex/pito_23.h"
#include "app/modules/forms/annex/uspw_module.h"
#include "app/modules/forms/form_module.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "shared/codepage1250.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/document_container.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"

namespace app {
namespace annex_modules_test {

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

using generated_forms::FindGenerated;
using generated_forms::ProjectDefinition;

// The taxpayer's PIT-37 of the set, or the spouse's for its "_M" alias.
class TPit37Calc : public TPolaFormulVaxoCalc {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set, TPolaFormulVaxoCalc*,
                                                  int) override {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    Set->GetPITSkala(
        CzyWlasnyAlias(QStringLiteral("PIT37_25_M")) ? vaxo::kogo_malzonka : vaxo::kogo_podatnika,
        true, vaxo::rp_PIT37, &pit);
    return pit;
  }
};
class TPit37Module : public TFormModule {
 public:
  TPit37Module() : TFormModule(Own()) {}
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id;
    id.ProjectSymbol = QStringLiteral("PIT37_25");
    id.DocGroup = QStringLiteral("PIT37");
    return id;
  }
  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPit37Calc>();
  }
};
const TFormModule* Pit37() {
  static const TPit37Module module;
  return &module;
}
constexpr TFormModuleEntry kPit37Row{
    u"PIT37_25", TRegistrationRoutine::ByInfo, false, false, &Pit37, nullptr};

const TFormModuleEntry& Row(const char16_t* symbol) {
  for (const TFormModuleEntry& r : FormModuleTable())
    if (QString::fromUtf16(r.Symbol) == QString::fromUtf16(symbol)) return r;
  ADD_FAILURE() << "no row";
  return FormModuleTable().front();
}

// One open form: its document and its context.
struct TOpenForm {
  std::unique_ptr<TFormulData> doc;
  std::unique_ptr<TPITFormulCalc> calc;
  TFormulField* F(const char* s) const { return doc->GetField_(QString::fromLatin1(s), QString()); }
};

struct AnnexModules : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModule(kPit37Row);
    for (const char16_t* s : {u"USP1_3", u"USP5_3", u"PITD_27", u"PIT2K_8D", u"PITO_23"})
      RegisterFormModule(Row(s));
    TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
  }
  void TearDown() override {
    annexes.clear();
    main.calc.reset();
    main.doc.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }

  TOpenForm Open(const QString& stem, const QString& symbol) {
    TOpenForm f;
    f.doc = std::make_unique<TFormulData>();
    const QStringList lines = ProjectDefinition(stem);
    EXPECT_FALSE(lines.isEmpty()) << stem.toStdString();
    f.doc->LoadProject(lines, fft_QRD, 1);
    if (!symbol.isEmpty()) f.doc->SetProjectSymbol(symbol);
    f.calc = manager.CreateFormulCalc(f.doc.get(), false);
    return f;
  }
  // The taxpayer's PIT-37 in a set of the kind.
  void OpenReturn(std::uint8_t kind) {
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(kind);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    main = Open(QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"));
    manager.EndCalc();
    ASSERT_TRUE(Bound(main)->MainForm());
  }
  // An annex attached to the return under the alias, as the document
  // window attaches it.
  TOpenForm& Attach(const QString& stem, const QString& symbol, const QString& alias) {
    annexes.push_back(Open(stem, symbol));
    TOpenForm& a = annexes.back();
    manager.ConnectSubDataToMainData(a.doc.get(), alias, main.doc.get(), true);
    return a;
  }
  void Detach(TOpenForm& annex) {
    manager.UnconnectSubData(annex.doc.get(), main.doc.get());
    annex.calc.reset();
    annex.doc.reset();
  }
  static TPolaFormulVaxoCalc* Bound(const TOpenForm& f) {
    return dynamic_cast<TPolaFormulVaxoCalc*>(f.calc.get());
  }
  // A value typed into a field of a form, then the form calculated as the
  // window calculates it after an edit.
  static void Type(TOpenForm& f, const char* symbol, Currency value) {
    TFormulField* field = f.F(symbol);
    ASSERT_NE(field, nullptr) << symbol;
    field->SetAsCurrency(value);
    f.calc->CalcAll(field, false, true, false, false);
  }
  // A text typed into a field, calculated the same way.
  static void TypeText(TOpenForm& f, const char* symbol, const char* text) {
    TFormulField* field = f.F(symbol);
    ASSERT_NE(field, nullptr) << symbol;
    field->SetValue(QString::fromLatin1(text));
    f.calc->CalcAll(field, false, true, false, false);
  }
  vaxo::IPtr<vaxo::IDataTransferPITSkala> LibraryReturn() const {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    holder->Zestaw()->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_PIT37, &pit);
    return pit;
  }

  // Notices are recorded, not shown.
  TScopedScriptedDialogs dialogs;
  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulCalcManager manager;
  TOpenForm main;
  std::list<TOpenForm> annexes;
};

TEST_F(AnnexModules, ANIPTypedIntoThePITDIsShownWithoutDashes) {
  OpenReturn(vaxo::rrPodatnika);
  TOpenForm& pitd =
      Attach(QStringLiteral("PITD_27"), QStringLiteral("PITD_27"), QStringLiteral("PITD"));
  TFormulField* id = pitd.F("1");
  ASSERT_NE(id, nullptr);
  // Typed after the annex was attached and calculated.
  id->SetValue(QStringLiteral("123-456-32-18"));
  pitd.calc->CalcAll(id, false, true, false, false);
  EXPECT_EQ(id->ValueText(), QStringLiteral("123-456-32-18"));
  EXPECT_EQ(id->ValueVisible(), QStringLiteral("1234563218"));
  main.calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(id->ValueVisible(), QStringLiteral("1234563218"));
}

TEST_F(AnnexModules, TheRegistryKnowsEachModuleByItsAnswers) {
  const struct {
    const char* symbol;
    const char* family;
    int grade;
    const char16_t* folder;
    const char* shortName;
    bool autoEnter;
  } rows[] = {
      {"PITO_23", "PITO", 221, u"Podatek dochodowy - PIT\\Załączniki", "", true},
      {"PITD_27", "PITD", 261, u"Podatek dochodowy - PIT\\Załączniki", "PIT/D", true},
      {"PIT2K_8D", "PIT2K", 83, u"Podatek dochodowy - PIT\\Oświadczenia", "", false},
      {"USP1_3", "USPW", 20, u"Przelewy;Dowody wplaty", "USPW", false},
      {"USP5_3", "USPW", 20, u"Przelewy;Dowody wplaty", "USPW", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.symbol);
    TRPITUnitManager* r = FormulUnitManager()->GetRPIT(QString::fromLatin1(row.symbol));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->FileName(), QString::fromLatin1(row.symbol));
    EXPECT_EQ(r->Name(), QString::fromLatin1(row.family));
    EXPECT_EQ(r->Aktualnosc(), row.grade);
    EXPECT_EQ(r->ShortCaption2(), QString::fromLatin1(row.shortName));
    EXPECT_EQ(r->AutoWchodzenieWPodpola, row.autoEnter);
    EXPECT_FALSE(r->OdstepPrzedGroszami);
    EXPECT_EQ(r->Ask(ir_TopicSubgroup).Text(), QString::fromUtf16(row.folder));
    ASSERT_TRUE(FormulInfoProcs().GetProc(QString::fromLatin1(row.symbol)));
  }
  EXPECT_EQ(FormulUnitManager()->GetRPIT(QStringLiteral("USP1_3"))->Ask(ir_TopicGroup).Text(),
            QStringLiteral(u"01. US - Urząd skarbowy;05. Przelewy, przekazy, dowody wpłaty"));
  EXPECT_EQ(FormulUnitManager()->GetRPIT(QStringLiteral("PITO_23"))->Ask(ir_ShortCaption).Text(),
            QStringLiteral("PIT/O(22)(za 2017)"));
  EXPECT_EQ(FormulUnitManager()->GetRPIT(QStringLiteral("USP5_3"))->Ask(ir_DocCaption).Text(),
            QStringLiteral(u"USPW(1 odc.)Polecenie przelewu/wpłaty na rachunek organu "
                           u"podatkowego (dla drukarek igłowych)"));
}

// 2018 scale between 13 000 and 85 528 zł of tax base: 18 % less the
// tax-reducing amount of 556,02 zł.
TEST_F(AnnexModules, APITDInterestReliefReachesTheReturnAndLeavesWithTheAnnex) {
  OpenReturn(vaxo::rrPodatnika);
  Type(main, "35", Zl(20000));  // revenue from employment; no costs, no advances
  TOpenForm& pitd =
      Attach(QStringLiteral("PITD_27"), QStringLiteral("PITD_27"), QStringLiteral("PITD"));
  ASSERT_NE(dynamic_cast<TPolaFormulPITD_27*>(pitd.calc.get()), nullptr);
  // Added: the library made the annex under the taxpayer's PIT-37.
  ASSERT_TRUE(Bound(pitd)->MainForm());
  EXPECT_EQ(LibraryReturn()->PITDCount(), 1);
  Type(pitd, "10", Zl(1000));  // housing-loan interest paid in the year
  // The module asks for its movement lists by section; the generated
  // resources hold the annex's one list, which stands for them unannounced.
  EXPECT_FALSE(Bound(pitd)->LastKolPor().isEmpty());
  for (const auto& box : dialogs->ShownBoxes())
    EXPECT_FALSE(box.text.startsWith(QStringLiteral(u"Brak zasobów tabeli")))
        << box.text.toStdString();
  main.calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(main.F("101")->AsCurrency(), Zl(1000));   // interest relief from PIT/D
  EXPECT_EQ(main.F("102")->AsCurrency(), Zl(19000));  // 20 000 − 1 000
  // 19 000 × 18 % = 3 420,00 − 556,02 = 2 863,98; due in whole złoty 2 864.
  EXPECT_EQ(main.F("105")->AsCurrency(), Gr(286398));
  EXPECT_EQ(main.F("113")->AsCurrency(), Zl(2864));
  EXPECT_EQ(main.F("114")->AsCurrency(), Zl(2864));

  // Removed: the annex leaves the library's return with its relief.
  Detach(pitd);
  EXPECT_EQ(LibraryReturn()->PITDCount(), 0);
  main.calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(main.F("101")->AsCurrency(), 0);
  // 20 000 × 18 % = 3 600,00 − 556,02 = 3 043,98; due 3 044.
  EXPECT_EQ(main.F("113")->AsCurrency(), Zl(3044));
}

TEST_F(AnnexModules, APITOAddedToThePIT37IsMadeInTheLibraryAndGoesWhenRemoved) {
  OpenReturn(vaxo::rrPodatnika);
  TOpenForm& pito =
      Attach(QStringLiteral("PITO_23"), QStringLiteral("PITO_23"), QStringLiteral("PITO_Z1"));
  auto* calc = dynamic_cast<TPolaFormulpitO_23*>(pito.calc.get());
  ASSERT_NE(calc, nullptr);
  ASSERT_TRUE(calc->MainForm());
  EXPECT_EQ(LibraryReturn()->PITOCount(), 1);
  EXPECT_EQ(calc->nrPITO(), 1);
  EXPECT_TRUE(calc->DoPIT3xPodatnika());
  EXPECT_FALSE(calc->DoPIT3xMalzonka());
  EXPECT_FALSE(calc->CzyPITWspolny());
  // The movement order of the first copy on one taxpayer's PIT-37: the box
  // for a taxpayer without spouse, the spouse's names with their box, no
  // spouse's columns, no new-technology relief, the children's blocks.
  const QStringList order = calc->DoFieldsOrder();
  EXPECT_EQ(order.first(), QStringLiteral("69E001FB-EFD2-4660-9C04-BD94E169FE1C"));
  EXPECT_TRUE(order.contains(QStringLiteral("23F03F52-2487-4548-AC22-AE463D0B7648")));
  EXPECT_TRUE(order.contains(QStringLiteral("8AFA0A07-B129-446d-B865-AF3979B2595E")));
  EXPECT_FALSE(order.contains(QStringLiteral("6BE2434D-AC22-4a71-9E33-09F460DF517D")));
  EXPECT_FALSE(order.contains(QStringLiteral("25246022-0493-4812-8704-0B7F22156DD0")));
  EXPECT_FALSE(order.contains(QStringLiteral("8DF70951-26B0-4534-B78C-0F82FDD9D3C0")));
  EXPECT_EQ(order.last(), QStringLiteral("A0D970A0-C9F5-45e6-B6D2-2037E6309FA2"));
  // A second copy of the annex is the library's second PIT/O.
  TOpenForm& second =
      Attach(QStringLiteral("PITO_23"), QStringLiteral("PITO_23"), QStringLiteral("PITO_Z2"));
  auto* calc2 = dynamic_cast<TPolaFormulpitO_23*>(second.calc.get());
  ASSERT_NE(calc2, nullptr);
  ASSERT_TRUE(calc2->MainForm());
  EXPECT_EQ(calc2->nrPITO(), 2);
  EXPECT_EQ(calc2->MainForm()->GetFormIndex(), 1);
  EXPECT_EQ(LibraryReturn()->PITOCount(), 2);
  // Asking for the first copy's form leaves the second copy the second.
  EXPECT_EQ(calc2->GetMainFormIndex0()->GetFormIndex(), 0);
  EXPECT_EQ(calc2->nrPITO(), 2);

  Detach(second);
  Detach(pito);
  EXPECT_EQ(LibraryReturn()->PITOCount(), 0);
}

// A PIT-37 of employment with a PIT/O of IKZE payments and two children,
// every amount and every child typed field by field into the two forms as
// a taxpayer types them.
TEST_F(AnnexModules, APITOWithTwoChildrenTypedIntoItsFormBringsItsReliefsToThePIT37) {
  OpenReturn(vaxo::rrPodatnika);
  // Employment revenue 80 000,00, the statutory costs 12 × 111,25 =
  // 1 335,00, advances 7 000,00, social contributions 10 968,00 and the
  // health contribution 5 349,98 shown by the payer.
  Type(main, "35", Zl(80000));
  Type(main, "1036", Zl(1335));  // 36a
  Type(main, "39", Zl(7000));
  Type(main, "1097", Zl(10968));   // 97a
  Type(main, "1107", Gr(534998));  // 107a
  TOpenForm& pito =
      Attach(QStringLiteral("PITO_23"), QStringLiteral("PITO_23"), QStringLiteral("PITO_Z1"));
  ASSERT_TRUE(Bound(pito)->MainForm());
  Type(pito, "1027", Zl(2000));  // 27a: IKZE payments
  // Each child with the taxpayer's relief for the whole year.
  const struct {
    int first;
    const char* pesel;
    const char* name;
  } children[] = {{151, "10231501232", "Anna"}, {161, "13272004562", "Ewa"}};
  for (const auto& child : children) {
    for (const auto& [offset, text] :
         {std::pair{0, child.pesel}, std::pair{1, child.name}, std::pair{2, "Kowalska"}}) {
      TFormulField* field = pito.F(std::to_string(child.first + offset).c_str());
      ASSERT_NE(field, nullptr) << child.first + offset;
      field->SetValue(QString::fromLatin1(text));
      pito.calc->CalcAll(field, false, true, false, false);
    }
    TFormulField* wholeYear = pito.F(std::to_string(1000 + child.first + 4).c_str());  // E.n.5a
    ASSERT_NE(wholeYear, nullptr);
    wholeYear->SetAsBoolean(true);
    pito.calc->CalcAll(wholeYear, false, true, false, false);
  }
  main.calc->CalcAll(nullptr, false, true, false, false);
  pito.calc->CalcAll(nullptr, false, true, false, false);

  // PIT/O: the IKZE payments within their limit (5 115,60 in 2018); the
  // child relief 92,67 × 12 = 1 112,04 for each of the first two children
  // (art. 27f ust. 1 pkt 2 lit. a), 2 224,08 together.
  EXPECT_EQ(pito.F("32")->AsCurrency(), Zl(2000));
  EXPECT_EQ(pito.F("157")->AsCurrency(), Gr(111204));
  EXPECT_EQ(pito.F("167")->AsCurrency(), Gr(111204));
  EXPECT_EQ(pito.F("39")->AsCurrency(), Gr(222408));
  EXPECT_EQ(pito.F("46")->AsCurrency(), Gr(222408));
  // PIT-37:
  EXPECT_EQ(main.F("37")->AsCurrency(), Zl(78665));   // 80 000 − 1 335
  EXPECT_EQ(main.F("99")->AsCurrency(), Zl(2000));    // PIT/O position 32
  EXPECT_EQ(main.F("104")->AsCurrency(), Zl(65697));  // 78 665 − 10 968 − 2 000
  // 65 697 × 18 % = 11 825,46 − 556,02 = 11 269,44
  EXPECT_EQ(main.F("105")->AsCurrency(), Gr(1126944));
  EXPECT_EQ(main.F("109")->AsCurrency(), Gr(222408));  // PIT/O position 46
  // 11 269,44 − 5 349,98 − 2 224,08 = 3 695,38; due in whole złoty 3 695
  EXPECT_EQ(main.F("113")->AsCurrency(), Zl(3695));
  EXPECT_EQ(main.F("114")->AsCurrency(), 0);
  EXPECT_EQ(main.F("115")->AsCurrency(), Zl(3305));  // overpaid 7 000 − 3 695
}

TEST_F(AnnexModules, ThePaymentOrderTakesTheReturnsAmountToPay) {
  OpenReturn(vaxo::rrPodatnika);
  Type(main, "35", Zl(20000));
  // 20 000 × 18 % = 3 600,00 − 556,02 = 3 043,98; to pay 3 044.
  ASSERT_EQ(main.F("114")->AsCurrency(), Zl(3044));
  for (const char* symbol : {"USP1_3", "USP5_3"}) {
    SCOPED_TRACE(symbol);
    // Each part has its own generated project, which names the module.
    TOpenForm& order = Attach(QString::fromLatin1(symbol), QString(),
                              QString::fromLatin1(symbol) + QStringLiteral("_Z1"));
    EXPECT_EQ(order.doc->ProjectSymbol(), QString::fromLatin1(symbol));
    ASSERT_NE(dynamic_cast<TPolaFormulUSPW*>(order.calc.get()), nullptr);
    ASSERT_TRUE(Bound(order)->MainForm());
    order.calc->CalcAll(nullptr, false, true, false, false);
    EXPECT_EQ(order.F("5")->AsCurrency(), Zl(3044));
    EXPECT_EQ(order.F("12")->ValueText(), QStringLiteral("PIT-37"));
    // The library's order is the part the module serves.
    vaxo::TDataTransfer_CzyJestem part{};
    ASSERT_TRUE(Bound(order)->MainForm().As<vaxo::IDataTransferUSPW>());
    Bound(order)->MainForm().As<vaxo::IDataTransferUSPW>()->GetCzyJestem(&part);
    EXPECT_EQ(part, symbol == std::string("USP1_3") ? vaxo::jestem_USPW1 : vaxo::jestem_USPW2);
    // Shown as on the printed order: the amount without blanks after two
    // asterisks, "3044,00" being 7 characters.
    order.calc->CalcAll(nullptr, false, false, false, true);
    EXPECT_EQ(order.F("5")->ValueVisible(), QStringLiteral("**3044,00"));
    // The second part prints the order twice: its copy shows what the
    // order shows; the first part has no copy.
    if (symbol == std::string("USP5_3")) {
      ASSERT_NE(order.F("105"), nullptr);
      EXPECT_EQ(order.F("105")->ValueVisible(), QStringLiteral("**3044,00"));
    } else {
      EXPECT_EQ(order.doc->GetField_(QStringLiteral("105"), QString()), nullptr);
    }
    // The description names the form and the period.
    EXPECT_TRUE(order.calc->GetDefCaption().startsWith(QStringLiteral("USPW - PIT-37, ")))
        << order.calc->GetDefCaption().toStdString();
    // Choosing cash payment moves the order's movement to the amount in
    // words.
    auto* uspw = dynamic_cast<TPolaFormulUSPW*>(order.calc.get());
    const TFormModule* module =
        Row(symbol == std::string("USP1_3") ? u"USP1_3" : u"USP5_3").Module();
    const QString n = uspw->SymbolKolejnosci();
    EXPECT_EQ(module->DoFieldsOrder(*uspw).at(1),
              QStringLiteral("007B6390-081E-4ee8-B35B-3C2533FBE4FA") + n);
    TFormulField* forma = order.doc->GetField_(QStringLiteral("1005"), QString());
    ASSERT_NE(forma, nullptr);
    TBits cash;
    cash.set(2);
    forma->SetAsBits(cash);
    order.calc->CalcAll(forma, false, true, false, false);
    EXPECT_EQ(module->DoFieldsOrder(*uspw).at(1),
              QStringLiteral("3A7749B6-855C-41b9-862F-C2BE863610A7") + n);
    {
      // The part's own lists are there: no notice, and the movement goes
      // from the office through the amount to the signature.
      TScopedScriptedDialogs dialogs;
      uspw->ZmianaKolPoruszania();
      EXPECT_TRUE(dialogs->ShownBoxes().empty());
      const QStringList moves = uspw->LastKolPor();
      EXPECT_EQ(moves.value(0), QStringLiteral("1"));
      EXPECT_LT(moves.indexOf(QStringLiteral("5")), moves.indexOf(QStringLiteral("7")));
      EXPECT_LT(moves.indexOf(QStringLiteral("7")), moves.indexOf(QStringLiteral("15")));
    }
    Detach(order);
  }
}

TEST_F(AnnexModules, ThePITDDescriptionWritesOneSurnameOnce) {
  OpenReturn(vaxo::rrPodatnika);
  TOpenForm& pitd =
      Attach(QStringLiteral("PITD_27"), QStringLiteral("PITD_27"), QStringLiteral("PITD"));
  pitd.F("3")->SetValue(QStringLiteral("2018"));
  pitd.F("4")->SetValue(QStringLiteral("KOWALSKI"));
  pitd.F("5")->SetValue(QStringLiteral("JAN"));
  pitd.F("7")->SetValue(QStringLiteral("Kowalski"));
  pitd.F("8")->SetValue(QStringLiteral("ANNA"));
  EXPECT_EQ(pitd.calc->GetDefCaption(), QStringLiteral("PIT/D - 2018 KOWALSKI JAN ANNA"));
  pitd.F("7")->SetValue(QStringLiteral("NOWAK"));
  EXPECT_EQ(pitd.calc->GetDefCaption(), QStringLiteral("PIT/D - 2018 KOWALSKI JAN NOWAK ANNA"));
  // Its year and amounts are edited with the parameters the module entered
  // (the generated list of the PIT/D's parts adds its own after them).
  const TParamsFields* params = DefFields().GetParams(QStringLiteral("PITD_27"));
  ASSERT_NE(params, nullptr);
  for (const char* path :
       {"PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppRokZakonczeniaInwestycji.Rok",
        "PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaUlgiObliczonaSamodzielnie.Kwota",
        "PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaKredytu.Kwota"}) {
    const TParamsRec* rec = params->GetParamsBySymbol(
        QString::number(GetUtilsGlobalRec().FindNum(QLatin1String(path))), QString());
    ASSERT_NE(rec, nullptr) << path;
    ASSERT_GE(rec->Count(), 1) << path;
    EXPECT_EQ(rec->GetParam(0).Name, QStringLiteral("DATATYPE")) << path;
  }
}

TEST_F(AnnexModules, ThePITDSurnameOpensNoEditorOnASpousesReturn) {
  for (const auto& [kind, excluded] :
       {std::pair{vaxo::rrPodatnika, false}, std::pair{vaxo::rrMalzonkowRazem, true}}) {
    SCOPED_TRACE(int(kind));
    OpenReturn(kind);
    TOpenForm& pitd =
        Attach(QStringLiteral("PITD_27"), QStringLiteral("PITD_27"), QStringLiteral("PITD"));
    const TInfoProc events = FormulInfoProcs().GetProc(QStringLiteral("PITD_27"));
    ASSERT_TRUE(events);
    void* answer = events(fei_EditorFrame, nullptr, pitd.calc.get(), nullptr, pitd.F("4"));
    EXPECT_EQ(answer == reinterpret_cast<void*>(std::intptr_t{1}), excluded);
    EXPECT_EQ(events(fei_EditorFrame, nullptr, pitd.calc.get(), nullptr, pitd.F("5")), nullptr);
    // A box for a taxpayer without spouse only where there is none.
    auto* calc = dynamic_cast<TPolaFormulPITD_27*>(pitd.calc.get());
    EXPECT_EQ(calc->DoFieldsOrder().size(), excluded ? 2 : 3);
    Detach(pitd);
    annexes.clear();
    main.calc.reset();
    main.doc.reset();
  }
}

// The statement of the investment is made in the library beside the
// PIT/D it goes with, and leaves with its form.
TEST_F(AnnexModules, APIT2KFiledWithThePITDReachesTheLibraryBesideIt) {
  OpenReturn(vaxo::rrPodatnika);
  Type(main, "35", Zl(60000));  // revenue from employment; no costs, no advances
  TOpenForm& pitd =
      Attach(QStringLiteral("PITD_27"), QStringLiteral("PITD_27"), QStringLiteral("PITD"));
  TOpenForm& pit2k =
      Attach(QStringLiteral("PIT2K_8D"), QStringLiteral("PIT2K_8D"), QStringLiteral("PIT2K"));
  ASSERT_NE(dynamic_cast<TPolaformulPIT2K_8D*>(pit2k.calc.get()), nullptr);
  ASSERT_TRUE(Bound(pit2k)->MainForm());
  EXPECT_EQ(LibraryReturn()->PIT2KCount(), 1);
  TypeText(pit2k, "13", "2015");  // year the investment was completed
  Type(pit2k, "10", Zl(400000));  // its expenses
  // The PIT/D's interest relief from its sub-positions: the same year, the
  // loan and the interest paid in the year.
  TypeText(pitd, "1010", "2015");  // 10a
  Type(pitd, "2010", Zl(400000));  // 10b
  Type(pitd, "3010", Zl(10000));   // 10c
  // 325 990 (the limit for a building completed in 2015) × 10 000 / 400 000 = 8 149,75
  EXPECT_EQ(pitd.F("10")->AsCurrency(), Gr(814975));
  main.calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(main.F("101")->AsCurrency(), Gr(814975));
  // 60 000 − 8 149,75 = 51 850,25; base 51 850; × 18 % = 9 333,00 − 556,02 = 8 776,98
  EXPECT_EQ(main.F("105")->AsCurrency(), Gr(877698));
  EXPECT_EQ(main.F("113")->AsCurrency(), Zl(8777));

  // The identifier is shown without dashes, a signature as one blank.
  TFormulField* id = pit2k.F("1");
  id->SetValue(QStringLiteral("123-456-32-18"));
  pit2k.calc->CalcAll(id, false, true, false, false);
  EXPECT_EQ(id->ValueVisible(), QStringLiteral("1234563218"));
  TFormulField* signature = pit2k.F("16");
  signature->SetValue(QStringLiteral("Jan Kowalski"));
  pit2k.calc->CalcAll(signature, false, true, false, false);
  EXPECT_EQ(signature->ValueVisible(), QStringLiteral(" "));

  Detach(pit2k);
  EXPECT_EQ(LibraryReturn()->PIT2KCount(), 0);
}

TEST_F(AnnexModules, ThePIT2KMovementFollowsWhoFilesAndWhoSigns) {
  const struct {
    std::uint8_t kind;
    bool deceased;  // filed jointly with a deceased spouse
    bool aloneBox, spouseSigns;
  } rows[] = {
      {vaxo::rrPodatnika, false, true, true},
      {vaxo::rrMalzonkowRazem, false, false, true},
      {vaxo::rrMalzonkowRazem, true, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.kind) * 10 + int(row.deceased));
    OpenReturn(row.kind);
    if (row.deceased) {
      // The way of joint taxation is the PIT-37's own choice in the library.
      const vaxo::IPtr<vaxo::IDataTransferItem> how = Bound(main)->FindItemByAnalytic(
          QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                         "OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny"),
          false);
      ASSERT_TRUE(how);
      how->SetAsBool(true);
    }
    TOpenForm& pit2k =
        Attach(QStringLiteral("PIT2K_8D"), QStringLiteral("PIT2K_8D"), QStringLiteral("PIT2K"));
    auto* calc = dynamic_cast<TPolaformulPIT2K_8D*>(pit2k.calc.get());
    ASSERT_NE(calc, nullptr);
    {
      TScopedScriptedDialogs quiet;
      calc->ZmianaKolPoruszania();
      EXPECT_TRUE(quiet->ShownBoxes().empty());
    }
    const QStringList moves = calc->LastKolPor();
    EXPECT_EQ(moves.value(0), QStringLiteral("1"));
    EXPECT_EQ(moves.contains(QStringLiteral("1003")), row.aloneBox);  // 3a
    EXPECT_EQ(moves.contains(QStringLiteral("17")), row.spouseSigns);
    EXPECT_LT(moves.indexOf(QStringLiteral("4")), moves.indexOf(QStringLiteral("16")));
    EXPECT_EQ(moves.value(moves.size() - 1), QStringLiteral("18"));
    // On a spouses' return the taxpayer's surname opens no sub-field editor.
    const TInfoProc events = FormulInfoProcs().GetProc(QStringLiteral("PIT2K_8D"));
    ASSERT_TRUE(events);
    void* answer = events(fei_EditorFrame, nullptr, pit2k.calc.get(), nullptr, pit2k.F("3"));
    EXPECT_EQ(answer == reinterpret_cast<void*>(std::intptr_t{1}), !row.aloneBox);
    Detach(pit2k);
    annexes.clear();
    main.calc.reset();
    main.doc.reset();
  }
}

}  // namespace annex_modules_test
}  // namespace app
