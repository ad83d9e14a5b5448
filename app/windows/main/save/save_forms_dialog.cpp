/*
 * Asks for a file name and whether to save as a new file or rename, and lets the user change the
 * documents folder on the way. ShowSaveFormsDialog presets the dialog, runs it through the dialog
 * service and copies the answer out only when it was accepted. A folder change is written to the
 * settings at once, so it stays even if the dialog is then cancelled.
 */
#include "app/windows/main/save/save_forms_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/document/utils/form_folders.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"

namespace app {
namespace {

// The folder picker goes through the dialog service as every file dialog
// does (the program's own dialog, Polish sizes and dates); it opens in the
// returns' folder, made when it is not there yet rather than falling back
// to the program's working folder.
QString AskDocumentsFolder(QWidget* owner) {
  QFileDialog dialog(owner, QStringLiteral("Wybór foldera z plikami danych formularzy"),
                     ReadDocumentsDir(true));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  // A cancelled picker and an empty selection both give an empty string, which ChangeFolder takes
  // as no change.
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

TForm_ZapisFormularza::TForm_ZapisFormularza(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Form_ZapisFormularza"));
  setWindowTitle(QStringLiteral("Zapisz formularze"));
  auto* layout = new QVBoxLayout(this);
  auto* dirRow = new QHBoxLayout;
  l_Dir = new QLabel(this);
  l_Dir->setObjectName(QStringLiteral("l_Dir"));
  b_Zmien = new QPushButton(QStringLiteral("Zmień &folder"), this);
  b_Zmien->setObjectName(QStringLiteral("b_Zmien"));
  dirRow->addWidget(l_Dir, 1);
  dirRow->addWidget(b_Zmien);
  layout->addLayout(dirRow);
  e_Nazwa = new QLineEdit(this);
  e_Nazwa->setObjectName(QStringLiteral("e_Nazwa"));
  e_Nazwa->setToolTip(QStringLiteral("Nazwa pliku formularzy (bez rozszerzenia!)"));
  layout->addWidget(e_Nazwa);
  l_Zapisz = new QLabel(QStringLiteral("Zapisz:"), this);
  c_NewFile = new QRadioButton(QStringLiteral("Jako &nowy plik"), this);
  c_NewFile->setObjectName(QStringLiteral("c_NewFile"));
  c_RenameFile = new QRadioButton(QStringLiteral("Zmień nazwę &pliku"), this);
  c_RenameFile->setObjectName(QStringLiteral("c_RenameFile"));
  // Also serves when the choice is hidden: the rename button then stays unchecked and Rename comes
  // out false.
  c_NewFile->setChecked(true);
  layout->addWidget(l_Zapisz);
  layout->addWidget(c_NewFile);
  layout->addWidget(c_RenameFile);
  auto* buttons = new QHBoxLayout;
  b_OK2 = new QPushButton(QStringLiteral("Zapisz"), this);
  b_OK2->setObjectName(QStringLiteral("b_OK2"));
  b_OK2->setDefault(true);
  b_Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  b_Anuluj->setObjectName(QStringLiteral("b_Anuluj"));
  buttons->addStretch(1);
  buttons->addWidget(b_OK2);
  buttons->addWidget(b_Anuluj);
  layout->addLayout(buttons);
  // Leads to the override below, so the button, and Enter through it as the default button, pass
  // the name check.
  connect(b_OK2, &QPushButton::clicked, this, &TForm_ZapisFormularza::accept);
  connect(b_Anuluj, &QPushButton::clicked, this, &TForm_ZapisFormularza::reject);
  connect(b_Zmien, &QPushButton::clicked, this, &TForm_ZapisFormularza::ChangeFolder);
  ShowFolder();
}

// Changes visibility alone; the checked button stays as it was.
void TForm_ZapisFormularza::SetShowChoice(bool show) {
  l_Zapisz->setVisible(show);
  c_NewFile->setVisible(show);
  c_RenameFile->setVisible(show);
}

void TForm_ZapisFormularza::ShowFolder() { l_Dir->setText(ReadDocumentsDir(false)); }

// A blank name keeps the dialog open. An accepted dialog therefore has a name, and callers can
// read an empty Name as cancelled.
void TForm_ZapisFormularza::accept() {
  if (e_Nazwa->text().trimmed().isEmpty()) {
    DialogService().MessageBox(this, QStringLiteral("Nie wpisano nazwy dla formularzy"),
                               QStringLiteral("UWAGA !"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  QDialog::accept();
}

void TForm_ZapisFormularza::ChangeFolder() {
  const QString chosen = AskDocumentsFolder(this);
  if (chosen.isEmpty()) return;
  if (TApliParams* params = GetApliParams()) {
    QString folder = chosen;
    // The folder is stored with a closing slash: "D:/PIT" becomes "D:/PIT/", while "D:/" stays.
    if (!folder.endsWith(u'/')) folder += u'/';
    params->SetValues(QStringLiteral("UserFolders"), QStringLiteral("DocumentsDir_def"), folder);
  }
  // Comes after the setting is stored and before ShowFolder, which asks for the folder anew.
  ClearFormFolders();
  ShowFolder();
}

void ShowSaveFormsDialog(QWidget* owner, const QString& defaultName, bool& Rename, bool showChoice,
                         QString& Name) {
  TForm_ZapisFormularza dialog(owner != nullptr ? owner : QApplication::activeWindow());
  dialog.e_Nazwa->setText(defaultName);
  dialog.SetShowChoice(showChoice);
  // Both outputs are reset first, so a cancel gives the same result whatever the caller passed in.
  Rename = false;
  Name.clear();
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  // Taken as typed; accept trims just for its test, so blanks at the ends remain.
  Name = dialog.e_Nazwa->text();
  Rename = dialog.c_RenameFile->isChecked();
}

}  // namespace app
