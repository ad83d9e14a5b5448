#pragma once
// A small modal date picker opened directly under the control being
// edited: a month calendar, a date edit box under it, OK and Cancel.
#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>
#include <QPushButton>

#include "app/framework/windows/orvex_form.h"

namespace app {

// The month calendar; a double click below the month title confirms.
class TMonthCalendar : public QCalendarWidget {
  Q_OBJECT
 public:
  explicit TMonthCalendar(QWidget* parent = nullptr);

 signals:
  void DoubleClickedBelowTitle();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class TForm_Calendar : public TOrvexDialog {
  Q_OBJECT
 public:
  explicit TForm_Calendar(QWidget* AOwner = nullptr);

  // A null date shows today.
  void SetDate(const QDate& date);
  QDate GetDate() const { return e_DateEdit->date(); }

  TMonthCalendar* Calendar;
  QDateEdit* e_DateEdit;
  QPushButton* b_OK;
  QPushButton* b_Cancel;

 private:
  void CalendarClick();
  void e_DateEditChange();

  bool CalDatechange = false;
  bool EditDatechange = false;
};

// Shows the picker under `Control` starting at `Date` (today when null);
// true with the chosen date when confirmed. The picker is freed in every
// case.
bool ChooseDate(QWidget* Control, QDate& Date);

}  // namespace app
