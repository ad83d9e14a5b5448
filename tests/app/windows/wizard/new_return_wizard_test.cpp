// The new-return wizard driven as the user drives it: a settlement kind on
// the home page, the buttons of its question page, "Twórz" or "Anuluj".
// Every expected list below is read off the link tables by hand: row order
// is creation order, "%n" the copy number, the main ids the entries of the
// pressed returns the row is attached to.
#include "app/windows/wizard/new_return_wizard.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../document/formul_window_fixture.h"
#include "app/document/data/formul_data.h"
#include "app/document/help/field_help.h"
#include "app/framework/help/help_service.h"
#include "app/framework/help/hta_file.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/safe_links.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/windows/wizard/html_label.h"
#include "app/windows/wizard/link_tables.h"
#include "app/windows/wizard/new_return_forms.h"
#include "app/windows/wizard/question_pages.h"

namespace app {
namespace {

using formul_window_test::FormulWindowTest;

struct TEntry {
  QString alias;
  QString symbol;
  std::vector<int> mains;
  bool operator==(const TEntry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TEntry& e) {
  out << e.alias.toStdString() << " " << e.symbol.toStdString() << " [";
  for (int m : e.mains) out << m << " ";
  return out << "]";
}

std::vector<TEntry> Entries(const TDocumentList& list) {
  std::vector<TEntry> entries;
  for (int i = 0; i < list.Count(); ++i)
    entries.push_back({list.GetAliases(i), list.GetFileNames(i), list.GetItems(i).MainFormuls});
  return entries;
}

TScriptedDialogService& Dialogs() { return static_cast<TScriptedDialogService&>(DialogService()); }

// A mouse click on a page button.
void Press(TQuestionPage* page, const char* name) {
  ASSERT_NE(page, nullptr);
  QToolButton* b = page->Button(QLatin1String(name));
  ASSERT_TRUE(b->isEnabled()) << name;
  b->click();
}
void SetCount(TQuestionPage* page, const char* name, int n) {
  page->CountField(QLatin1String(name))->setValue(n);
}
void RunPosted(QObject* target) {
  QCoreApplication::sendPostedEvents(target, TWindowMessageEvent::EventType());
}

class NewReturnWizardTest : public FormulWindowTest {
 protected:
  void TearDown() override {
    wizard.reset();
    FormulWindowTest::TearDown();
  }
  Tform_New2018& Open() {
    wizard = std::make_unique<Tform_New2018>();
    return *wizard;
  }
  // The forms of the window as entries: alias, symbol and the indexes (in
  // the window's order) of the forms each is attached to.
  std::vector<TEntry> WindowEntries() const {
    const std::vector<TFormulData*> forms = frame->Formuls();
    std::vector<TEntry> entries;
    for (TFormulData* f : forms) {
      TEntry e{f->AliasSymbol(), f->ProjectSymbol(), {}};
      for (int k = 0; k < f->MainDataCount(); ++k)
        e.mains.push_back(static_cast<int>(std::find(forms.begin(), forms.end(), f->MainData(k)) -
                                           forms.begin()));
      entries.push_back(e);
    }
    return entries;
  }

