#pragma once
// Qt's file dialog writes the sizes and dates of its files in the system's
// language, whatever the program's own locale: under an English system a
// Polish user read "12/18/26 8:30 AM" and "2.71 KiB". The program's file
// dialogs show them in the program's (Polish) locale instead.
class QDialog;

namespace app {

// Gives a file dialog (any other dialog is left alone) the program's own
// dialog, not the desktop's, with its sizes and dates in the default
// locale. Called by the dialog service before a dialog is shown.
void PrepareProgramDialog(QDialog& dialog);

}  // namespace app
