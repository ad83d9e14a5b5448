/*
 * Sets the owners of windows, moves forms onto the screen, and reaches Qt properties by name and
 * application event filters by pointer. The owner functions end in SetWindowOwner, which reparents
 * the widget; the handle versions only cast first. The main form and the filter list are held as
 * guarded pointers, so a destroyed object reads as null instead of dangling.
 */
#include "app/framework/util/dialogs/window_routines.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QMetaProperty>
#include <QPointer>
#include <QScreen>

namespace app {
namespace {

QPointer<QWidget>& MainForm() {
  static QPointer<QWidget> form;
  return form;
}

QList<QPointer<QObject>>& Filters() {
  static QList<QPointer<QObject>> filters;
  return filters;
}

}  // namespace

QWidget* ApplicationMainForm() { return MainForm(); }
void SetApplicationMainForm(QWidget* form) { MainForm() = form; }

void AttachToMainForm(QWidget* window) {
  QWidget* main = ApplicationMainForm();
  if (main == nullptr || window == nullptr || window == main) return;
  if (window->parentWidget() != nullptr) return;
  SetWindowOwner(window, main);
}

void SetWindowOwner(QWidget* form, QWidget* owner) {
  if (form == nullptr) return;
  // A parent keeps a top-level window a window of its own, above its owner.
  const Qt::WindowFlags flags = form->windowFlags() | Qt::Window;
  // setParent hides the widget, so the visibility is read before it and a visible form is shown
  // again after it.
  const bool visible = form->isVisible();
  form->setParent(owner, flags);
  if (visible) form->show();
}

// The handle is the pointer itself, cast back without a check: it must belong to a living widget
// of this process. 0 gives null.
QWidget* WidgetFromHandle(quintptr handle) { return reinterpret_cast<QWidget*>(handle); }
quintptr HandleOfWidget(QWidget* widget) { return reinterpret_cast<quintptr>(widget); }

void SetWindowOwnerHandle(QWidget* control, quintptr ownerHandle) {
  if (control == nullptr) return;
  SetWindowOwner(control, WidgetFromHandle(ownerHandle));
}

void SetHandleOwner(quintptr handle, quintptr ownerHandle) {
  SetWindowOwner(WidgetFromHandle(handle), WidgetFromHandle(ownerHandle));
}

void FitFormToWorkArea(QWidget* form) {
  if (form == nullptr) return;
  QScreen* screen = form->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  QRect frame(form->mapToGlobal(QPoint(0, 0)), form->size());
  // The pos() of a window includes its frame, which is also what move() expects; mapToGlobal gives
  // the corner inside the frame.
  if (form->isWindow()) frame.moveTopLeft(form->pos());
  QPoint pos = frame.topLeft();
  // On an area 1920 wide starting at 0, a form 800 wide may start at 1920 - 400 = 1520 at most,
  // which leaves half of it visible.
  const int max_x = area.right() + 1 - frame.width() / 2;
  const int max_y = area.bottom() + 1 - frame.height() / 2;
  if (pos.x() > max_x) pos.setX(max_x);
  if (pos.y() > max_y) pos.setY(max_y);
  // The left and top limits come last, so they win when the form is so large that the half-visible
  // limit lies outside the area.
  if (pos.x() < area.left()) pos.setX(area.left());
  if (pos.y() < area.top()) pos.setY(area.top());
  if (pos == frame.topLeft()) return;
  if (form->isWindow() || form->parentWidget() == nullptr) {
    form->move(pos);
  } else {
    form->move(form->parentWidget()->mapFromGlobal(pos));
  }
}

void SetPropValueIfPublished(QObject* object, const char* name, const QVariant& value) {
  if (object == nullptr) return;
  const QMetaObject* meta = object->metaObject();
  const int index = meta->indexOfProperty(name);
  if (index < 0) return;
  meta->property(index).write(object, value);
}

void GetPropValueIfPublished(QObject* object, const char* name, QVariant& value) {
  if (object == nullptr) return;
  const QMetaObject* meta = object->metaObject();
  const int index = meta->indexOfProperty(name);
  if (index < 0) return;
  const QMetaProperty property = meta->property(index);
  QVariant read = property.read(object);
  // Enumerations read as their names.
  if (property.isEnumType()) {
    const QMetaEnum e = property.enumerator();
    // A flag value gives its names joined by "|"; a plain enumeration value without a name gives
    // an empty string.
    const QByteArray key = property.isFlagType() ? e.valueToKeys(read.toInt())
                                                 : QByteArray(e.valueToKey(read.toInt()));
    read = QString::fromLatin1(key);
  }
  value = read;
}

void AddAppMessageHandler(QObject* filter) {
  QCoreApplication* application = QCoreApplication::instance();
  if (filter == nullptr || application == nullptr) return;
  QList<QPointer<QObject>>& filters = Filters();
  // Filters destroyed without being removed read as null here and are dropped, so they do not pile
  // up.
  filters.removeAll(QPointer<QObject>());
  // Installing a filter again would move it ahead of the others in Qt's order; a registered one
  // keeps its place.
  for (const QPointer<QObject>& f : filters)
    if (f == filter) return;
  filters.append(filter);
  application->installEventFilter(filter);
}

void RemoveAppMessageHandler(QObject* filter) {
  QCoreApplication* application = QCoreApplication::instance();
  QList<QPointer<QObject>>& filters = Filters();
  const qsizetype removed = filters.removeAll(QPointer<QObject>(filter));
  if (removed > 0 && application != nullptr) application->removeEventFilter(filter);
}

}  // namespace app