  std::unique_ptr<Tform_New2018> wizard;
};

// --- the settlements and the returns, finished into a document window ----------------

struct TScenario {
  const char* name;
  std::function<void(Tform_New2018&)> answers;
  std::vector<TEntry> expected;
};

class NewReturnScenarioTest : public NewReturnWizardTest,
                              public ::testing::WithParamInterface<int> {};

const std::vector<TScenario>& Scenarios() {
  static const std::vector<TScenario> scenarios{
      // (a) One employee with two children: PIT-37 (row 6) and one PIT/O
      // (row 17, attached to PIT-36 or PIT-37; one copy holds five children).
      {"employee with two children",
       [](Tform_New2018& w) {
         w.SetPodatnika(true);
         Press(w.Form_Podatnik, "b_PIT37");
         Press(w.Form_Podatnik, "b_PITO36");
       },
       {{"PIT37_25", "PIT37_25", {}}, {"PITO_Z1", "PITO_23", {0}}}},
      // (b) Spouses jointly: the joint PIT-37 (row 2), the joint PIT/D
      // (row 17) and PIT-2K under it (row 18, which takes the main forms of
      // its PIT/D, so the PIT-37).
      {"spouses jointly with PIT/D",
       [](Tform_New2018& w) {
         w.SetWspolne(true);
         Press(w.Form_MalzonkowieR, "b_PIT37_w");
         Press(w.Form_MalzonkowieR, "b_PITD_w");
         Press(w.Form_MalzonkowieR, "b_PIT2K_w");
       },
       {{"PIT37_25", "PIT37_25", {}}, {"PITD", "PITD_27", {0}}, {"PIT2K", "PIT2K_8D", {0}}}},
      // (c) A single parent: PIT-37 (taxpayer row 6), PIT/O (row 17) and the
      // tax transfer on one slip (row 36: "USP%s_%s" with "1,3").
      {"single parent",
       [](Tform_New2018& w) {
         w.SetSamotne(true);
         Press(w.Form_Samotna, "b_PIT37");
         Press(w.Form_Samotna, "b_PITO36");
         Press(w.Form_Samotna, "b_Prz");
         w.Form_Samotna->SymbolChoice(QStringLiteral("b_Prz"))->setCurrentIndex(0);
       },
       {{"PIT37_25", "PIT37_25", {}}, {"PITO_Z1", "PITO_23", {0}}, {"USPW", "USP1_3", {0}}}},
      // (d) A business on the lump sum: PIT-28 (row 1) with one PIT-28/A
      // (row 18) and one PIT-28/B (row 19), both attached to it.
      {"lump sum with its annexes",
       [](Tform_New2018& w) {
         w.SetPodatnika(true);
         Press(w.Form_Podatnik, "b_PIT28DG");
         Press(w.Form_Podatnik, "b_PIT28A");
         Press(w.Form_Podatnik, "b_PIT28B");
       },
       {{"P28_21", "P28_21", {}}, {"PIT28A_Z1", "P28A_18", {0}}, {"PIT28B_Z1", "P28B_15", {0}}}},
      // (e) A business at the flat rate: PIT-36L (row 4).
      {"flat rate",
       [](Tform_New2018& w) {
         w.SetPodatnika(true);
         Press(w.Form_Podatnik, "b_PIT36L");
       },
       {{"P36L_15", "P36L_15", {}}}},
      // (f) Shares and a flat sold: PIT-38 (row 7) and PIT-39 (row 8).
      {"capital gains and a sale of real estate",
       [](Tform_New2018& w) {
         w.SetPodatnika(true);
         Press(w.Form_Podatnik, "b_PIT38");
         Press(w.Form_Podatnik, "b_PIT39");
       },
       {{"PIT38_13", "PIT38_13", {}}, {"PIT39_9", "PIT39_9", {}}}},
      // (g) Spouses separately: his PIT-37 (row 6), her PIT-38 (row w7,
      // under her alias).
      {"spouses separately",
       [](Tform_New2018& w) {
         w.SetMalzonkow(true);
         Press(w.Form_MalzonkowieO, "b_PIT37_op");
         Press(w.Form_MalzonkowieO, "b_PIT38_om");
       },
       {{"PIT37_25", "PIT37_25", {}}, {"PIT38_13_M", "PIT38_13", {}}}},
      // (h) Spouses jointly with their businesses: the joint PIT-36 (row 1),
      // the taxpayer's PIT/ZG (row 48), a PIT/B of each (rows 54, 55), the
      // spouse's PIT/Z (row 57) and the taxpayer's PIT/BR (row 58), each
      // annex attached to the return.
      {"spouses jointly with their business annexes",
       [](Tform_New2018& w) {
         w.SetWspolne(true);
         Press(w.Form_MalzonkowieR, "b_PIT36_w");
         Press(w.Form_MalzonkowieR, "b_PITZG_p");
         Press(w.Form_MalzonkowieR, "b_PITB_p");
         Press(w.Form_MalzonkowieR, "b_PITB_m");
         Press(w.Form_MalzonkowieR, "b_PITZ_m");
         Press(w.Form_MalzonkowieR, "b_PITBR_p");
       },
       {{"PIT36_26", "PIT36_26", {}},
        {"PITZG_Z1", "PITZG_6", {0}},
        {"PITB_Z1", "PITB_16", {0}},
        {"PITB_M_Z1", "PITB_16", {0}},
        {"PITZ_M", "PITZ_7", {0}},
        {"PITBR_Z1", "PITBR_3", {0}}}},
  };
  return scenarios;
}

TEST_P(NewReturnScenarioTest, TwórzGivesTheListOfTheLinkTableAndTheWindowGetsThoseFormsLinked) {
  const TScenario& s = Scenarios()[static_cast<std::size_t>(GetParam())];
  std::vector<TEntry> list_seen;
  Dialogs().AnswerDialog([&](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    s.answers(w);
    w.b_OK->click();
    list_seen = Entries(w.DocumentList());
    return dialog.result();
  });
  ASSERT_TRUE(NewReturnByWizard(*frame, nullptr, nullptr)) << s.name;
  EXPECT_EQ(list_seen, s.expected) << s.name;
  EXPECT_EQ(WindowEntries(), s.expected) << s.name;
  EXPECT_TRUE(Dialogs().ShownBoxes().empty());
  // The window, shown, brings up the set's first form from its first page.
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  frame->AfterShowForm();
  Drive();
  ASSERT_EQ(frame->TabControl->currentIndex(), 0) << s.name;
  ASSERT_NE(frame->FormulData(), nullptr) << s.name;
  EXPECT_EQ(frame->FormulData()->ProjectSymbol(), s.expected.front().symbol) << s.name;
  ASSERT_NE(frame->FormulWindow(), nullptr) << s.name;
  EXPECT_EQ(frame->FormulWindow()->ActivePage(), 1) << s.name;
  EXPECT_NE(frame->FormulWindow()->FormulPanelByPage(1), nullptr) << s.name;
  // Each attached form, brought up by its tab, opens on its first page.
  std::vector<std::string> shown, listed;
  for (const TEntry& e : s.expected) listed.push_back(e.alias.toStdString());
  for (int i = 0; i < frame->TabControl->count(); ++i) {
    frame->TabControl->setCurrentIndex(i);
    Drive();
    ASSERT_NE(frame->FormulData(), nullptr) << s.name << " tab " << i;
    ASSERT_NE(frame->FormulWindow(), nullptr) << s.name << " tab " << i;
    shown.push_back(frame->FormulData()->AliasSymbol().toStdString());
    EXPECT_EQ(frame->FormulWindow()->ActivePage(), 1) << s.name << " " << shown.back();
  }
  std::sort(shown.begin(), shown.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(shown, listed) << s.name;
}

INSTANTIATE_TEST_SUITE_P(Settlements, NewReturnScenarioTest,
                         ::testing::Range(0, static_cast<int>(Scenarios().size())));

// --- Back and Cancel ------------------------------------------------------------------------

TEST_F(NewReturnWizardTest, CancelLeavesTheListTheFlagsAndTheWindowAsTheyWere) {
  Dialogs().AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    w.SetPodatnika(true);
    Press(w.Form_Podatnik, "b_PIT37");
    w.b_Cancel->click();
    return dialog.result();
  });
  TDocumentList list;
  list.Add(QStringLiteral("PIT36_26"), QStringLiteral("PIT36_26"), {});
  bool taxpayer = false, joint = true, widow = false, single = false, separately = false,
       separation = false;
  QStringList link_data{QStringLiteral("old")};
  TZestawVaxoCalc* set = nullptr;
  EXPECT_FALSE(ShowNewReturnWizard(nullptr, nullptr, &list, true, taxpayer, joint, widow, single,
                                   separately, separation, &link_data, set));
  EXPECT_EQ(Entries(list), (std::vector<TEntry>{{"PIT36_26", "PIT36_26", {}}}));
  EXPECT_TRUE(joint);
  EXPECT_FALSE(taxpayer);
  EXPECT_FALSE(widow || single || separately || separation);
  // The accounting office's data is still written back (empty here).
  EXPECT_TRUE(link_data.isEmpty());

  Dialogs().AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    w.SetPodatnika(true);
    Press(w.Form_Podatnik, "b_PIT37");
    w.b_Cancel->click();
    return dialog.result();
  });
  EXPECT_FALSE(NewReturnByWizard(*frame, nullptr, nullptr));
  EXPECT_TRUE(frame->Formuls().empty());
}

