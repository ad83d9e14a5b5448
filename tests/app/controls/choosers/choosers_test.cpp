// The modal choosers: every one returns -1, none or false on cancel and
// frees its dialog whatever happens; the list chooser's search and tree.
#include <QPointer>
#include <QTest>

#include "app/controls/choosers/list_chooser.h"
#include "app/controls/choosers/main_data_chooser.h"
#include "app/controls/choosers/scale_chooser.h"
#include "support/controls_test_fixture.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

class ChoosersTest : public ControlsTest {
 protected:
  // Answers the next dialog with `result` after `act`, remembering it.
  template <typename Dialog, typename Act>
  void Play(int result, Act act) {
    dialogs_->AnswerDialog([this, result, act](QDialog& d) {
      shown_ = &d;
      act(dynamic_cast<Dialog&>(d));
      return result;
    });
  }
  QPointer<QDialog> shown_;
};

const QStringList kTowns = {Q("Kraków"), Q("Warszawa"), Q("Łódź")};

TEST_F(ChoosersTest, ListChooserCancelOkAndNothingSelected) {
  Play<TForm_UniversalListBox>(QDialog::Rejected, [](auto& d) { d.SetSelectIndex(1); });
  EXPECT_EQ(SelectFromList(Q("Miasto"), &kTowns), -1);
  EXPECT_TRUE(shown_.isNull());
  Play<TForm_UniversalListBox>(QDialog::Accepted, [](auto& d) { d.SetSelectIndex(2); });
  EXPECT_EQ(SelectFromList(Q("Miasto"), &kTowns), 2);
  EXPECT_TRUE(shown_.isNull());
  // "Wybierz" with nothing selected is a cancel.
  dialogs_->AnswerDialog([&](QDialog& d) {
    shown_ = &d;
    dynamic_cast<TForm_UniversalListBox&>(d).BitBtn1->click();
    return d.result();
  });
  EXPECT_EQ(SelectFromList(Q("Miasto"), &kTowns), -1);
  EXPECT_EQ(SelectFromList(Q("Miasto"), nullptr), -1);
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 3u);  // none for a missing list
  // With no answer scripted the dialog is cancelled.
  EXPECT_EQ(SelectFromList(Q("Miasto"), &kTowns), -1);
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 4u);
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
}

TEST_F(ChoosersTest, AFailureInsideTheDialogStillFreesIt) {
  dialogs_->AnswerDialog([&](QDialog& d) -> int {
    shown_ = &d;
    throw vaxo::Exception("przerwane");
  });
  EXPECT_THROW(SelectFromList(Q("Miasto"), &kTowns), vaxo::Exception);
  EXPECT_TRUE(shown_.isNull());
}

TEST_F(ChoosersTest, SelectStringPreselectsAndGivesTheText) {
  QString text = Q("  łódź ");
  int preselected = -2;
  Play<TForm_UniversalListBox>(QDialog::Accepted, [&](auto& d) { preselected = d.SelectIndex(); });
  EXPECT_EQ(SelectStringFromList(Q("Miasto"), &kTowns, text), 2);
  EXPECT_EQ(preselected, 2);
  EXPECT_EQ(text, Q("Łódź"));
  Play<TForm_UniversalListBox>(QDialog::Rejected, [](auto&) {});
  QString kept = Q("Kraków");
  EXPECT_EQ(SelectStringFromList(Q("Miasto"), &kTowns, kept), -1);
  EXPECT_EQ(kept, Q("Kraków"));
}

TEST_F(ChoosersTest, SelectFromListAtAControlPreselectsByIndex) {
  QWidget control;
  control.resize(100, 20);
  QString text;
  int preselected = -2;
  Play<TForm_UniversalListBox>(QDialog::Accepted, [&](auto& d) { preselected = d.SelectIndex(); });
  EXPECT_EQ(SelectFromListAt(&control, Q("Miasto"), kTowns, 1, text), 1);
  EXPECT_EQ(preselected, 1);
  EXPECT_EQ(text, Q("Warszawa"));
  EXPECT_TRUE(shown_.isNull());
}

TEST_F(ChoosersTest, SearchIgnoresCaseAndPunctuation) {
  EXPECT_EQ(SearchKey(Q("u.s. Kraków-Śródmieście")), Q("USKRAKÓW-ŚRÓDMIEŚCIE"));
  TForm_UniversalListBox box;
  const QStringList offices = {Q("US Kraków"), Q("U S Gdańsk"), Q("Urząd Miasta"), Q("us/Łódź")};
  box.SetStrings(&offices);
  EXPECT_FALSE(box.UseTreeView());
  box.e_Szukaj->setText(Q("u.s"));
  box.RebuildList();
  QStringList shown;
  for (int i = 0; i < box.ListBox->count(); ++i) shown.append(box.ListBox->item(i)->text());
  EXPECT_EQ(shown, QStringList({Q("US Kraków"), Q("U S Gdańsk"), Q("us/Łódź")}));
  box.e_Szukaj->clear();
  box.RebuildList();
  EXPECT_EQ(box.ListBox->count(), 4);
}

