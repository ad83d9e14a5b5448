#include "app/document/utils/widget_routines.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace app {

unsigned ShiftStateToMouseKeys(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
  unsigned keys = 0;
  if (Modifiers & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (Modifiers & Qt::ControlModifier) keys |= MK_CONTROL;
  if (Buttons & Qt::LeftButton) keys |= MK_LBUTTON;
  if (Buttons & Qt::RightButton) keys |= MK_RBUTTON;
  if (Buttons & Qt::MiddleButton) keys |= MK_MBUTTON;
  return keys;
}

void ForwardMouseDown(QWidget* Source, QWidget* Target, Qt::MouseButton Button,
                      Qt::KeyboardModifiers Modifiers, int X, int Y) {
  if (!Source || !Target) return;
  const QPointF global = Source->mapToGlobal(QPointF(X, Y));
  const QPointF local = Target->mapFromGlobal(global);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Button, Qt::MouseButtons(Button),
                    Modifiers);
  QCoreApplication::sendEvent(Target, &press);
}

int ControlsWidth(const QWidget* Bar, const QList<const QWidget*>& Except) {
  if (!Bar) return 0;
  int width = 0;
  for (const QWidget* child : Bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisibleTo(Bar) && !Except.contains(child)) width += child->width();
  return width;
}

}  // namespace app