TEST_F(NewReturnWizardTest, GoingBackToAnotherKindDropsThePageAndItsChoices) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  Press(w.Form_Podatnik, "b_PIT37");
  Press(w.Form_Podatnik, "b_PITO36");
  EXPECT_EQ(w.LinkControl().Count(), 67);
  // Back to the home page, then to the joint filing and back again.
  w.PageControl1->setCurrentWidget(w.Tab_home);
  EXPECT_EQ(w.Form_Podatnik, nullptr);
  EXPECT_EQ(w.findChild<QToolButton*>(QStringLiteral("b_PIT37")), nullptr);
  EXPECT_EQ(w.LinkControl().Count(), 0);
  w.SetWspolne(true);
  EXPECT_EQ(w.LinkControl().Count(), 86);
  w.SetPodatnika(true);
  EXPECT_EQ(w.Form_MalzonkowieR, nullptr);
  EXPECT_EQ(w.findChildren<TQuestionPage*>().size(), 1);
  EXPECT_FALSE(w.Form_Podatnik->Button(QStringLiteral("b_PIT37"))->isChecked());
  EXPECT_FALSE(w.Form_Podatnik->Button(QStringLiteral("b_PITO36"))->isEnabled());
  w.b_OK->click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(w.DocumentList().Count(), 0);
  ASSERT_EQ(Dialogs().ShownBoxes().size(), 1u);
  EXPECT_EQ(Dialogs().ShownBoxes()[0].text, QStringLiteral("Nie wybrano zeznania!"));
  EXPECT_EQ(Dialogs().ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
}

TEST_F(NewReturnWizardTest, TwórzOnTheHomePageAsksForTheKind) {
  Tform_New2018& w = Open();
  w.b_OK->click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  ASSERT_EQ(Dialogs().ShownBoxes().size(), 1u);
  EXPECT_EQ(Dialogs().ShownBoxes()[0].text, QStringLiteral("Wybierz sposób rozliczenia !"));
  EXPECT_EQ(Dialogs().ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  EXPECT_EQ(Dialogs().ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONERROR);
}

// --- the rules of the link table ------------------------------------------------------------

TEST_F(NewReturnWizardTest, CopiesOfAnAnnexAreNumberedAndAttachedToTheirReturn) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  Press(w.Form_Podatnik, "b_PIT36");
  Press(w.Form_Podatnik, "b_PITB36");
  SetCount(w.Form_Podatnik, "e_ILEPITB", 2);
  Press(w.Form_Podatnik, "b_PITZ");
  w.b_OK->click();
  // Row 3 PIT-36; row 25 PIT/B twice; row 28 PIT/Z through PIT/B to PIT-36.
  EXPECT_EQ(Entries(w.DocumentList()), (std::vector<TEntry>{{"PIT36_26", "PIT36_26", {}},
                                                            {"PITB_Z1", "PITB_16", {0}},
                                                            {"PITB_Z2", "PITB_16", {0}},
                                                            {"PITZ", "PITZ_7", {0}}}));
}

TEST_F(NewReturnWizardTest, ReleasingAReturnReleasesItsAnnexesAndTheirAnnexes) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  Press(w.Form_Podatnik, "b_PIT37");
  Press(w.Form_Podatnik, "b_PITD");
  Press(w.Form_Podatnik, "b_PIT2K");
  Press(w.Form_Podatnik, "b_PIT37");  // released
  for (const char* name : {"b_PITD", "b_PIT2K"}) {
    EXPECT_FALSE(w.Form_Podatnik->Button(QLatin1String(name))->isChecked()) << name;
    EXPECT_FALSE(w.Form_Podatnik->Button(QLatin1String(name))->isEnabled()) << name;
  }
}

TEST_F(NewReturnWizardTest, PIT36LDisablesThePITBOfPIT36AndSwitchesItsRowsOff) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  Press(w.Form_Podatnik, "b_PIT36");
  Press(w.Form_Podatnik, "b_PITB36");
  Press(w.Form_Podatnik, "b_PIT36L");
  EXPECT_FALSE(w.Form_Podatnik->Button(QStringLiteral("b_PITB36"))->isEnabled());
  EXPECT_FALSE(w.Form_Podatnik->Button(QStringLiteral("b_PITB36"))->isChecked());
  Press(w.Form_Podatnik, "b_PITB");
  EXPECT_TRUE(w.Form_Podatnik->CountField(QStringLiteral("e_ILEPITB"))->isEnabled());
  Press(w.Form_Podatnik, "b_PITZ");
  w.b_OK->click();
  // Rows 3, 4, then 26 (PIT/B of PIT-36L) and 27 (PIT/Z through it); row 28
  // is switched off by PIT-36L.
  EXPECT_EQ(Entries(w.DocumentList()), (std::vector<TEntry>{{"PIT36_26", "PIT36_26", {}},
                                                            {"P36L_15", "P36L_15", {}},
                                                            {"PITB_Z1", "PITB_16", {1}},
                                                            {"PITZ", "PITZ_7", {1}}}));
}

// The PIT/B of PIT-36 and the PIT/B of PIT-36L read one count: it stands
// on the row of the PIT/B chosen, not on the other return's row.
TEST_F(NewReturnWizardTest, TheSharedPITBCountStandsOnTheRowOfThePITBChosen) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  TQuestionPage* page = w.Form_Podatnik;
  QSpinBox* count = page->CountField(QStringLiteral("e_ILEPITB"));
  // Both on one row of the grid of their section.
  const auto sameLine = [](QWidget* a, QWidget* b) {
    auto* grid = qobject_cast<QGridLayout*>(a->parentWidget()->layout());
    if (grid == nullptr || b->parentWidget() != a->parentWidget()) return false;
    int ra = -1, rb = -2, column = 0, span = 0, spanColumns = 0;
    grid->getItemPosition(grid->indexOf(a), &ra, &column, &span, &spanColumns);
    grid->getItemPosition(grid->indexOf(b), &rb, &column, &span, &spanColumns);
    return ra == rb;
  };
  const auto settle = [&] {
    w.show();
    QCoreApplication::processEvents();
  };
  Press(page, "b_PIT36L");
  Press(page, "b_PITB");
  settle();
  EXPECT_TRUE(count->isEnabled());
  EXPECT_TRUE(sameLine(count, page->Button(QStringLiteral("b_PITB"))));
  EXPECT_FALSE(sameLine(count, page->Button(QStringLiteral("b_PITB36"))));
  // Back to PIT-36 and its PIT/B: the count goes with it.
  Press(page, "b_PITB");
  Press(page, "b_PIT36L");
  Press(page, "b_PIT36");
  Press(page, "b_PITB36");
  settle();
  EXPECT_TRUE(count->isEnabled());
  EXPECT_TRUE(sameLine(count, page->Button(QStringLiteral("b_PITB36"))));
  w.hide();
}

TEST_F(NewReturnWizardTest, OnePITDServesTwoReturnsAndTransfersFollowTheirReturns) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  Press(w.Form_Podatnik, "b_PIT28DG");
  Press(w.Form_Podatnik, "b_PIT37");
  Press(w.Form_Podatnik, "b_PIT38");
  Press(w.Form_Podatnik, "b_PITD");
  Press(w.Form_Podatnik, "b_Prz");
  w.b_OK->click();
  // Rows 1, 6, 7; row 14 PIT/D to PIT-28 and PIT-37; transfers by rows 36
  // (PIT-37), 37 (PIT-28) and 39 (PIT-38), in the second print format.
  EXPECT_EQ(Entries(w.DocumentList()), (std::vector<TEntry>{{"P28_21", "P28_21", {}},
                                                            {"PIT37_25", "PIT37_25", {}},
                                                            {"PIT38_13", "PIT38_13", {}},
                                                            {"PITD", "PITD_27", {0, 1}},
                                                            {"USPW", "USP5_3", {1}},
                                                            {"USPW_28", "USP5_3", {0}},
                                                            {"USPW_38", "USP5_3", {2}}}));
}

