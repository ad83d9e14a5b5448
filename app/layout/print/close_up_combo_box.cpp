/*
 * Reports the closing of the list twice if focus allows, and leaves wheel turns to the parent
 * while the box lacks focus.
 */
#include "app/layout/print/close_up_combo_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

namespace app {

void TCloseUpComboBox::hidePopup() {
  QComboBox::hidePopup();
  if (!OnCloseUp) return;
  OnCloseUp();
  QTimer::singleShot(0, this, [self = QPointer<TCloseUpComboBox>(this)] {
    if (!self || !self->OnCloseUp) return;
    QWidget* focus = QApplication::focusWidget();
    // In an editable box the focus may be on its line edit.
    if (focus == self || (focus != nullptr && focus == self->lineEdit())) self->OnCloseUp();
  });
}

void TCloseUpComboBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace app
