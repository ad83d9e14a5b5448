// A form module registered the way the program registers its modules at
// start, found by its form's symbol, and its procedures called by a form
// document bound to the calculation library file.
#include "app/modules/forms/form_module.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cstring>
#include <memory>
#include <string>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "shared/exception.h"
#include "support/test_paths.h"

namespace app {
namespace form_module_test {

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

// The taxpayer's PIT-37 of the library set.
class TTestPit37Calc : public TPolaFormulVaxoCalc {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set, TPolaFormulVaxoCalc*,
                                                  int) override {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    Set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit);
    return pit;
  }
};

class TTestPit37Module : public TFormModule {
 public:
  TTestPit37Module() : TFormModule(Own()) {}
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id;
    id.ProjectSymbol = QStringLiteral("PIT37_25");
    id.DocGroup = QStringLiteral("PIT37");
    id.ShortCaption = QStringLiteral("PIT-37(24)(za 2017)");
    id.DocCaption = QStringLiteral("PIT-37 Zeznanie testowe");
    id.TopicGroup = TopicGroupUS();
    id.TopicSubgroup = QStringLiteral("Podatek dochodowy - PIT\\Deklaracje");
    id.Aktualnosc = 240;
    id.ShortCaption2 = QStringLiteral("PIT-37");
    return id;
  }

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TTestPit37Calc>();
  }
  void Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego,
                  TPITFormulCalc* PolaFormul) const override {
    ++calculations;
    TFormModule::Obliczenia(NrPola, NrPolaZmienianego, PolaFormul);
  }
  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override {
    if (Nr == ir_DefCaption && PolaFormul)
      return PolaFormul->TworzOpis(QStringLiteral("PIT-37 - %1\nreszta").arg(NrPola));
    return TFormModule::Info(Nr, PolaFormul, NrPola);
  }
  // The movement order: one field-order list.
  QStringList DoFieldsOrder(TPolaFormulVaxoCalc&) const override {
    return {QStringLiteral("5D0C2E31-7A44-4b8e-9C1F-2B6A0E9D4F17")};
  }
  void* FieldEvent(int id, QWidget*, TPITFormulCalc*, TFormulEditManager*,
                   TFormulField*) const override {
    return id == fei_HasPicker ? const_cast<char*>("ok") : nullptr;
  }

  mutable int calculations = 0;
};

// An annex of another family, registered with both flags raised and with a
// file name of its own.
class TTestAnnexModule : public TFormModule {
 public:
  TTestAnnexModule() : TFormModule(Own()) {}
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id;
    id.ProjectSymbol = QStringLiteral("PIT16A_9B");
    id.FileName = QStringLiteral("P16A_9B");
    id.DocGroup = QStringLiteral("PIT16A");
    id.Aktualnosc = 92;
    return id;
  }
  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TTestPit37Calc>();
  }
};

TTestPit37Module& Pit37Module() {
  static TTestPit37Module module;
  return module;
}
const TFormModule* Pit37() { return &Pit37Module(); }
const TFormModule* Annex() {
  static TTestAnnexModule module;
  return &module;
}

constexpr TFormModuleEntry kPit37Row{
    u"PIT37_25", TRegistrationRoutine::ByInfo, false, false, &Pit37, nullptr};
constexpr TFormModuleEntry kAnnexRow{u"PIT16A_9B", TRegistrationRoutine::ByInfo, true, true, &Annex,
                                     nullptr};

// The field-order list of the module, made by hand: the revenue, then the
// tax, by analytic path.
const std::string kOrderText =
    "{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychInneZrodla.PIT36PIT37_ppKrajPrzychInneZrodla."
    "Kwota}\r\n{PIT37.PIT36PIT37.PIT36PIT37_ObliczonyPodatek.Kwota}\r\n";
int FindFieldOrder(const char* name, const char*, const void** data, std::size_t* size) {
  if (std::strcmp(name, "FO5D0C2E317A444B8E9C1F2B6A0E9D4F17") != 0) return 0;
  *data = kOrderText.data();
  *size = kOrderText.size();
  return 1;
}

// The revenue, income, tax base, tax, tax due and amount to pay of a small
// PIT-37 page.
QStringList Pit37Definition() {
  QString text = QStringLiteral(
      "[OPIS]\nSYMBOL=PIT37_25\nOPIS=PIT-37\n[KARTKA]\nNRSTR=1\nSZER=1900\nWYS=2700\n");
  for (const char* nr : {"57", "59", "61", "104", "105", "111", "113", "114"})
    text += QStringLiteral("[POLE]\nNRP=%1\nTYPPOLA=1\nDOKL=2\n").arg(QLatin1String(nr));
  return text.split(u'\n');
}

struct FormModules : ::testing::Test {
  void SetUp() override {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    Pit37Module().calculations = 0;
  }
  void TearDown() override {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }
};

