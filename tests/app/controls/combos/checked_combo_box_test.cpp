// The checked combo box: the text of the checked entries in the order they
// were checked, its limit, quoting and the drop-down list.
#include "app/controls/combos/checked_combo_box.h"

#include <QCursor>
#include <QTest>

#include "support/controls_test_fixture.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

class CheckedComboBoxTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    box_.SetItems({Q("Dane"), Q("Ramki"), Q("Tło")});
    box_.OnChange = [this](TCheckedComboBox*) { ++changes_; };
  }
  TOrvexCheckedComboBox box_;
  int changes_ = 0;
};

TEST_F(CheckedComboBoxTest, TheTextFollowsTheOrderOfChecking) {
  box_.SetChecked(2, true);
  box_.SetChecked(0, true);
  EXPECT_EQ(box_.Text(), Q("Tło,Dane"));
  EXPECT_EQ(box_.CheckedCount(), 2);
  EXPECT_TRUE(box_.GetChecked(2));
  EXPECT_FALSE(box_.GetChecked(1));
  EXPECT_FALSE(box_.GetChecked(3));  // past the entries
  box_.SetChecked(7, true);          // nothing
  box_.SetChecked(0, true);          // already checked: no change
  EXPECT_EQ(changes_, 2);
  box_.SetChecked(1, true);
  box_.SetChecked(0, false);
  EXPECT_EQ(box_.Text(), Q("Tło,Ramki"));
  EXPECT_EQ(box_.CheckedCount(), 2);
}

TEST_F(CheckedComboBoxTest, RemovingTheMiddleEntryLeavesOneComma) {
  for (int i : {0, 1, 2}) box_.SetChecked(i, true);
  box_.SetChecked(1, false);
  EXPECT_EQ(box_.Text(), Q("Dane,Tło"));
  box_.SetChecked(2, false);
  box_.SetChecked(0, false);
  EXPECT_EQ(box_.Text(), QString());
  EXPECT_EQ(box_.CheckedCount(), 0);
}

TEST_F(CheckedComboBoxTest, ClickingACheckBoxInTheListChecksTheEntry) {
  box_.ListBox()->item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(box_.Text(), Q("Ramki"));
  EXPECT_EQ(box_.CheckedCount(), 1);
  EXPECT_EQ(changes_, 1);
}

TEST_F(CheckedComboBoxTest, QuotingOfTheText) {
  box_.SetChecked(0, true);
  box_.SetChecked(1, true);
  struct Case {
    TCHBQuoteStyle style;
    const char* text;
  };
  for (const Case c : {Case{qsNone, "Dane,Ramki"}, Case{qsSingle, "'Dane','Ramki'"},
                       Case{qsDouble, "\"Dane\",\"Ramki\""}}) {
    box_.SetQuoteStyle(c.style);
    EXPECT_EQ(box_.GetText(), Q(c.text));
  }
  box_.SetUnCheckedAll();
  EXPECT_EQ(box_.GetText(), QString());
}

TEST_F(CheckedComboBoxTest, CheckingOneByOneStopsBeforeTheLimitButAllAtOnceDoesNot) {
  QStringList items;
  // 30 entries of 49 characters: one by one, 25 fit (25 * 50 - 1 = 1249),
  // the 26th would make 1299 >= 1256.
  for (int i = 0; i < 30; ++i)
    items << QString(47, u'x') + QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
  box_.SetItems(items);
  for (int i = 0; i < 26; ++i) box_.SetChecked(i, true);
  EXPECT_EQ(box_.Text().size(), 1249);
  EXPECT_FALSE(box_.GetChecked(25));
  EXPECT_EQ(box_.CheckedCount(), 25);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Brak miejsca na więcej zaznaczeń."));
  box_.SetCheckedAll();
  EXPECT_EQ(box_.Text().size(), 30 * 50 - 1);
  EXPECT_EQ(box_.CheckedCount(), 30);
}

