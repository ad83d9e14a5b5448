// The sub-field frame: one editor per sub-field under the field, Tab from
// editor to editor and then on to the next field (Shift+Tab back to the
// previous one), Esc closing it, "X" storing like leaving, its context menu
// on its edit boxes and its modified mark looking into its controls.
#include "app/controls/editing/subfield_frame.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "support/controls_test_fixture.h"
#include "support/edited_form_fakes.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

class SubFieldFrameTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    prev_ = doc_.Add(Q("29"), dt_Text);
    main_ = doc_.Add(Q("30"), dt_Text);
    amount_ = doc_.Add(Q("30a"), dt_Currency);
    amount_->caption = Q("kwota");
    box_ = doc_.Add(Q("30b"), dt_Boolean);
    box_->caption = Q("tak");
    next_ = doc_.Add(Q("31"), dt_Text);
    for (FakeField* sub : {amount_, box_}) {
      sub->main = main_;
      main_->subs.push_back(sub);
    }
    PlaceInRow(view_, doc_);
    manager_.SetFormulData(&doc_);
    manager_.SetFormulScrollBox(&view_);
    manager_.OnBeforeOpenEditor = [](TFormulEditManager* m, TFieldPagePanel* panel,
                                     TEditedField* field, const QRect& r, QWidget*& control) {
      if (field->SubFieldCount() > 0) control = new TFrame_AutoField(panel->Widget(), field, r, m);
    };
    view_.widget->show();
    QApplication::setActiveWindow(view_.widget.get());
  }
  TFrame_AutoField* Frame() const {
    return manager_.Editor() != nullptr
               ? qobject_cast<TFrame_AutoField*>(manager_.Editor()->Control())
               : nullptr;
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }

  FakeDocument doc_;
  FakeView view_;
  QWidget owner_;
  TFormulEditManager manager_{&owner_};
  FakeField *prev_, *main_, *amount_, *box_, *next_;
};

TEST_F(SubFieldFrameTest, TabGoesThroughTheSubFieldsAndThenOn) {
  manager_.EditToField(Q("30"), QString(), true);
  QPointer<TFrame_AutoField> frame = Frame();
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(frame->l_Caption->text(), Q("Podpola do poz. 30"));
  EXPECT_EQ(frame->y(), view_.panel.rects[main_].bottom() + 1);  // just under the field
  QWidget* amount = frame->ControlOf(amount_);
  QWidget* box = frame->ControlOf(box_);
  ASSERT_NE(amount, nullptr);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(amount->objectName(), Q("S_30a"));
  EXPECT_EQ(Focus(), amount);
  TypeText(amount, Q("100+1"));
  QTest::keyClick(amount, Qt::Key_Tab);
  EXPECT_EQ(Focus(), box);
  EXPECT_EQ(frame->GetSubField(), box_);
  QTest::keyClick(box, Qt::Key_Space);
  QTest::keyClick(box, Qt::Key_Tab);
  // The Tab that left the frame comes again, to the manager.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(amount_->currency, 1010000);  // 100 + 1 = 101 zł
  EXPECT_EQ(amount_->formula, Q("100+1"));
  EXPECT_EQ(box_->value, Q("1"));
  EXPECT_EQ(manager_.EditField(), next_);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame.isNull());
}

TEST_F(SubFieldFrameTest, CloseButtonStoresLikeLeavingTheField) {
  int changes = 0;
  manager_.OnChangeValue = [&](TFormulEditManager*) { ++changes; };
  manager_.EditToField(Q("30"), QString(), true);
  TFrame_AutoField* frame = Frame();
  ASSERT_NE(frame, nullptr);
  TypeText(frame->ControlOf(amount_), Q("5"));
  frame->b_Close2->click();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(manager_.Editor(), nullptr);
  EXPECT_EQ(amount_->currency, 50000);  // 5 zł
  EXPECT_EQ(changes, 1);                // one notice for the whole frame
}

TEST_F(SubFieldFrameTest, ASubFieldOutsideTheTabChainComesLastAndIsSkipped) {
  amount_->no_tab = true;
  manager_.EditToField(Q("30"), QString(), true);
  TFrame_AutoField* frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_GT(frame->ControlOf(amount_)->y(), frame->ControlOf(box_)->y());
  frame->ControlOf(box_)->setFocus();
  QTest::keyClick(Focus(), Qt::Key_Tab);  // the amount below is no tab stop
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(manager_.EditField(), next_);
}

// While the frame edits, Tab is its own: the manager's Tabs is off, and
// given back when Tab or Shift+Tab leaves the frame for the next or the
// previous field.
TEST_F(SubFieldFrameTest, TabAndShiftTabLeaveTheFrameForTheNextAndPreviousField) {
  const struct {
    bool backwards;
    const FakeField* landing;
  } cases[] = {{false, next_}, {true, prev_}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.backwards ? "Shift+Tab" : "Tab");
    ASSERT_TRUE(manager_.Tabs);
    manager_.EditToField(Q("30"), QString(), true);
    QPointer<TFrame_AutoField> frame = Frame();
    ASSERT_FALSE(frame.isNull());
    EXPECT_FALSE(manager_.Tabs);
    QWidget* amount = frame->ControlOf(amount_);
    QWidget* box = frame->ControlOf(box_);
    const Qt::KeyboardModifiers shift = c.backwards ? Qt::ShiftModifier : Qt::NoModifier;
    QWidget* start = c.backwards ? box : amount;
    QWidget* edge = c.backwards ? amount : box;
    start->setFocus(Qt::MouseFocusReason);
    // Inside the frame Tab goes from box to box, and the manager stays out.
    QTest::keyClick(start, Qt::Key_Tab, shift);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Focus(), edge);
    EXPECT_EQ(manager_.Editor()->Control(), frame.data());
    EXPECT_FALSE(manager_.Tabs);
    QTest::keyClick(edge, Qt::Key_Tab, shift);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(manager_.EditField(), c.landing);
    EXPECT_TRUE(manager_.Tabs);
    ASSERT_TRUE(manager_.StopEdit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(manager_.Tabs);
  }
}