TEST_F(FormModules, ARegisteredModuleIsFoundByItsFormSymbol) {
  RegisterFormModule(kPit37Row);
  RegisterFormModule(kAnnexRow);
  ASSERT_NE(FormulUnitManager(), nullptr);
  EXPECT_EQ(FormulUnitManager()->Count(), 2);
  // The registry compares symbols without regard to case.
  TRPITUnitManager* pit37 = FormulUnitManager()->GetRPIT(QStringLiteral("pit37_25"));
  ASSERT_NE(pit37, nullptr);
  EXPECT_EQ(pit37->ProjectSymbol(), QStringLiteral("PIT37_25"));
  EXPECT_EQ(pit37->FileName(), QStringLiteral("PIT37_25"));  // no name of its own
  EXPECT_EQ(pit37->Name(), QStringLiteral("PIT37"));
  EXPECT_EQ(pit37->Aktualnosc(), 240);
  EXPECT_EQ(pit37->ShortCaption2(), QStringLiteral("PIT-37"));
  EXPECT_FALSE(pit37->AutoWchodzenieWPodpola);
  EXPECT_FALSE(pit37->OdstepPrzedGroszami);
  ASSERT_TRUE(FormulInfoProcs().GetProc(QStringLiteral("PIT37_25")));
  EXPECT_STREQ(static_cast<const char*>(FormulInfoProcs().GetProc(QStringLiteral("PIT37_25"))(
                   fei_HasPicker, nullptr, nullptr, nullptr, nullptr)),
               "ok");

  // The annex's row raised both flags for its own record only, and its
  // files go by the name it gives.
  TRPITUnitManager* annex = FormulUnitManager()->GetRPIT(QStringLiteral("PIT16A_9B"));
  ASSERT_NE(annex, nullptr);
  EXPECT_EQ(annex->FileName(), QStringLiteral("P16A_9B"));
  EXPECT_TRUE(annex->AutoWchodzenieWPodpola);
  EXPECT_TRUE(annex->OdstepPrzedGroszami);
  EXPECT_FALSE(PendingAutoWchodzenieWPodpola);
  EXPECT_FALSE(PendingOdstepPrzedGroszami);
  EXPECT_EQ(FormulUnitManager()->GetRPIT(QStringLiteral("PIT36_26")), nullptr);
}

TEST_F(FormModules, ASecondRegistrationOfASymbolIsRefused) {
  RegisterFormModule(kPit37Row);
  TRPITUnitManager* first = FormulUnitManager()->GetRPIT(QStringLiteral("PIT37_25"));
  // The record is dropped silently; the field-event procedure is refused by
  // the list that holds it.
  try {
    RegisterFormModule(kPit37Row);
    ADD_FAILURE() << "the symbol was registered already";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Lista nie zezwala na duplikaty");
  }
  EXPECT_EQ(FormulUnitManager()->Count(), 1);
  EXPECT_EQ(FormulUnitManager()->GetRPIT(QStringLiteral("PIT37_25")), first);
  EXPECT_EQ(FormulInfoProcs().Count(), 1);
}

TEST_F(FormModules, TheStartUpRegistrationRunsOnce) {
  RegisterFormModules();
  const int count = FormulUnitManager() ? FormulUnitManager()->Count() : 0;
  // Every row with a module registered; a repeated run adds nothing and
  // meets no duplicate.
  int withModule = 0;
  for (const TFormModuleEntry& row : FormModuleTable())
    if (row.Module && row.Module()) ++withModule;
  EXPECT_EQ(count, withModule);
  EXPECT_NO_THROW(RegisterFormModules());
  EXPECT_EQ(FormulUnitManager() ? FormulUnitManager()->Count() : 0, count);
}

TEST(FormModuleTable, TheRowsOfTheFormVersionsAndTheirFlags) {
  const auto table = FormModuleTable();
  ASSERT_EQ(table.size(), 33u);
  EXPECT_EQ(QString::fromUtf16(table.front().Symbol), QStringLiteral("USP1_3"));
  EXPECT_EQ(QString::fromUtf16(table.back().Symbol), QStringLiteral("PITMIT_1"));
  QSet<QString> seen;
  for (const TFormModuleEntry& row : table) {
    const QString symbol = QString::fromUtf16(row.Symbol);
    // Distinct also without regard to case, so no row is refused.
    EXPECT_FALSE(seen.contains(symbol.toUpper())) << symbol.toStdString();
    seen.insert(symbol.toUpper());
    const bool payment = symbol.startsWith(QStringLiteral("USP"));
    EXPECT_EQ(row.Routine == TRegistrationRoutine::BySymbol, payment) << symbol.toStdString();
    EXPECT_EQ(row.Routine == TRegistrationRoutine::Simple, symbol == QStringLiteral("UPOB_4"));
    // The gap before the grosze is the two declarations' alone.
    EXPECT_EQ(row.OdstepPrzedGroszami,
              symbol == QStringLiteral("PIT16A_9B") || symbol == QStringLiteral("PIT19A_8B"))
        << symbol.toStdString();
  }
  const auto row = [&](const char16_t* s) {
    for (const TFormModuleEntry& r : table)
      if (QString::fromUtf16(r.Symbol) == QString::fromUtf16(s)) return r;
    ADD_FAILURE() << "no row";
    return table.front();
  };
  EXPECT_FALSE(row(u"PIT37_25").AutoWchodzenieWPodpola);
  EXPECT_FALSE(row(u"PIT36_26").AutoWchodzenieWPodpola);
  EXPECT_TRUE(row(u"P28_21").AutoWchodzenieWPodpola);
  EXPECT_TRUE(row(u"P36L_15").AutoWchodzenieWPodpola);
}