TEST_F(CheckedComboBoxTest, DropDownLinesOutsideSixToFiftyAreIgnored) {
  box_.SetDropDownLines(3);
  EXPECT_EQ(box_.DropDownLines(), 6);
  box_.SetDropDownLines(60);
  EXPECT_EQ(box_.DropDownLines(), 6);
  box_.SetDropDownLines(12);
  EXPECT_EQ(box_.DropDownLines(), 12);
}

TEST_F(CheckedComboBoxTest, TheClickThatClosesTheListDoesNotReopenIt) {
  QWidget window;
  window.resize(300, 200);
  auto* box = new TCheckedComboBox(&window);
  box->SetItems({Q("Dane")});
  box->move(10, 10);
  window.show();
  box->Button()->click();
  ASSERT_TRUE(box->IsDroppedDown());
  // The press on the button closes the pop-up first, then clicks it.
  QCursor::setPos(box->Button()->mapToGlobal(box->Button()->rect().center()));
  box->CloseUp();
  box->Button()->click();
  EXPECT_FALSE(box->IsDroppedDown());
  box->Button()->click();  // the next click opens it
  EXPECT_TRUE(box->IsDroppedDown());
  box->CloseUp();
}

TEST_F(CheckedComboBoxTest, TheKeysOfAComboBoxOpenTheList) {
  QWidget window;
  window.resize(300, 200);
  auto* box = new TCheckedComboBox(&window);
  box->SetItems({Q("Dane"), Q("Ramki")});
  box->move(10, 10);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool opens;
  } keys[] = {{Qt::Key_F4, Qt::NoModifier, true},    {Qt::Key_Down, Qt::AltModifier, true},
              {Qt::Key_Up, Qt::AltModifier, true},   {Qt::Key_Space, Qt::NoModifier, true},
              {Qt::Key_Down, Qt::NoModifier, false}, {Qt::Key_A, Qt::NoModifier, false},
              {Qt::Key_F4, Qt::AltModifier, false}};
  for (const auto& k : keys) {
    box->Edit()->setFocus();
    QTest::keyClick(box->Edit(), k.key, k.mods);
    EXPECT_EQ(box->IsDroppedDown(), k.opens) << k.key << " " << k.mods;
    box->CloseUp();
  }
  // Opened from the keyboard, the list takes the keys: Space checks the
  // current entry, Escape closes it.
  box->Edit()->setFocus();
  QTest::keyClick(box->Edit(), Qt::Key_F4);
  ASSERT_TRUE(box->IsDroppedDown());
  box->ListBox()->setCurrentRow(1);
  QTest::keyClick(box->ListBox(), Qt::Key_Space);
  EXPECT_EQ(box->Text(), Q("Ramki"));
  QTest::keyClick(box->ListBox(), Qt::Key_Escape);
  EXPECT_FALSE(box->IsDroppedDown());
}

TEST_F(CheckedComboBoxTest, ChangingTheEntriesEmptiesTheText) {
  box_.SetChecked(0, true);
  box_.SetItems({Q("A"), Q("B")});
  EXPECT_EQ(box_.Text(), QString());
  EXPECT_FALSE(box_.GetChecked(0));
  EXPECT_EQ(box_.ListBox()->count(), 2);
  box_.Clear();
  EXPECT_EQ(box_.ListBox()->count(), 0);
  EXPECT_TRUE(box_.Items().isEmpty());
}

TEST_F(CheckedComboBoxTest, TheProgramsVariantHasItsOwnPopupCaptions) {
  EXPECT_EQ(box_.CapSelectAll(), Q("&Zaznacz wszystko"));
  EXPECT_EQ(box_.CapDeSelectAll(), Q("&Usuń wszystkie zaznaczenia"));
  TCheckedComboBox plain;
  EXPECT_EQ(plain.CapSelectAll(), Q("Zaznacz wszystkie"));
  box_.Popup()->actions()[0]->trigger();
  EXPECT_EQ(box_.Text(), Q("Dane,Ramki,Tło"));
  box_.Popup()->actions()[1]->trigger();
  EXPECT_EQ(box_.Text(), QString());
}

}  // namespace
}  // namespace app::controls_test