TEST_F(NewReturnWizardTest, ARowNumberedByMainFormMakesOneFormPerCopyOfItsReturn) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  Press(w.Form_Podatnik, "b_PITCFC");
  SetCount(w.Form_Podatnik, "e_IlePITCFC", 2);
  Press(w.Form_Podatnik, "b_Prz");
  w.b_OK->click();
  // Row 11 twice; row 41 "USPW_CFC_M%N" once per PIT-CFC.
  EXPECT_EQ(Entries(w.DocumentList()), (std::vector<TEntry>{{"PCFC_2_Z1", "PCFC_2", {}},
                                                            {"PCFC_2_Z2", "PCFC_2", {}},
                                                            {"USPW_CFC_M1", "USP5_3", {0}},
                                                            {"USPW_CFC_M2", "USP5_3", {1}}}));
}

TEST_F(NewReturnWizardTest, JointlyTheSpousesOwnReturnsAreMainFormsWithTheirOwnReceipts) {
  Tform_New2018& w = Open();
  w.SetWspolne(true);
  // Without the joint return the spouse's further returns cannot be chosen.
  EXPECT_FALSE(w.Form_MalzonkowieR->Button(QStringLiteral("b_PIT38_m"))->isEnabled());
  EXPECT_TRUE(w.Form_MalzonkowieR->Button(QStringLiteral("b_ZAP3_m"))->isEnabled());
  Press(w.Form_MalzonkowieR, "b_PIT37_w");
  Press(w.Form_MalzonkowieR, "b_PIT38_m");
  Press(w.Form_MalzonkowieR, "b_UPOA_w");
  w.b_OK->click();
  // Rows 2 and 6 (main, though attached to the joint return); receipts by
  // rows 31 (joint return) and 33 (the spouse's PIT-38).
  EXPECT_EQ(Entries(w.DocumentList()), (std::vector<TEntry>{{"PIT37_25", "PIT37_25", {}},
                                                            {"PIT38_13_M", "PIT38_13", {}},
                                                            {"UPOA", "UPOA_4", {0}},
                                                            {"UPOA_P38_M", "UPOA_4", {1}}}));
}

TEST_F(NewReturnWizardTest, SeparatelyTheWifesFormsTakeHerAliases) {
  Tform_New2018& w = Open();
  w.SetMalzonkow(true);
  EXPECT_EQ(w.LinkControl().Count(), 132);
  Press(w.Form_MalzonkowieO, "b_PIT37_om");
  Press(w.Form_MalzonkowieO, "b_PITO36_om");
  SetCount(w.Form_MalzonkowieO, "e_IlePITO36_om", 2);
  // Housing deductions go on one return only.
  Press(w.Form_MalzonkowieO, "b_PIT37_op");
  Press(w.Form_MalzonkowieO, "b_PITD_op");
  Press(w.Form_MalzonkowieO, "b_PITD_om");
  EXPECT_FALSE(w.Form_MalzonkowieO->Button(QStringLiteral("b_PITD_op"))->isChecked());
  w.b_OK->click();
  // Husband's row 6, wife's w6, then 14/w14 (only the wife's PIT/D is
  // down) and w17 twice.
  EXPECT_EQ(Entries(w.DocumentList()), (std::vector<TEntry>{{"PIT37_25", "PIT37_25", {}},
                                                            {"PIT37_25_M", "PIT37_25", {}},
                                                            {"PITD_M", "PITD_27", {1}},
                                                            {"PITO_M_Z1", "PITO_23", {1}},
                                                            {"PITO_M_Z2", "PITO_23", {1}}}));
}

// --- the look of the pages -----------------------------------------------------------

qreal PointsUnderTheMouse(QLabel* label) {
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)));
  QCoreApplication::sendEvent(label, &enter);
  return label->font().pointSizeF();
}

qreal PointsAfterTheMouseLeft(QLabel* label) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(label, &leave);
  return label->font().pointSizeF();
}

QLabel* Label(TQuestionPage* page, const QString& name) {
  auto* label = page->findChild<QLabel*>(name);
  EXPECT_NE(label, nullptr) << name.toStdString();
  return label;
}

TEST_F(NewReturnWizardTest, TheStepsAndTheirNoteGrowByTwoPointsUnderTheMouse) {
  Tform_New2018& w = Open();
  w.SetMalzonkow(true);
  for (const char* suffix : {"_op", "_om"})
    for (const char* name : {"l_Krok1", "l_Krok2", "l_Krok3", "l_Uwaga"}) {
      QLabel* step = Label(w.Form_MalzonkowieO, QLatin1String(name) + QLatin1String(suffix));
      ASSERT_NE(step, nullptr);
      SCOPED_TRACE(step->objectName().toStdString());
      const qreal normal = step->font().pointSizeF();
      ASSERT_GT(normal, 0);
      EXPECT_EQ(PointsUnderTheMouse(step), normal + 2);
      EXPECT_EQ(PointsUnderTheMouse(step), normal + 2) << "a second entry grows it no further";
      EXPECT_EQ(PointsAfterTheMouseLeft(step), normal);
    }
  EXPECT_TRUE(w.Form_MalzonkowieO->findChild<QLabel*>(QStringLiteral("l_Krok1_op"))
                  ->text()
                  .startsWith(QStringLiteral("krok 1. ")));
}

