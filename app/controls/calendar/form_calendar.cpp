/*
 * Lets the user pick a date in a month calendar or type it in a box, each following the other. Two
 * flags stop a change in one from echoing back through the other's signal. The box holds the
 * result, so GetDate reads it there. ChooseDate builds the dialog, sets the start date, places it
 * by the control, runs it and hands the date back on OK.
 */
#include "app/controls/calendar/form_calendar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

TMonthCalendar::TMonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setFirstDayOfWeek(Qt::Monday);
  // Mouse events of the day grid go to the viewport of the inner table view, not to the calendar
  // widget, so the filter has to sit there.
  if (auto* view = findChild<QTableView*>()) view->viewport()->installEventFilter(this);
}

bool TMonthCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    // The title area of the month does not confirm.
    const int y = w != nullptr ? w->mapTo(this, mouse->position().toPoint()).y() : 0;
    // The position is first mapped from the grid to the whole calendar. At a height of 200, y must
    // be above 40 to confirm; an unknown source counts as 0 and does not.
    if (y > height() / 5) emit DoubleClickedBelowTitle();
  }
  // The base class filters events of its own child widgets too, so everything is passed on.
  return QCalendarWidget::eventFilter(watched, event);
}

TForm_Calendar::TForm_Calendar(QWidget* AOwner)
    : TOrvexDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Kalendarz"));
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  setFont(f);
  Calendar = new TMonthCalendar(this);
  e_DateEdit = new QDateEdit(this);
  e_DateEdit->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
  e_DateEdit->setFrame(false);
  b_OK = new QPushButton(QStringLiteral("OK"), this);
  b_OK->setDefault(true);
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 0, 8, 2);
  layout->addWidget(Calendar);
  auto* panel = new QHBoxLayout;
  panel->addWidget(e_DateEdit);
  panel->addStretch();
  panel->addWidget(b_OK);
  panel->addWidget(b_Cancel);
  layout->addLayout(panel);
  // Both signals are needed: clicking the day already selected does not change the selection, and
  // moving by keyboard makes no click.
  connect(Calendar, &QCalendarWidget::clicked, this, [this] { CalendarClick(); });
  connect(Calendar, &QCalendarWidget::selectionChanged, this, [this] { CalendarClick(); });
  connect(Calendar, &TMonthCalendar::DoubleClickedBelowTitle, b_OK, &QPushButton::click);
  connect(e_DateEdit, &QDateEdit::dateChanged, this, [this] { e_DateEditChange(); });
  connect(b_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(b_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  e_DateEdit->setFocus();
}

void TForm_Calendar::SetDate(const QDate& date) {
  Calendar->setSelectedDate(date.isValid() ? date : QDate::currentDate());
  // Set directly, because a calendar already on the wanted day sends no selectionChanged and the
  // box would keep its default date.
  e_DateEdit->setDate(Calendar->selectedDate());
}

void TForm_Calendar::CalendarClick() {
  if (EditDatechange) return;
  // setDate emits dateChanged at once; with the flag up, e_DateEditChange returns without touching
  // the calendar.
  CalDatechange = true;
  e_DateEdit->setDate(Calendar->selectedDate());
  CalDatechange = false;
}

void TForm_Calendar::e_DateEditChange() {
  if (CalDatechange) return;
  EditDatechange = true;
  Calendar->setSelectedDate(e_DateEdit->date());
  EditDatechange = false;
}

bool ChooseDate(QWidget* Control, QDate& Date) {
  if (Control == nullptr) return false;
  auto form = std::make_unique<TForm_Calendar>(Control->window());
  try {
    form->SetDate(Date);
  } catch (...) {
  }
  // The size must be settled before the placement below, which measures the form.
  form->adjustSize();
  QPoint at = Control->mapToGlobal(QPoint(0, Control->height()));
  const QScreen* screen =
      Control->screen() != nullptr ? Control->screen() : QApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1 << 15, 1 << 15);
  // QRect::bottom() is one less than the real edge, hence the + 1. On a screen 1080 high, a form
  // of 250 at y 900 would end at 1150, so under a control of 25 it moves to 625 and ends at the
  // control's top.
  if (area.bottom() + 1 < form->height() + at.y())
    at.setY(at.y() - Control->height() - form->height());
  if (area.right() + 1 < form->width() + at.x()) at.setX(area.right() + 1 - form->width());
  form->NoExpose = true;
  form->move(at);
  if (DialogService().ExecDialog(*form) != QDialog::Accepted) return false;
  Date = form->GetDate();
  return true;
}

}  // namespace app
