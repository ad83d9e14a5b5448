#pragma once
// The program's message boxes with their Polish captions, shown through the
// dialog service.
#include <QString>
#include <QWidget>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

// The application's message box, owned by the active window.
int ShowMessageBoxEx(const QString& text, const QString& caption, unsigned flags);
// The caption follows the icon: information "Informacja", error "Błąd !",
// warning or question "Uwaga !", none empty.
int MsgBox(const QString& text, unsigned flags);
QString MsgBoxCaption(unsigned flags);
// The application title as caption, the information icon.
void InfoBox(const QString& text);
// Owned by the active window; else by the window that was active when the
// application lost the focus; else without owner.
int AppMessageBox(const QString& text, const QString& caption, unsigned flags);
// Without owner, caption "Uwaga!", error icon.
void ShowErrorBox(const QString& text);

// The window that was active when the application was deactivated; the
// main window sets it then and clears it when the application is activated.
QWidget* LastActiveFormHandle();
void SetLastActiveFormHandle(QWidget* window);

}  // namespace app
