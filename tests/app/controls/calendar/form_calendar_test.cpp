// The calendar: a date chosen in the picker, written into a date field in
// the field's picture or into a text field in the document's picture.
#include "app/controls/calendar/form_calendar.h"

#include <QPointer>
#include <QTest>

#include "app/controls/editing/field_dates.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "support/controls_test_fixture.h"
#include "support/edited_form_fakes.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

class CalendarTest : public ControlsTest {};

TEST_F(CalendarTest, ChooseDateGivesTheDateOnOkAndFreesThePicker) {
  QWidget control;
  // A QPointer turns null when its object is deleted, which is how the tests see that the picker
  // was freed.
  QPointer<QDialog> shown;
  QDate start_shown;
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& picker = dynamic_cast<TForm_Calendar&>(d);
    shown = &picker;
    // Read inside the callback, because the picker no longer exists once ChooseDate returns.
    start_shown = picker.GetDate();
    picker.Calendar->setSelectedDate(QDate(2018, 3, 15));  // a click in the month
    return int(QDialog::Accepted);
  });
  QDate date(2018, 1, 2);
  EXPECT_TRUE(ChooseDate(&control, date));
  EXPECT_EQ(start_shown, QDate(2018, 1, 2));
  EXPECT_EQ(date, QDate(2018, 3, 15));
  EXPECT_TRUE(shown.isNull());
  EXPECT_EQ(dialogs_->ShownDialogs(), std::vector<QString>{Q("Kalendarz")});
}

TEST_F(CalendarTest, CancelKeepsTheDateAndAFailureStillFreesThePicker) {
  QWidget control;
  QPointer<QDialog> shown;
  dialogs_->AnswerDialog([&](QDialog& d) {
    shown = &d;
    return int(QDialog::Rejected);
  });
  QDate date;
  EXPECT_FALSE(ChooseDate(&control, date));
  // The date was invalid before the call, so cancelling must leave it that way.
  EXPECT_FALSE(date.isValid());
  EXPECT_TRUE(shown.isNull());
  // The return type is spelled out because a body that only throws would be deduced as void.
  dialogs_->AnswerDialog([&](QDialog& d) -> int {
    shown = &d;
    throw std::runtime_error("przerwane");
  });
  EXPECT_THROW(ChooseDate(&control, date), std::runtime_error);
  EXPECT_TRUE(shown.isNull());
  EXPECT_FALSE(ChooseDate(nullptr, date));
}

TEST_F(CalendarTest, DateZeroOpensOnTodayAndTheTwoControlsFollowEachOther) {
  TForm_Calendar picker;
  // An invalid QDate plays the part of date zero.
  picker.SetDate(QDate());
  EXPECT_EQ(picker.GetDate(), QDate::currentDate());
  // Checked in both directions: the edit box moves the month view, then the month view changes the
  // date that GetDate answers.
  picker.e_DateEdit->setDate(QDate(2018, 12, 31));
  EXPECT_EQ(picker.Calendar->selectedDate(), QDate(2018, 12, 31));
  picker.Calendar->setSelectedDate(QDate(2018, 6, 1));
  EXPECT_EQ(picker.GetDate(), QDate(2018, 6, 1));
}

TEST(FieldDatesTest, PicturesOfTheFields) {
  const QDate d(2018, 3, 5);
  EXPECT_EQ(FormatFieldDate(d, Q("yyyy-mm-dd"), u'-'), Q("2018-03-05"));
  EXPECT_EQ(FormatFieldDate(d, Q("dd-mm-yyyy"), u'-'), Q("05-03-2018"));
  // The slash gives way to the separator passed in, and single d and m drop the leading zero, so 5
  // March 2018 becomes 5.3.18.
  EXPECT_EQ(FormatFieldDate(d, Q("d/m/yy"), u'.'), Q("5.3.18"));
  // An empty picture falls back on day, month and four-digit year; an invalid date gives an empty
  // text.
  EXPECT_EQ(FormatFieldDate(d, QString(), u'-'), Q("05-03-2018"));
  EXPECT_EQ(FormatFieldDate(QDate(), Q("yyyy"), u'-'), QString());
}

// Opens a field of a fake document in the editor, with a prepared answer for the calendar. The
// manager is declared last and so destroyed first, before the document, view and owner it points
// to.
class CalendarEditTest : public ControlsTest {
 protected:
  void Open(FakeField* f) {
    PlaceInRow(view_, doc_);
    manager_.SetFormulData(&doc_);
    manager_.SetFormulScrollBox(&view_);
    view_.widget->show();
    QApplication::setActiveWindow(view_.widget.get());
    manager_.EditToField(f->Symbol(), QString(), true);
    ASSERT_EQ(manager_.EditField(), f);
  }
  void Answer(const QDate& date) {
    // The date is captured by value because the callback runs after Answer has returned.
    dialogs_->AnswerDialog([date](QDialog& d) {
      dynamic_cast<TForm_Calendar&>(d).SetDate(date);
      return int(QDialog::Accepted);
    });
  }
  FakeDocument doc_;
  FakeView view_;
  QWidget owner_;
  TFormulEditManager manager_{&owner_};
};

TEST_F(CalendarEditTest, CtrlDWritesTheDateInTheFieldsPicture) {
  FakeField* f = doc_.Add(Q("4"), dt_Date);
  f->date_format = Q("yyyy-mm-dd");
  Open(f);
  Answer(QDate(2018, 3, 15));
  QTest::keyClick(manager_.Editor()->memo(), Qt::Key_D, Qt::ControlModifier);
  // A date field receives the value at once, without leaving the field; the text field in the next
  // test does not.
  EXPECT_EQ(f->value, Q("2018-03-15"));
  EXPECT_EQ(f->formula, Q("2018-03-15"));
  EXPECT_EQ(manager_.Editor()->memo()->toPlainText(), Q("2018-03-15"));
  EXPECT_TRUE(manager_.Editor()->Modified());
}

TEST_F(CalendarEditTest, ATextFieldTakesTheDocumentsPictureInTheEditor) {
  FakeField* f = doc_.Add(Q("5"), dt_Text);
  Open(f);
  Answer(QDate(2019, 4, 30));
  manager_.ToolBarClick(nullptr, 3, f);
  // This field sets no date picture of its own, so the day comes first, as in the document's
  // picture.
  EXPECT_EQ(manager_.Editor()->Text(), Q("30-04-2019"));
  EXPECT_TRUE(manager_.Editor()->Modified());
  EXPECT_TRUE(f->value.isEmpty());  // stored when the field is left
  EXPECT_TRUE(manager_.StopEdit());
  EXPECT_EQ(f->value, Q("30-04-2019"));
}

TEST_F(CalendarEditTest, AmountsHaveNoCalendar) {
  FakeField* f = doc_.Add(Q("6"), dt_Currency);
  Open(f);
  // No answer is prepared, since an amount field must not open a dialog at all.
  manager_.CalendarExec(manager_.Editor(), nullptr);
  EXPECT_TRUE(dialogs_->ShownDialogs().empty());
}

}  // namespace
}  // namespace app::controls_test
