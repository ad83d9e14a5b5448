/*
 * Builds the main window on TForm_FormWindow: the constructor sets title, size and placement
 * storage, then hooks the frame's save so that the catalogue follows it. LoadFormul opens a file
 * in that same frame.
 */
#include "app/windows/pit_window.h"

#include <QFileInfo>

#include "app/document/data/formul_data.h"
#include "app/document/utils/form_folders.h"
#include "app/framework/util/dialog_service.h"
#include "app/framework/util/message_boxes.h"
#include "app/framework/windows/form_placement.h"
#include "app/windows/catalogue/saved_returns_index.h"
#include "app/windows/document/formul_window.h"
#include "shared/exception.h"

namespace app {

QString ApplicationTitle() {
  return QStringLiteral("Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok");
}

TForm_PITWindow::TForm_PITWindow(QWidget* parent) : TForm_FormWindow(parent) {
  setWindowTitle(ApplicationTitle());
  resize(1024, 768);
  // Replaces the "FormWindow\" section set by the base constructor, so this window's place is kept
  // apart from that of plain document windows.
  FormStorage1->SetIniSection(QStringLiteral("MainForm\\"));
  FormStorage1->SetOptions(fpPosition);
  FormStorage1->Loaded();
  // Every saved return comes into the catalogue of the documents folder; a
  // copy written for a mail is none of the user's saved returns.
  FormulWindowFrame->OnAfterSave = [](TFrame_FormulWindow& frame) {
    TFormulData& own = frame.FormulData1();
    if (!own.GetClipboard(QStringLiteral("dowysylki")).toString().isEmpty()) return;
    const QString file = own.GetClipboard(QStringLiteral("DataFileName")).toString();
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    // The file is already on disk here, so a vaxo::Exception from the catalogue is shown and the
    // save stands.
    try {
      UpdateIndexEntry(GetDocumentsDir(false), file, CatalogueAppName(0));
    } catch (const vaxo::Exception& e) {
      ShowErrorBox(QString::fromStdString(e.what()));
    }
  };
}

void TForm_PITWindow::LoadFormul(const QString& AFileName) {
  if (!QFileInfo(AFileName).isFile()) {
    DialogService().MessageBox(this, QStringLiteral("Nie znaleziono pliku: %1!").arg(AFileName),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONWARNING);
    return;
  }
  FormulWindowFrame->OpenDoc(AFileName, false, nullptr, false, true, false, false);
  // The caption is built from the frame's "DataFileName" entry, so it is refreshed after OpenDoc,
  // not before.
  UpdateCaption();
}

}  // namespace app