TEST_F(ChoosersTest, AnIndentedListIsATree) {
  const QStringList lines = {Q("Kraków"),           Q(" Podgórze"), Q(" Nowa Huta"),
                             Q("   Mistrzejowice"), Q("Łódź"),      Q(" Bałuty")};
  TForm_UniversalListBox box;
  box.SetStrings(&lines);
  ASSERT_TRUE(box.UseTreeView());
  ASSERT_EQ(box.TreeView->topLevelItemCount(), 2);
  QTreeWidgetItem* krakow = box.TreeView->topLevelItem(0);
  ASSERT_EQ(krakow->childCount(), 2);  // two siblings of one depth
  QTreeWidgetItem* huta = krakow->child(1);
  ASSERT_EQ(huta->childCount(), 1);
  QTreeWidgetItem* holder = huta->child(0);  // two levels deeper: one placeholder
  EXPECT_EQ(holder->text(0), Q("->"));
  EXPECT_EQ(holder->data(0, Qt::UserRole).toInt(), -1);
  EXPECT_EQ(holder->child(0)->text(0), Q("Mistrzejowice"));
  // Searching a second-level word shows its whole group and opens its parent.
  box.e_Szukaj->setText(Q("bałuty"));
  box.RebuildList();
  ASSERT_EQ(box.TreeView->topLevelItemCount(), 1);
  EXPECT_EQ(box.TreeView->topLevelItem(0)->text(0), Q("Łódź"));
  EXPECT_TRUE(box.TreeView->topLevelItem(0)->isExpanded());
  box.SetSelectString(Q("BAŁUTY"));
  EXPECT_EQ(box.SelectIndex(), 5);
}

TEST_F(ChoosersTest, ScaleChoosers) {
  double scale = 100;
  Play<TForm_Scale>(QDialog::Rejected, [](auto& d) { d.SetScale(150); });
  EXPECT_FALSE(ChooseScale(scale, nullptr));
  EXPECT_EQ(scale, 100);
  EXPECT_TRUE(shown_.isNull());
  double started = -1;
  Play<TForm_Scale>(QDialog::Accepted, [&](auto& d) {
    started = d.Scale();
    d.SetScale(150);
  });
  EXPECT_TRUE(ChooseScale(scale, nullptr));
  EXPECT_EQ(started, 100);
  EXPECT_EQ(scale, 150);
  QString caption;
  Play<TForm_Scale>(QDialog::Accepted, [&](auto& d) {
    caption = d.windowTitle();
    started = d.Scale();
    d.e_Scale->DoIncrement(-10);  // from 0: the minimum
  });
  EXPECT_TRUE(ChooseNewScale(scale, nullptr));
  EXPECT_EQ(caption, Q("Dodaj skalę"));
  EXPECT_EQ(started, 0);
  EXPECT_EQ(scale, 10);
  EXPECT_TRUE(shown_.isNull());
}

TEST_F(ChoosersTest, EnterInTheScaleBoxPressesOK) {
  TForm_Scale dialog;
  dialog.SetScale(100);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.e_Scale->setFocus();
  dialog.e_Scale->selectAll();
  QTest::keyClicks(dialog.e_Scale, Q("250"));
  QTest::keyClick(dialog.e_Scale, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.Scale(), 250);
}

class FakeAttachable : public TAttachableDocument {
 public:
  QString ProjectSymbol() const override { return symbol; }
  QString Caption() const override { return caption; }
  bool IsAliases() const override { return !aliases.isEmpty(); }
  bool IsProjectSymbol(const QString& s) const override {
    return IsAliases() && s.compare(accepts, Qt::CaseInsensitive) == 0;
  }
  QStringList GetAliases(const QString& s) const override {
    return IsProjectSymbol(s) ? aliases : QStringList();
  }
  QString AliasCaption(const QString& a) const override { return Q("załącznik ") + a; }
  bool HasSubDataByAlias(const QString& a) const override { return used.contains(a); }
  QString symbol, caption, accepts;
  QStringList aliases, used;
};

TEST_F(ChoosersTest, MainDataChooser) {
  QWidget window;
  FakeAttachable pit37;
  pit37.caption = Q("PIT-37");
  pit37.accepts = Q("PITO");
  pit37.aliases = {Q("O1"), Q("O2")};
  pit37.used = {Q("O1")};
  FakeAttachable annex;
  annex.symbol = Q("PITO");
  QString alias = Q("x");
  QStringList offered;
  Play<TForm_SelectMainData>(QDialog::Accepted, [&](auto& d) {
    for (int i = 0; i < d.AliasListBox->count(); ++i)
      offered.append(d.AliasListBox->item(i)->text());
  });
  // One candidate, one free alias: both preselected, "Dołącz" connects.
  EXPECT_EQ(SelectMainDataForSubData(&window, {&pit37}, {&annex}, alias), &pit37);
  EXPECT_EQ(alias, Q("O2"));
  EXPECT_EQ(offered, QStringList({Q("JUŻ ZAŁĄCZONY -> załącznik O1"), Q("załącznik O2")}));
  EXPECT_TRUE(shown_.isNull());
  Play<TForm_SelectMainData>(QDialog::Rejected, [](auto&) {});
  EXPECT_EQ(SelectMainDataForSubData(&window, {&pit37}, {&annex}, alias), nullptr);
  EXPECT_TRUE(alias.isEmpty());
  // No candidate: the information panel, and none.
  bool info = false;
  Play<TForm_SelectMainData>(QDialog::Accepted,
                             [&](auto& d) { info = d.PanelInfo1->isVisibleTo(&d); });
  FakeAttachable other;
  other.aliases = {Q("Z")};
  other.accepts = Q("PITZG");
  EXPECT_EQ(SelectMainDataForSubData(&window, {&other}, {&annex}, alias), nullptr);
  EXPECT_TRUE(info);
  EXPECT_EQ(SelectMainDataForSubData(nullptr, {&pit37}, {&annex}, alias), nullptr);
}

}  // namespace
}  // namespace app::controls_test