TEST_F(NewReturnWizardTest, AnInformationNoteFollowsItsCountsAndGrowsOnlyWhileEnabled) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  QLabel* pito = Label(w.Form_Podatnik, QStringLiteral("ln_PITO"));
  QLabel* pitzg = Label(w.Form_Podatnik, QStringLiteral("ln_PITZG"));
  ASSERT_TRUE(pito && pitzg);
  for (QLabel* note : {pito, pitzg}) {
    EXPECT_EQ(note->font().pointSizeF(), 8);
    EXPECT_TRUE(note->font().italic());
    EXPECT_FALSE(note->isEnabled());
    EXPECT_EQ(PointsUnderTheMouse(note), 8) << "disabled, it keeps its size";
    PointsAfterTheMouseLeft(note);
  }
  // On the taxpayer's page the PIT/O note speaks of the PIT/O to PIT-36 or
  // PIT-37 only: the PIT/O to PIT-28 leaves it off.
  Press(w.Form_Podatnik, "b_PIT28N");
  Press(w.Form_Podatnik, "b_PITO28");
  EXPECT_TRUE(w.Form_Podatnik->CountField(QStringLiteral("e_IlePITO28"))->isEnabled());
  EXPECT_FALSE(pito->isEnabled());
  Press(w.Form_Podatnik, "b_PIT36");
  Press(w.Form_Podatnik, "b_PITO36");
  EXPECT_TRUE(pito->isEnabled());
  EXPECT_EQ(PointsUnderTheMouse(pito), 9);
  EXPECT_EQ(PointsAfterTheMouseLeft(pito), 8);
  EXPECT_FALSE(pitzg->isEnabled());
  Press(w.Form_Podatnik, "b_PITZG");
  EXPECT_TRUE(pitzg->isEnabled());
  // Releasing the return releases its annexes and turns the notes off.
  w.Form_Podatnik->Button(QStringLiteral("b_PIT36"))->click();
  EXPECT_FALSE(pito->isEnabled());
  EXPECT_FALSE(pitzg->isEnabled());

  // Elsewhere any PIT/O of the person counts, and each spouse filing
  // jointly has a PIT/ZG note of his own.
  w.SetMalzonkow(true);
  QLabel* husband = Label(w.Form_MalzonkowieO, QStringLiteral("ln_PITO_op"));
  ASSERT_NE(husband, nullptr);
  Press(w.Form_MalzonkowieO, "b_PIT28N_op");
  Press(w.Form_MalzonkowieO, "b_PITO28_op");
  EXPECT_TRUE(husband->isEnabled());
  EXPECT_FALSE(Label(w.Form_MalzonkowieO, QStringLiteral("ln_PITO_om"))->isEnabled());
  w.SetWspolne(true);
  QLabel* zg_p = Label(w.Form_MalzonkowieR, QStringLiteral("ln_PITZG_p"));
  QLabel* zg_m = Label(w.Form_MalzonkowieR, QStringLiteral("ln_PITZG_m"));
  ASSERT_TRUE(zg_p && zg_m);
  Press(w.Form_MalzonkowieR, "b_PIT36_w");
  Press(w.Form_MalzonkowieR, "b_PITZG_p");
  EXPECT_TRUE(zg_p->isEnabled());
  EXPECT_FALSE(zg_m->isEnabled());
}

TEST_F(NewReturnWizardTest, TheChosenTabOfTheSeparatePageIsFilledAndBold) {
  Tform_New2018& w = Open();
  w.SetMalzonkow(true);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTabWidget* tabs = w.Form_MalzonkowieO->PageControl;
  QTabBar* bar = tabs->tabBar();
  ASSERT_EQ(bar->count(), 3);
  const QColor white(Qt::white), green(0xF2, 0xFF, 0xBF);
  // A point of the tab right of its caption, inside its frame.
  const auto fill = [&](int index) {
    const QRect r = bar->tabRect(index);
    return QColor(bar->grab().toImage().pixel(r.right() - 5, r.center().y()));
  };
  // The caption leaves room for its bold form and the 15-pixel inset.
  QFont bold = bar->font();
  bold.setBold(true);
  for (int i = 0; i < 3; ++i)
    EXPECT_GE(bar->tabRect(i).width(), QFontMetrics(bold).horizontalAdvance(bar->tabText(i)) + 30);
  struct Case {
    int chosen;
    QColor colour;
  } cases[] = {{0, white}, {1, green}, {2, green}};
  for (const Case& c : cases) {
    tabs->setCurrentIndex(c.chosen);
    EXPECT_EQ(fill(c.chosen), c.colour) << c.chosen;
    for (int other = 0; other < 3; ++other)
      if (other != c.chosen) {
        EXPECT_NE(fill(other), white) << c.chosen << " " << other;
        EXPECT_NE(fill(other), green) << c.chosen << " " << other;
      }
  }
}

