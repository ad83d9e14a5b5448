// Sending the set ("Wyślij >>": a mail with the document file or with the
// forms as PDF, from the menu and from the drop-down of its tool button)
// and the exchange files of whole sets of forms with other programs
// ("Do Formularzy Orvex", "Z Formularzy Orvex").
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>
#include <QToolButton>

#include "app/controls/toolbars/control_bar.h"
#include "app/document/data/formul_data.h"
#include "app/document/utils/form_folders.h"
#include "app/framework/ini/form_set_exchange.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/code_page.h"
#include "app/windows/document/formul_window.h"

namespace app {

namespace {

const QString kExchangeFilter = QStringLiteral("(*.PIT *.pit);;Wszystkie pliki (*)");

// The exchange text is a text file of the program's code page.
bool WriteExchangeFile(const QString& path, const QStringList& lines) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QString text = lines.join(QStringLiteral("\r\n"));
  if (!lines.isEmpty()) text += QStringLiteral("\r\n");
  const QByteArray bytes = StringToAnsi(text);
  if (file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

}  // namespace

void TFrame_FormulWindow::BuildSendMenu(QMenu* file) {
  auto* send = new QMenu(QStringLiteral("Wyślij >>"), file);
  file->addMenu(send);
  send->menuAction()->setObjectName(QStringLiteral("Wyślij >>"));
  FMenuItems.push_back(send->menuAction());
  AddItem(send, QStringLiteral("e-mail z plikiem danych"),
          &TFrame_FormulWindow::m_mailWithDataClick);
  AddItem(send, QStringLiteral("e-mail z PDF"), &TFrame_FormulWindow::m_mailPDFClick);
  // The tool button drops down the same items and follows the menu's
  // state.
  auto* buttons = ControlBar->findChild<TOrvexToolBar*>(QStringLiteral("Przyciski"));
  if (buttons == nullptr) return;
  btn_Send = new QToolButton(buttons);
  btn_Send->setObjectName(QStringLiteral("btn_Send"));
  btn_Send->setDefaultAction(send->menuAction());
  btn_Send->setPopupMode(QToolButton::InstantPopup);
  buttons->addWidget(btn_Send);
}

void TFrame_FormulWindow::BuildExchangeFileItems(QMenu* exportMenu, QMenu* importMenu) {
  AddItem(exportMenu, QStringLiteral("Do Formularzy Orvex"),
          &TFrame_FormulWindow::menu_ExportOrvexClick);
  AddItem(importMenu, QStringLiteral("Z Formularzy Orvex"),
          &TFrame_FormulWindow::menu_ImportOrvexClick);
}

void TFrame_FormulWindow::menu_ExportOrvexClick() {
  if (FormulData0 == nullptr || !StopEdit()) return;
  QFileDialog dialog(this, QStringLiteral("Export do formularzy Orvex"), GetDocumentsDir(true),
                     QStringLiteral("Plik dla Formularzy Orvex ") + kExchangeFilter);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("PIT"));
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return;
  const QString path = files.first();
  // An attachment is exported with its set: from its first main form.
  TFormulData* start = FormulData0;
  if (start->MainDataCount() > 0 && start->MainData(0) != nullptr) start = start->MainData(0);
  QStringList lines;
  if (ExportZestawyStd(start, &lines, true, true) != 1 || !WriteExchangeFile(path, lines)) {
    DialogService().MessageBox(this, QStringLiteral("Nie można zapisać pliku \"%1\".").arg(path),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONERROR);
    return;
  }
  DialogService().MessageBox(this, QStringLiteral("Eksport do: \"%1\" został wykonany!").arg(path),
                             QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
}

void TFrame_FormulWindow::menu_ImportOrvexClick() {
  if (!StopEdit() || SaveQuery() == IDCANCEL) return;
  QFileDialog dialog(this, QStringLiteral("Import formularzy z Formularzy Orvex."),
                     GetDocumentsDir(true),
                     QStringLiteral("Plik eksportowy programu Vaxo'XXXX ") + kExchangeFilter);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return;
  const QString path = files.first();
  QFile file(path);
  QStringList lines;
  if (file.open(QIODevice::ReadOnly)) lines = DecodeTextLines(file.readAll());
  const int result = ImportFormulsStd(lines, true, false);
  if (result == 0 || result == -1)
    DialogService().MessageBox(
        this, QStringLiteral("Plik %1 ma nieznany format lub jest uszkodzony").arg(path),
        QStringLiteral("UWAGA!"), MB_OK | MB_ICONWARNING);
  DialogService().MessageBox(this, QStringLiteral("Import został zakończony!"),
                             QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
}

int TFrame_FormulWindow::ImportFormulsStd(const QStringList& Lines, bool UserInterface,
                                          bool Calculate) {
  QStringList text;
  const int result = ImportZestawyStd(&Lines, &text, true, true);
  // A text the converter does not know would load as an empty set: the
  // open set stays instead.
  if (result == 1) LoadData(QString(), false, &text, false, UserInterface, Calculate, false);
  return result;
}

}  // namespace app
