/*
 * Chooses owner, caption and flags for the program's message boxes and hands each to
 * DialogService().MessageBox, so a scripted service sees them too. MsgBox goes through
 * MsgBoxCaption and ShowMessageBoxEx, while AppMessageBox and ShowErrorBox call the service
 * themselves. The only state is the window set by SetLastActiveFormHandle, which AppMessageBox
 * falls back to.
 */
#include "app/framework/util/dialogs/message_boxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>

namespace app {
namespace {

// The QPointer turns null when its window is destroyed, so the fallback owner cannot dangle.
QPointer<QWidget>& LastActive() {
  static QPointer<QWidget> window;
  return window;
}

QWidget* ActiveWindow() {
  // With no QApplication there are no widgets to ask, and the box gets no owner.
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr
             ? QApplication::activeWindow()
             : nullptr;
}

}  // namespace

int ShowMessageBoxEx(const QString& text, const QString& caption, unsigned flags) {
  return DialogService().MessageBox(ActiveWindow(), text, caption, flags);
}

QString MsgBoxCaption(unsigned flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONINFORMATION:
      return QStringLiteral("Informacja");
    case MB_ICONERROR:
      return QStringLiteral("Błąd !");
    case MB_ICONWARNING:
    case MB_ICONQUESTION:
      return QStringLiteral("Uwaga !");
    default:
      return QString();
  }
}

int MsgBox(const QString& text, unsigned flags) {
  return ShowMessageBoxEx(text, MsgBoxCaption(flags), flags);
}

void InfoBox(const QString& text) {
  ShowMessageBoxEx(text, QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONINFORMATION);
}

int AppMessageBox(const QString& text, const QString& caption, unsigned flags) {
  QWidget* owner = ActiveWindow();
  if (owner == nullptr) owner = LastActive();
  return DialogService().MessageBox(owner, text, caption, flags);
}

void ShowErrorBox(const QString& text) {
  DialogService().MessageBox(nullptr, text, QStringLiteral("Uwaga!"), MB_OK | MB_ICONERROR);
}

QWidget* LastActiveFormHandle() { return LastActive(); }

void SetLastActiveFormHandle(QWidget* window) { LastActive() = window; }

}  // namespace app
