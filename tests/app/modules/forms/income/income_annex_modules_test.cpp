// The modules of the income annexes on a PIT-36 of spouses filing jointly,
// registered as the program registers them, each serving a small
// hand-made page of its form attached to the return the way the document
// window attaches it: the copy and person each binds to in the library,
// the link groups of its repeated blocks, its display rules and lists.
#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/field_link_list.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/income/pitb_16.h"
#include "app/modules/forms/income/pitds_3.h"
#include "app/modules/forms/income/pitzg_6.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "shared/data_transfer_wrappers.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"

namespace app {
namespace income_annex_modules_test {

using generated_forms::FindGenerated;
using generated_forms::ProjectDefinition;

struct TPoleStrony {
  int nr;
  int typ;  // 0 text, 2 percentage
  const char* link = "";
};

QStringList Strona(const char* symbol, std::initializer_list<TPoleStrony> pola) {
  QString text = QStringLiteral("[OPIS]\nSYMBOL=%1\n[KARTKA]\nNRSTR=1\nSZER=1900\nWYS=2700\n")
                     .arg(QLatin1String(symbol));
  for (const TPoleStrony& p : pola) {
    text += QStringLiteral("[POLE]\nNRP=%1\nTYPPOLA=%2\n").arg(p.nr).arg(p.typ);
    if (*p.link) text += QStringLiteral("SYMBOL1=%1\n").arg(QLatin1String(p.link));
  }
  return text.split(u'\n');
}

struct TZalacznik {
  std::unique_ptr<TFormulData> doc;
  std::unique_ptr<TPITFormulCalc> calc;
  TFormulField* F(int nr) const { return doc->GetField_(QString::number(nr), QString()); }
  TPolaFormulVaxoCalc* Bound() const { return dynamic_cast<TPolaFormulVaxoCalc*>(calc.get()); }
  QString Link(int nr) const {
    return calc->FieldLinkList().LinkSymbolByLongSymbol(F(nr)->LongSymbol());
  }
};

struct IncomeAnnexModules : ::testing::Test {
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
    main.doc = std::make_unique<TFormulData>();
    main.doc->LoadProject(ProjectDefinition(QStringLiteral("PIT36_26")), fft_QRD, 1);
    main.calc = manager.CreateFormulCalc(main.doc.get(), false);
    manager.EndCalc();
    ASSERT_TRUE(main.Bound() && main.Bound()->MainForm());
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

  TZalacznik& Attach(const QStringList& lines, const char* alias) {
    TZalacznik a;
    a.doc = std::make_unique<TFormulData>();
    a.doc->LoadProject(lines, fft_QRD, 1);
    a.calc = manager.CreateFormulCalc(a.doc.get(), false);
    manager.ConnectSubDataToMainData(a.doc.get(), QString::fromLatin1(alias), main.doc.get(), true);
    annexes.push_back(std::move(a));
    return annexes.back();
  }
  vaxo::IPtr<vaxo::IDataTransferPITSkala> LibraryReturn() const {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    holder->Zestaw()->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_PIT36, &pit);
    return pit;
  }

  TScopedScriptedDialogs dialogs;
  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulCalcManager manager;
  TZalacznik main;
  std::list<TZalacznik> annexes;
};

TEST_F(IncomeAnnexModules, APITZGBindsToThePersonAndCopyItsAliasNames) {
  const struct {
    const char* alias;
    bool bound;
    vaxo::TKogoDane_transfer kogo;
  } rows[] = {
      {"PITZG_M_Z2", true, vaxo::kdtMal},   // the spouse's second
      {"PITZG_Z2", true, vaxo::kdtPod},     // the taxpayer's second
      {"PITZG_X2", false, vaxo::kdtUndef},  // neither person's
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.alias);
    TZalacznik& pitzg = Attach(Strona("PITZG_6", {{1, 0}, {3, 0}, {4, 0}}), row.alias);
    auto* calc = dynamic_cast<TPolaFormulPITZG_6*>(pitzg.calc.get());
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(static_cast<bool>(calc->MainForm()), row.bound);
    if (!row.bound) continue;
    EXPECT_EQ(calc->NrKopii(), 2);
    EXPECT_EQ(calc->MainForm()->GetFormIndex(), 1);
    EXPECT_EQ(calc->Kogo(), row.kogo);
    // The movement order of a PIT-36 whose own box is not crossed out:
    // identification, the scale's and the art. 27 ust. 8 income, the other
    // sources and the totals.
    EXPECT_EQ(calc->DoFieldsOrder().size(), 5);
  }
  // Asking for the second copy made the first too.
  EXPECT_EQ(LibraryReturn()->PITZGCount(vaxo::kogo_malzonka), 2);
}

