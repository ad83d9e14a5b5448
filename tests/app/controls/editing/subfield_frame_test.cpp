// The sub-field frame: one editor per sub-field under the field, Tab from
// editor to editor and then on to the next field, "X" storing like leaving.
#include "app/controls/editing/subfield_frame.h"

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
  FakeField *main_, *amount_, *box_, *next_;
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
  EXPECT_EQ(manager_.EditField(), next_);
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