// What the description beside a button shows, markup taken off.
QString Shown(QLabel* label) {
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

TEST_F(NewReturnWizardTest, AReturnsDescriptionShowsItsArrowAndGoesWithAHiddenButton) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  QLabel* pit37 = Label(w.Form_Podatnik, QStringLiteral("l_PIT37"));
  ASSERT_NE(pit37, nullptr);
  // What the return is for, not its name again.
  EXPECT_EQ(Shown(pit37),
            QStringLiteral(
                "<- Dochody według skali bez działalności gospodarczej (np. praca, emerytura)"));
  QLabel* pit36l = Label(w.Form_Podatnik, QStringLiteral("l_PIT36L"));
  ASSERT_NE(pit36l, nullptr);
  EXPECT_EQ(Shown(pit36l), QStringLiteral("<- Podatek liniowy 19%"));
  for (const char* name : {"l_PIT36", "l_PIT28DG", "l_PIT38", "l_PIT39", "l_PIT16A", "l_PIT19A",
                           "l_PITCFC", "l_PITTP"}) {
    QLabel* label = Label(w.Form_Podatnik, QLatin1String(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_TRUE(Shown(label).startsWith(QStringLiteral("<- "))) << name;
    EXPECT_FALSE(Shown(label).contains(QStringLiteral("Zeznanie"))) << name;
    EXPECT_GT(Shown(label).size(), 12) << name;
  }
  QLabel* annex = Label(w.Form_Podatnik, QStringLiteral("l_PITO36"));
  ASSERT_NE(annex, nullptr);
  EXPECT_TRUE(Shown(annex).startsWith(QStringLiteral("- Załącznik do PIT-")))
      << Shown(annex).toStdString();
  // On the spouses' joint page the returns that wait for the joint PIT-36
  // or PIT-37 are still returns, each person's, not its annexes.
  w.SetWspolne(true);
  for (const char* name : {"l_PIT28N_p", "l_PIT28N_m", "l_PIT38_p", "l_PIT38_m", "l_PIT39_p",
                           "l_PIT39_m", "l_PITCFC_p", "l_PITCFC_m", "l_PITTP_p"}) {
    QLabel* label = Label(w.Form_MalzonkowieR, QLatin1String(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_TRUE(Shown(label).startsWith(QStringLiteral("<- "))) << name;
    EXPECT_FALSE(Shown(label).contains(QStringLiteral("Załącznik"))) << name;
  }
  QLabel* jointAnnex = Label(w.Form_MalzonkowieR, QStringLiteral("l_PITO_w"));
  ASSERT_NE(jointAnnex, nullptr);
  EXPECT_EQ(Shown(jointAnnex), QStringLiteral("- Załącznik do PIT-36, PIT-37"));
  w.SetPodatnika(true);
  struct Case {
    const char* kind;
    std::function<TQuestionPage*()> open;
    std::vector<const char*> shown, left_out;
  };
  const Case cases[] = {
      // The taxpayer's page offers the business PIT-28, the single
      // parent's the lump-sum-only one; the other goes with its
      // description and help.
      {"taxpayer",
       [&] {
         w.SetPodatnika(true);
         return w.Form_Podatnik;
       },
       {"l_PIT28DG", "h_PIT28DG"},
       {"l_PIT28N", "h_PIT28N"}},
      {"single parent",
       [&] {
         w.SetSamotne(true);
         return w.Form_Samotna;
       },
       {"l_PIT28N", "h_PIT28N", "l_PIT37"},
       {"l_PIT28DG", "h_PIT28DG", "l_PIT36L", "h_PIT36L"}},
      // Spouses filing separately have the lump-sum PIT-28 only.
      {"separately",
       [&] {
         w.SetMalzonkow(true);
         return w.Form_MalzonkowieO;
       },
       {"l_PIT28N_op", "h_PIT28N_op", "l_PIT28N_om"},
       {"l_PIT28DG_op", "h_PIT28DG_op", "l_PIT28DG_om"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TQuestionPage* page = c.open();
    ASSERT_NE(page, nullptr);
    for (const char* name : c.shown) {
      auto* control = page->findChild<QWidget*>(QLatin1String(name));
      ASSERT_NE(control, nullptr) << name;
      EXPECT_FALSE(control->isHidden()) << name;
    }
    for (const char* name : c.left_out) {
      auto* control = page->findChild<QWidget*>(QLatin1String(name));
      ASSERT_NE(control, nullptr) << name;
      EXPECT_TRUE(control->isHidden()) << name;
    }
  }
}

// The colour in the middle of a section header's icon.
QColor IconMiddle(const TQuestionPage::TSection& section) {
  const QImage icon = section.Header->icon().pixmap(12, 12).toImage();
  return icon.pixelColor(icon.width() / 2, icon.height() / 2);
}

TEST_F(NewReturnWizardTest, ASectionsIconTellsWhetherAnythingInItIsChosen) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  const std::vector<TQuestionPage::TSection>& sections = w.Form_Podatnik->Sections();
  ASSERT_GE(sections.size(), 2u);
  const TQuestionPage::TSection& deductions = sections[0];  // "&1. Odliczenia"
  ASSERT_TRUE(deductions.Header->text().startsWith(QStringLiteral("&1.")));
  const QColor nothing = IconMiddle(deductions);
  for (const auto& s : sections) {
    EXPECT_EQ(s.Header->property("ImageIndex").toInt(), 1);
    EXPECT_EQ(IconMiddle(s), nothing);
  }
  Press(w.Form_Podatnik, "b_PIT37");
  Press(w.Form_Podatnik, "b_PITO36");
  EXPECT_EQ(deductions.Header->property("ImageIndex").toInt(), 3);
  EXPECT_NE(IconMiddle(deductions), nothing);
  EXPECT_EQ(sections[1].Header->property("ImageIndex").toInt(), 1);
  EXPECT_EQ(IconMiddle(sections[1]), nothing);
  // The annex released with its return: nothing is chosen there again.
  w.Form_Podatnik->Button(QStringLiteral("b_PIT37"))->click();
  EXPECT_EQ(deductions.Header->property("ImageIndex").toInt(), 1);
  EXPECT_EQ(IconMiddle(deductions), nothing);
}

TEST_F(NewReturnWizardTest, TheCountsOfPITOAndPITBSayWhatOneCopyHolds) {
  Tform_New2018& w = Open();
  const QString pito = QStringLiteral(
      "Ilość PIT/O zależy od ilości darowizn i ilości dzieci. \r\nNa jednym PIT/O mieści się "
      "informacja o 2 darowiznach i 5 dzieci.");
  const QString pitb = QStringLiteral(
      "Na jednym PIT/B mieści się informacja o dwóch\r\ndziałalnościach gospodarczych i "
      "udziałach w trzech spółkach.");
  w.SetPodatnika(true);
  EXPECT_EQ(w.Form_Podatnik->CountField(QStringLiteral("e_IlePITO36"))->toolTip(), pito);
  EXPECT_EQ(w.Form_Podatnik->CountField(QStringLiteral("e_ILEPITB"))->toolTip(), pitb);
  EXPECT_EQ(w.Form_Podatnik->CountField(QStringLiteral("e_IlePITBR"))->toolTip(), QString());
  w.SetWspolne(true);
  for (const char* name : {"e_ILEPITB_p", "e_ILEPITB_m"})
    EXPECT_EQ(w.Form_MalzonkowieR->CountField(QLatin1String(name))->toolTip(), pitb) << name;
}

TEST_F(NewReturnWizardTest, TheHomePagesLabelsTurnBoldUnderTheMouse) {
  Tform_New2018& w = Open();
  for (const char* name :
       {"Label10", "Label11", "Label13", "Label14", "Label1", "Label9", "Label12", "Label16",
        "Label17", "Label18", "Label3", "Label22", "Label4"}) {
    auto* label = w.findChild<QLabel*>(QLatin1String(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_FALSE(label->font().bold()) << name;
    const qreal points = label->font().pointSizeF();
    PointsUnderTheMouse(label);
    EXPECT_TRUE(label->font().bold()) << name;
    PointsAfterTheMouseLeft(label);
    EXPECT_FALSE(label->font().bold()) << name;
    EXPECT_EQ(label->font().pointSizeF(), points) << name << ": only the weight changes";
  }
}

// The accounting-office program whose clients the picker lists is not
// there, so the picker is never offered, whichever tab comes and goes.
TEST_F(NewReturnWizardTest, TheAccountingOfficePickerStaysHidden) {
  Tform_New2018& w = Open();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_NE(w.p_LDQ, nullptr);
  EXPECT_EQ(w.PageControl1->currentWidget(), w.Tab_home);
  EXPECT_FALSE(w.p_LDQ->isVisible());
  w.SetPodatnika(true);
  w.PageControl1->setCurrentWidget(w.Tab_home);
  EXPECT_FALSE(w.p_LDQ->isVisible());
  EXPECT_TRUE(w.p_LDQ->isHidden());
}

// With the accounting-office program found, its picker shows on the home
// page, and only there.
TEST_F(NewReturnWizardTest, TheAccountingOfficePickerShowsWhenLedgoraIsFound) {
  const QString ledgora = dir_.path() + QStringLiteral(u"/Księgowość/");
  ASSERT_TRUE(QDir().mkpath(ledgora));
  QFile formul(ledgora + QStringLiteral("FORMUL.INI"));
  ASSERT_TRUE(formul.open(QIODevice::WriteOnly));
  formul.write("[Formularze]\r\n");
  formul.close();
  GetApliParams()->SetValues(QString::fromLatin1(kLDQFoldersSection),
                             QString::fromLatin1(kLDQDirKey), ledgora);
  ResetLDQFolders();
  Tform_New2018& w = Open();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_NE(w.p_LDQ, nullptr);
  EXPECT_TRUE(w.p_LDQ->inherits("app::TFrame_LDQDataSelect"));
  EXPECT_TRUE(w.p_LDQ->isVisible());
  w.SetPodatnika(true);
  EXPECT_FALSE(w.p_LDQ->isVisible());
  GetApliParams()->SetValues(QString::fromLatin1(kLDQFoldersSection),
                             QString::fromLatin1(kLDQDirKey), QString());
  ResetLDQFolders();
}

TEST_F(NewReturnWizardTest, ExclusiveButtonsGiveWayAndCountsKeepTheirLimits) {
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  TQuestionPage* page = w.Form_Podatnik;
  Press(page, "b_PIT37");
  Press(page, "b_PIT36");
  EXPECT_FALSE(page->Button(QStringLiteral("b_PIT37"))->isChecked());
  EXPECT_TRUE(page->Button(QStringLiteral("b_PIT36"))->isChecked());
  // The transfer and PIT-OP give way to each other; a PIT-OP goes with
  // a PIT-38, not with the PIT-36 (see below).
  Press(page, "b_PIT38");
  Press(page, "b_PITOP");
  EXPECT_FALSE(page->Button(QStringLiteral("b_PIT36"))->isChecked());
  Press(page, "b_Prz");
  EXPECT_FALSE(page->Button(QStringLiteral("b_PITOP"))->isChecked());
  EXPECT_TRUE(page->SymbolChoice(QStringLiteral("b_Prz"))->isEnabled());
  Press(page, "b_PIT36");
  // The count of a pressed annex takes input; one of a released one not.
  QSpinBox* count = page->CountField(QStringLiteral("e_IlePITO36"));
  EXPECT_FALSE(count->isEnabled());
  Press(page, "b_PITO36");
  EXPECT_TRUE(count->isEnabled());
  count->setValue(21);
  EXPECT_EQ(count->value(), 20);
}

TEST_F(NewReturnWizardTest, APITOPGoesWithNoPIT36OrPIT37OfItsPerson) {
  // The library refuses a PIT-OP beside the same person's PIT-36/PIT-37
  // (the joint return is both spouses'): the wizard offers neither pair.
  Tform_New2018& w = Open();
  w.SetPodatnika(true);
  TQuestionPage* page = w.Form_Podatnik;
  for (const char* ret : {"b_PIT37", "b_PIT36"}) {
    SCOPED_TRACE(ret);
    Press(page, ret);
    Press(page, "b_PITOP");
    EXPECT_TRUE(page->Button(QStringLiteral("b_PITOP"))->isChecked());
    EXPECT_FALSE(page->Button(QLatin1String(ret))->isChecked());
    Press(page, ret);
    EXPECT_FALSE(page->Button(QStringLiteral("b_PITOP"))->isChecked());
    Press(page, ret);
  }
  w.SetWspolne(true);
  TQuestionPage* joint = w.Form_MalzonkowieR;
  Press(joint, "b_PIT37_w");
  Press(joint, "b_PITOP_m");
  EXPECT_FALSE(joint->Button(QStringLiteral("b_PIT37_w"))->isChecked());
  Press(joint, "b_PITOP_p");
  Press(joint, "b_PIT36_w");
  EXPECT_FALSE(joint->Button(QStringLiteral("b_PITOP_p"))->isChecked());
  EXPECT_FALSE(joint->Button(QStringLiteral("b_PITOP_m"))->isChecked());
  w.b_OK->click();
  EXPECT_EQ(Entries(w.DocumentList()), (std::vector<TEntry>{{"PIT36_26", "PIT36_26", {}}}));
}

TEST_F(NewReturnWizardTest, TheJointPageNamesWhoseEachFormIs) {
  // Both spouses' further returns and annexes stand side by side: no two
  // buttons of the page read the same with the same description beside
  // them; a person's own form names the taxpayer or the spouse.
  Tform_New2018& w = Open();
  w.SetWspolne(true);
  TQuestionPage* joint = w.Form_MalzonkowieR;
  EXPECT_EQ(joint->Button(QStringLiteral("b_PIT38_p"))->text(),
            QStringLiteral("PIT 38 - podatnik"));
  EXPECT_EQ(joint->Button(QStringLiteral("b_PIT38_m"))->text(),
            QStringLiteral("PIT 38 - małżonek"));
  std::map<QString, QString> seen;
  for (QToolButton* b : joint->findChildren<QToolButton*>()) {
    if (!b->objectName().startsWith(QLatin1String("b_")) || b->isHidden()) continue;
    QLabel* label = Label(joint, QStringLiteral("l_") + b->objectName().mid(2));
    const QString shown = b->text() + u'|' + (label ? Shown(label) : QString());
    const auto [at, fresh] = seen.emplace(shown, b->objectName());
    EXPECT_TRUE(fresh) << b->text().toStdString() << ": " << at->second.toStdString() << " and "
                       << b->objectName().toStdString();
  }
  EXPECT_GT(seen.size(), 20u);
}

TEST_F(NewReturnWizardTest, OnTheSingleParentsPageOtherReturnsNeedTheScaleReturn) {
  Tform_New2018& w = Open();
  w.SetSamotne(true);
  EXPECT_EQ(w.LinkControl().Count(), 48);
  EXPECT_TRUE(w.Form_Samotna->Button(QStringLiteral("b_PIT36L"))->isHidden());
  EXPECT_FALSE(w.Form_Samotna->Button(QStringLiteral("b_PIT38"))->isEnabled());
  Press(w.Form_Samotna, "b_PIT37");
  Press(w.Form_Samotna, "b_PIT38");
  Press(w.Form_Samotna, "b_PIT37");  // released
  EXPECT_FALSE(w.Form_Samotna->Button(QStringLiteral("b_PIT38"))->isChecked());
  EXPECT_FALSE(w.Form_Samotna->Button(QStringLiteral("b_PIT38"))->isEnabled());
}

TEST_F(NewReturnWizardTest, AChangedSetShowsItsFormsOnTheButtons) {
  TDocumentList present;
  present.Add(QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"), {});
  for (int k = 1; k <= 3; ++k)
    present.Add(QStringLiteral("PITO_Z%1").arg(k), QStringLiteral("PITO_23"), {0});
  present.Add(QStringLiteral("USPW"), QStringLiteral("USP1_3"), {0});
  bool taxpayer = true, joint = false, widow = false, single = false, separately = false,
       separation = false;
  TZestawVaxoCalc* set = nullptr;
  Dialogs().AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Modyfikacja: Dołącz lub usuń załączniki!"));
    TQuestionPage* page = w.Form_Podatnik;
    EXPECT_TRUE(page->Button(QStringLiteral("b_PIT37"))->isChecked());
    EXPECT_TRUE(page->Button(QStringLiteral("b_PITO36"))->isChecked());
    EXPECT_EQ(page->CountField(QStringLiteral("e_IlePITO36"))->value(), 3);
    EXPECT_EQ(page->SymbolChoice(QStringLiteral("b_Prz"))->currentIndex(), 0);
    // PIT/O down to two copies, the transfer left out.
    page->CountField(QStringLiteral("e_IlePITO36"))->setValue(2);
    Press(page, "b_Prz");
    w.b_OK->click();
    return dialog.result();
  });
  ASSERT_TRUE(ShowNewReturnWizard(nullptr, nullptr, &present, true, taxpayer, joint, widow, single,
                                  separately, separation, nullptr, set));
  EXPECT_TRUE(taxpayer);
  EXPECT_EQ(Entries(present), (std::vector<TEntry>{{"PIT37_25", "PIT37_25", {}},
                                                   {"PITO_Z1", "PITO_23", {0}},
                                                   {"PITO_Z2", "PITO_23", {0}}}));
}

TEST_F(NewReturnWizardTest, TheSeparationStateEndsOnTheTaxpayersTab) {
  Tform_New2018& w = Open();
  w.SetSeparacja(true);
  ASSERT_GE(Dialogs().ShownBoxes().size(), 1u);
  EXPECT_EQ(Dialogs().ShownBoxes()[0].caption, QStringLiteral("Rozliczenia małżonków w separacji"));
  RunPosted(&w);
  EXPECT_TRUE(w.Podatnika());
  EXPECT_EQ(w.Form_MalzonkowieO, nullptr);
  EXPECT_NE(w.Form_Podatnik, nullptr);
}

TEST_F(NewReturnWizardTest, TheWidowsBoxIsRememberedWhileItsPageIsAway) {
  Tform_New2018& w = Open();
  w.SetWspolneWdow(true);
  EXPECT_TRUE(w.Wspolne());
  EXPECT_TRUE(w.WspolneWdow());
  w.SetPodatnika(true);
  EXPECT_FALSE(w.WspolneWdow());
  w.SetWspolne(true);
  EXPECT_TRUE(w.Form_MalzonkowieR->cb_6a->isChecked());
}

TEST_F(NewReturnWizardTest, FormHelpOpensThroughTheDocumentWindowOrWarns) {
  Tform_New2018& w = Open();
  QStringList pages;
  HelpServices().ShowDocumentHelp = [&](QWidget* parent, const QString&, const QString& page,
                                        const QString&, bool) {
    EXPECT_EQ(parent, &w);
    pages << page;
    return true;
  };
  ASSERT_FALSE(TFrame_FormulWindow::OpenWindows().empty());  // the fixture's window
  // A kind with neither a project nor a module: the warning.
  w.OpenHelpToDoc(QStringLiteral("XYZ_1"));
  EXPECT_TRUE(pages.isEmpty());
  ASSERT_EQ(Dialogs().ShownBoxes().size(), 1u);
  EXPECT_EQ(Dialogs().ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  // The PIT-37's project is read for its help; no second warning.
  w.OpenHelpToDoc(QStringLiteral("PIT37_25"));
  EXPECT_EQ(pages.size(), 1);
  EXPECT_EQ(Dialogs().ShownBoxes().size(), 1u);
  // With no document window open there is no help to ask for.
  pages.clear();
  frame.reset();
  ASSERT_TRUE(TFrame_FormulWindow::OpenWindows().empty());
  w.OpenHelpToDoc(QStringLiteral("PIT37_25"));
  EXPECT_TRUE(pages.isEmpty());
  EXPECT_EQ(Dialogs().ShownBoxes().size(), 1u);
  HelpServices().ShowDocumentHelp = {};
}

TEST(WizardLinkTables, TheBlocksHaveTheirSizes) {
  EXPECT_EQ(LinkRows(TWizardPageKind::kPodatnik, false).size(), 67u);
  EXPECT_EQ(LinkRows(TWizardPageKind::kSamotna, false).size(), 48u);
  EXPECT_EQ(LinkRows(TWizardPageKind::kMalzonkowieR, false).size(), 86u);
  EXPECT_EQ(LinkRows(TWizardPageKind::kMalzonkowieO, false).size(), 132u);
  EXPECT_EQ(LinkRows(TWizardPageKind::kMalzonkowieO, true).size(), 128u);
}

TEST_F(NewReturnWizardTest, ThePortalComesFromTheArchiveAndKeepsItsLinksInside) {
  Tform_New2018& without = Open();
  EXPECT_EQ(without.h_portal, nullptr);
  wizard.reset();

  const QByteArray image = tHTAFile::Build(
      {{QStringLiteral("index.html"), QByteArray("<p>Portal <a href=\"b.html\">b</a></p>")},
       {QStringLiteral("b.html"), QByteArray("<p>Strona B</p>")}});
  QBuffer stream;
  stream.setData(image);
  stream.open(QIODevice::ReadOnly);
  AddMemFile(QStringLiteral("portal.hta"), &stream);
  QStringList opened;
  SetLinkLauncher([&](const QString&, const QStringList& args) {
    opened << args;
    return true;
  });
  Tform_New2018& w = Open();
  ASSERT_NE(w.h_portal, nullptr);
  EXPECT_TRUE(w.h_portal->toPlainText().contains(QStringLiteral("Portal")));
  w.h_portal->LinkClicked(QStringLiteral("b.html"));
  EXPECT_TRUE(w.h_portal->toPlainText().contains(QStringLiteral("Strona B")));
  w.h_portal->LinkClicked(QStringLiteral("http://example.org/"));
  w.h_portal->LinkClicked(QStringLiteral("file:///etc/passwd"));
  EXPECT_EQ(opened, QStringList{QStringLiteral("http://example.org/")});
  // The other address is a page of the archive for the help window; the
  // archive has no such page, so nothing is read and the user is told.
  ASSERT_EQ(Dialogs().ShownBoxes().size(), 1u);
  EXPECT_EQ(Dialogs().ShownBoxes()[0].text, TextNotAvailableMessage());
  SetLinkLauncher(nullptr);
  DeleteMemFile(QStringLiteral("portal.hta"));
}

}  // namespace
}  // namespace app
