// The business annexes of a joint PIT-36 through the modules the program
// registers, on the generated projects bound to the calculation library
// file: what is typed into a person's PIT/B is worked out on the annex
// and reaches that person's column of the return.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialog_service.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"

namespace app {
namespace joint_business_annexes_test {

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

using generated_forms::FindGenerated;
using generated_forms::ProjectDefinition;

struct JointBusinessAnnexes : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModules();
    TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(vaxo::rrMalzonkowRazem);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    pit36 = Open("PIT36_26");
    // Jointly with the living spouse.
    TFormulField* joint = pit36->doc->GetField_(QStringLiteral("6"), QStringLiteral("2"));
    ASSERT_NE(joint, nullptr);
    joint->SetValue(true);
    pit36->calc->CalcAll(joint, false, true, false, false);
  }
  void TearDown() override {
    forms.clear();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }

  struct TForm {
    std::unique_ptr<TFormulData> doc;
    std::unique_ptr<TPITFormulCalc> calc;
    TFormulField* F(const char* s) const {
      TFormulField* f = doc->GetField_(QString::fromLatin1(s), QString());
      EXPECT_NE(f, nullptr) << s;
      return f;
    }
    Currency Value(const char* s) const {
      TFormulField* f = F(s);
      return f != nullptr ? f->AsCurrency() : -1;
    }
    // The user types an amount into a box and leaves it.
    void Type(const char* s, Currency value) const {
      TFormulField* f = F(s);
      ASSERT_NE(f, nullptr);
      f->SetAsCurrency(value);
      calc->CalcAll(f, false, true, false, false);
    }
  };

  // A generated project opened in the window; an annex is attached to the
  // return under its alias, as the document window attaches it.
  TForm* Open(const char* stem, const char* alias = nullptr) {
    auto form = std::make_unique<TForm>();
    form->doc = std::make_unique<TFormulData>();
    const QStringList lines = ProjectDefinition(QString::fromLatin1(stem));
    EXPECT_FALSE(lines.isEmpty()) << stem;
    form->doc->LoadProject(lines, fft_QRD, 1);
    form->calc = manager.CreateFormulCalc(form->doc.get(), false);
    if (alias != nullptr)
      manager.ConnectSubDataToMainData(form->doc.get(), QString::fromLatin1(alias),
                                       pit36->doc.get(), true);
    manager.EndCalc();
    forms.push_back(std::move(form));
    return forms.back().get();
  }

  TScopedScriptedDialogs dialogs;
  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulCalcManager manager;
  std::vector<std::unique_ptr<TForm>> forms;
  TForm* pit36 = nullptr;
};

TEST_F(JointBusinessAnnexes, EachSpousesPITBIsWorkedOutAndReachesThatSpousesColumn) {
  TForm* own = Open("PITB_16", "PITB_Z1");
  TForm* spouses = Open("PITB_16", "PITB_M_Z1");
  // The taxpayer's activity: revenue 150 000,00 and costs 90 000,00 at home.
  own->Type("1010", Zl(150000));
  own->Type("1011", Zl(90000));
  // The spouse's: revenue 80 000,00 and costs 30 000,50 at home.
  spouses->Type("1010", Zl(80000));
  spouses->Type("1011", Gr(3000050));
  pit36->calc->CalcAll(nullptr, false, true, false, false);
  const struct {
    const TForm* form;
    const char* nr;
    Currency value;
  } rows[] = {
      {own, "10", Zl(150000)},       // revenue, all of it at home
      {own, "11", Zl(90000)},        // costs
      {own, "12", Zl(60000)},        // 150 000,00 − 90 000,00
      {own, "52", Zl(150000)},       // the only revenue of the copy
      {own, "53", Zl(90000)},        // the only costs
      {own, "54", Zl(60000)},        // 150 000,00 − 90 000,00
      {spouses, "12", Gr(4999950)},  // 80 000,00 − 30 000,50
      {spouses, "54", Gr(4999950)},  // the same, the copy's total
      {pit36, "53", Zl(150000)},     // the taxpayer's business revenue
      {pit36, "54", Zl(90000)},      // costs
      {pit36, "55", Zl(60000)},      // 150 000,00 − 90 000,00
      {pit36, "108", Zl(80000)},     // the spouse's business revenue
      {pit36, "109", Gr(3000050)},   // costs
      {pit36, "110", Gr(4999950)},   // 80 000,00 − 30 000,50
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.nr);
    EXPECT_EQ(row.form->Value(row.nr), row.value);
  }
}

TEST_F(JointBusinessAnnexes, ACountryTypedAtAnyOfItsPlacesIsTheBlocksCountry) {
  TForm* pitb = Open("PITB_16", "PITB_Z1");
  // The activity's country typed at its costs (11c) is that of its
  // revenue (10c); the partnership's typed at the taxpayer's costs (27d) is
  // that of the partnership's revenue (24c).
  const struct {
    const char* typed;
    QString country;
    std::vector<const char*> shown;
  } rows[] = {
      {"3011", QStringLiteral("Niemcy"), {"3010", "3011"}},
      {"4027", QStringLiteral("Czechy"), {"3024", "4027"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    TFormulField* f = pitb->F(row.typed);
    ASSERT_NE(f, nullptr);
    f->SetValue(row.country);
    pitb->calc->CalcAll(f, false, true, false, false);
    pitb->calc->CalcAll(nullptr, false, true, false, false);
    for (const char* nr : row.shown) {
      SCOPED_TRACE(nr);
      ASSERT_NE(pitb->F(nr), nullptr);
      EXPECT_EQ(pitb->F(nr)->ValueText(), row.country);
    }
  }
}

}  // namespace joint_business_annexes_test
}  // namespace app