TEST_F(IncomeAnnexModules, TheSpousesSecondPITBLinksItsBlocksAfterThoseOfTheFirst) {
  TZalacznik& pitb = Attach(Strona("PITB_16", {{1, 0},
                                               {4, 0, "NAZWISKO"},
                                               {7, 0, "RODZAJ_DG"},
                                               {13, 0, "RODZAJ_DG"},
                                               {19, 0, "NAZWA_SP"},
                                               {41, 0, "NAZWA_SP"},
                                               {20, 2}}),
                            "PITB_M_Z2");
  auto* calc = dynamic_cast<TPolaFormulPITB_16*>(pitb.calc.get());
  ASSERT_NE(calc, nullptr);
  ASSERT_TRUE(calc->MainForm());
  EXPECT_EQ(calc->nrPITB(), 2);
  EXPECT_FALSE(calc->FZalPodatnika);
  pitb.calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(pitb.Link(1), QStringLiteral("2@NIP_PESEL"));
  EXPECT_EQ(pitb.Link(4), QStringLiteral("2@NAZWISKO"));
  // Two activities a copy: the second copy's are the 3rd and 4th.
  EXPECT_EQ(pitb.Link(7), QStringLiteral("2_DG03@RODZAJ_DG"));
  EXPECT_EQ(pitb.Link(13), QStringLiteral("2_DG04@RODZAJ_DG"));
  // Three partnerships a copy: the 4th and the 6th.
  EXPECT_EQ(pitb.Link(19), QStringLiteral("2_SPDG04@NAZWA_SP"));
  EXPECT_EQ(pitb.Link(41), QStringLiteral("2_SPDG06@NAZWA_SP"));
  EXPECT_TRUE(pitb.calc->GetDefCaption().startsWith(QStringLiteral(u"PIT/B - liczba zał.")))
      << pitb.calc->GetDefCaption().toStdString();
}

TEST_F(IncomeAnnexModules, APITBOffersTheCountriesAtEveryPositionOfACountry) {
  // The country of an activity's foreign revenue is shown again at its
  // costs (10c and 11c), that of a partnership at the taxpayer's revenue,
  // the partnership's costs and the taxpayer's costs (24c, 25d, 26c, 27d):
  // field numbers of the letter's place, 1000 a letter.
  const int kraje[] = {3010, 3011, 3016, 3017, 3024, 4025, 3026, 4027,
                       3035, 4036, 3037, 4038, 3046, 4047, 3048, 4049};
  const int inne[] = {10, 1010, 12, 24, 2024, 1026, 52};
  std::initializer_list<TPoleStrony> pola = {
      {1, 0},    {10, 0},   {1010, 0}, {12, 0},   {24, 0},   {2024, 0}, {1026, 0}, {52, 0},
      {3010, 0}, {3011, 0}, {3016, 0}, {3017, 0}, {3024, 0}, {4025, 0}, {3026, 0}, {4027, 0},
      {3035, 0}, {4036, 0}, {3037, 0}, {4038, 0}, {3046, 0}, {4047, 0}, {3048, 0}, {4049, 0}};
  TZalacznik& pitb = Attach(Strona("PITB_16", pola), "PITB_Z1");
  auto* calc = dynamic_cast<TPolaFormulPITB_16*>(pitb.calc.get());
  ASSERT_NE(calc, nullptr);
  ASSERT_TRUE(calc->MainForm());
  TRPITUnitManager* r = FormulUnitManager()->GetRPIT(QStringLiteral("PITB_16"));
  ASSERT_NE(r, nullptr);
  for (const int nr : kraje) {
    SCOPED_TRACE(nr);
    EXPECT_FALSE(r->InfoProcOld(ir_TabWyboru, calc, static_cast<std::uint16_t>(nr)).IsNil());
    EXPECT_GT(calc->LastTabWyboru().size(), 200u);
  }
  for (const int nr : inne) {
    SCOPED_TRACE(nr);
    EXPECT_TRUE(r->InfoProcOld(ir_TabWyboru, calc, static_cast<std::uint16_t>(nr)).IsNil());
  }
}

TEST_F(IncomeAnnexModules, APITDSOffersTheBranchesAndShowsSharesWithTwoDecimals) {
  TZalacznik& pitds = Attach(Strona("PITDS_3", {{1, 0}, {9, 0}, {10, 0}, {48, 0}}), "PITDS_Z1");
  auto* calc = dynamic_cast<TPolaFormulPITDS_3*>(pitds.calc.get());
  ASSERT_NE(calc, nullptr);
  ASSERT_TRUE(calc->MainForm());
  EXPECT_TRUE(calc->FZalPodatnika);
  TRPITUnitManager* r = FormulUnitManager()->GetRPIT(QStringLiteral("PITDS_3"));
  ASSERT_NE(r, nullptr);
  // The branch number: the caption row and the 46 branches.
  EXPECT_FALSE(r->InfoProcOld(ir_TabWyboru, calc, 9).IsNil());
  ASSERT_EQ(calc->LastTabWyboru().size(), 47u);
  EXPECT_EQ(calc->LastTabWyboru().front().flags[0], 2);
  EXPECT_STREQ(calc->LastTabWyboru().front().o, "Numer działu");
  EXPECT_STREQ(calc->LastTabWyboru().back().w, "85");
  EXPECT_TRUE(r->InfoProcOld(ir_TabWyboru, calc, 10).IsNil());
  EXPECT_TRUE(calc->LastTabWyboru().empty());
  const struct {
    const char* typed;
    const char* shown;
  } shares[] = {{"12,5", "12,50"}, {"7", "7,00"}, {"33,333", "33,333"}};
  for (const auto& s : shares) {
    SCOPED_TRACE(s.typed);
    pitds.F(48)->SetValue(QString::fromLatin1(s.typed));
    pitds.calc->CalcAll(pitds.F(48), false, true, false, true);
    EXPECT_EQ(pitds.F(48)->ValueVisible(), QString::fromLatin1(s.shown));
  }
}

}  // namespace income_annex_modules_test
}  // namespace app