// "Dalej >" is a Tab from the last box, and so leaves the frame.
TEST_F(SubFieldFrameTest, TheNextButtonMovesOnToTheNextField) {
  manager_.EditToField(Q("30"), QString(), true);
  TFrame_AutoField* frame = Frame();
  ASSERT_NE(frame, nullptr);
  frame->b_Next->click();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(manager_.EditField(), next_);
  EXPECT_TRUE(manager_.Tabs);
}

TEST_F(SubFieldFrameTest, EscInsideTheFrameStoresAndClosesIt) {
  manager_.EditToField(Q("30"), QString(), true);
  QPointer<TFrame_AutoField> frame = Frame();
  ASSERT_FALSE(frame.isNull());
  QWidget* amount = frame->ControlOf(amount_);
  ASSERT_EQ(Focus(), amount);
  TypeText(amount, Q("7"));
  QTest::keyClick(amount, Qt::Key_Escape);
  // Handed to the frame's own window, where the manager takes it.
  EXPECT_EQ(manager_.Editor()->Control(), frame.data());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(manager_.Editor(), nullptr);
  EXPECT_EQ(amount_->currency, 70000);  // 7 zł
  EXPECT_EQ(Focus(), view_.widget.get());
  EXPECT_TRUE(manager_.Tabs);
}

// A Tab left behind by a frame closed before it came moves nothing.
TEST_F(SubFieldFrameTest, AFrameClosedBeforeItsTabCameTakesTheTabAlong) {
  manager_.EditToField(Q("30"), QString(), true);
  TFrame_AutoField* frame = Frame();
  ASSERT_NE(frame, nullptr);
  QWidget* box = frame->ControlOf(box_);
  box->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_TRUE(manager_.Tabs);  // given back on leaving
  ASSERT_TRUE(manager_.StopEdit());
  manager_.EditToField(Q("29"), QString(), true);
  ASSERT_NE(manager_.Editor(), nullptr);
  QWidget* editing = Focus();
  ASSERT_EQ(editing, manager_.Editor()->Control());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(manager_.EditField(), prev_);
  EXPECT_EQ(Focus(), editing);
}

TEST_F(SubFieldFrameTest, TheEditBoxesShowTheFramesContextMenu) {
  manager_.EditToField(Q("30"), QString(), true);
  TFrame_AutoField* frame = Frame();
  ASSERT_NE(frame, nullptr);
  auto* amount = qobject_cast<QLineEdit*>(frame->ControlOf(amount_));
  QWidget* box = frame->ControlOf(box_);
  ASSERT_TRUE(amount && box);
  // Without a menu of the frame the box keeps its own.
  EXPECT_EQ(amount->contextMenuPolicy(), Qt::DefaultContextMenu);
  QMenu menu;
  QAction* clear = menu.addAction(Q("Wyczyść"));
  QObject::connect(clear, &QAction::triggered, amount, &QLineEdit::clear);
  frame->SetPopupMenu(&menu);
  frame->UpdateControls();
  EXPECT_EQ(amount->contextMenuPolicy(), Qt::CustomContextMenu);
  EXPECT_EQ(box->contextMenuPolicy(), Qt::DefaultContextMenu);  // no edit box
  TypeText(amount, Q("12"));
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                            amount->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(amount, &request);
  EXPECT_TRUE(menu.isVisible());
  clear->trigger();
  menu.hide();
  EXPECT_EQ(amount->text(), QString());
  // The frame's menu taken away, the box has its own again.
  frame->SetPopupMenu(nullptr);
  frame->UpdateControls();
  EXPECT_EQ(amount->contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(SubFieldFrameTest, ModifiedLooksIntoTheControlsOfTheFrame) {
  manager_.EditToField(Q("30"), QString(), true);
  TFrame_AutoField* frame = Frame();
  ASSERT_NE(frame, nullptr);
  auto* amount = qobject_cast<QLineEdit*>(frame->ControlOf(amount_));
  ASSERT_NE(amount, nullptr);
  EXPECT_FALSE(frame->property("Modified").toBool());
  EXPECT_FALSE(manager_.Modified());
  // A change the frame has not been told of still counts.
  amount->setText(Q("3"));
  amount->setModified(true);
  EXPECT_TRUE(frame->property("Modified").toBool());
  EXPECT_TRUE(manager_.Modified());
  // Cleared, the frame clears its controls' marks too.
  frame->setProperty("Modified", false);
  EXPECT_FALSE(amount->isModified());
  EXPECT_FALSE(frame->property("Modified").toBool());
  frame->setProperty("Modified", true);
  EXPECT_TRUE(amount->isModified());
}

TEST(AddListTest, OneEntryPerFieldAndClass) {
  QWidget a, b;
  FakeDocument doc;
  FakeField* f = doc.Add(Q("1"), dt_Text);
  TAddList list;
  EXPECT_EQ(list.Add(&a, f, -1, Q("TEdit")), 0);
  EXPECT_EQ(list.Add(&b, f, -1, Q("TEdit")), 0);  // already there
  EXPECT_EQ(list.Add(&b, f, 0, Q("TLabel")), 0);  // inserted in front
  EXPECT_EQ(list.IndexOfControl(&a), 1);
  EXPECT_EQ(list.ControlByField(f, Q("TLabel")), &b);
  list.RemoveControl(&b);
  EXPECT_EQ(list.IndexOfField(f, Q("TLabel")), -1);
  EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace app::controls_test