// The module bound to a form document and the library, as a document
// window runs it.
struct BoundFormModule : FormModules {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    FormModules::SetUp();
    RegisterFormModule(kPit37Row);
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(vaxo::rrPodatnika);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    TPolaFormulVaxoCalc::SetResourceModule(&FindFieldOrder);
    doc.LoadProject(Pit37Definition(), fft_QRD, 1);
    calc = manager.CreateFormulCalc(&doc, false);
    manager.EndCalc();
  }
  void TearDown() override {
    calc.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    FormModules::TearDown();
  }
  TFormulField* F(const char* s) { return doc.GetField_(s, ""); }
  void Edited(const char* s) { calc->CalcAll(F(s), false, true, false, false); }

  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulData doc;
  TFormulCalcManager manager;
  std::unique_ptr<TPITFormulCalc> calc;
};

TEST_F(BoundFormModule, TheContextIsOfTheModulesClass) {
  ASSERT_EQ(doc.ProjectSymbol(), QStringLiteral("PIT37_25"));
  EXPECT_NE(dynamic_cast<TTestPit37Calc*>(calc.get()), nullptr);
  EXPECT_FALSE(calc->AutoWchodzenieWPodpola);  // copied from the record
}

TEST_F(BoundFormModule, AnEditRunsTheModulesCalculationThroughTheLibrary) {
  ASSERT_NE(F("57"), nullptr);
  const int before = Pit37Module().calculations;
  F("57")->SetAsCurrency(Zl(40000));  // revenue
  Edited("57");
  EXPECT_GT(Pit37Module().calculations, before);
  EXPECT_EQ(F("59")->AsCurrency(), Zl(40000));  // income: revenue, no costs
  // 40 000 × 18 % = 7 200,00 − 556,02 (amount reducing the tax) = 6 643,98
  EXPECT_EQ(F("105")->AsCurrency(), Gr(664398));
  // Due in whole złoty: 6 644; no advances, so all of it is to pay.
  EXPECT_EQ(F("113")->AsCurrency(), Zl(6644));
  EXPECT_EQ(F("114")->AsCurrency(), Zl(6644));
}

TEST_F(BoundFormModule, TheMovementOrderIsTheModulesFieldOrderLists) {
  auto* bound = dynamic_cast<TPolaFormulVaxoCalc*>(calc.get());
  ASSERT_NE(bound, nullptr);
  // The context asks for the order whenever it has to be rebuilt.
  ASSERT_TRUE(bound->MainForm());
  calc->ZmianaKolPoruszania();
  EXPECT_EQ(bound->LastKolPor(), QStringList({"57", "105"}));
  EXPECT_FALSE(F("57")->NoTab());
  EXPECT_TRUE(F("59")->NoTab());  // not in the order
}

TEST_F(BoundFormModule, TheModuleAnswersTheFormsRequests) {
  // A context request: the short caption.
  EXPECT_EQ(calc->GetShortCaption(), QStringLiteral("PIT-37(24)(za 2017)"));
  // The description is kept up to its first line break.
  EXPECT_EQ(calc->GetDefCaption(), QStringLiteral("PIT-37 - 0"));
  // No e-filing template for this module.
  EXPECT_EQ(calc->GetQRDXName(), QString());
  // Registry requests go without a context.
  const int index = 0;
  EXPECT_EQ(FormulUnitManager()->GetDocCaption(index), QStringLiteral("PIT-37 Zeznanie testowe"));
  EXPECT_EQ(FormulUnitManager()->GetTopicGroup(index), QStringLiteral(u"01. US - Urząd skarbowy"));
  EXPECT_EQ(FormulUnitManager()->GetTopisSubgroup(index),
            QStringLiteral("Podatek dochodowy - PIT\\Deklaracje"));
}

}  // namespace form_module_test
}  // namespace app
