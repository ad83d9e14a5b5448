// The recently opened files at the end of the "&Plik" menu: a file chosen
// there opens as the window's set, and "Więcej ..." offers the whole list.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <vector>

#include "app/controls/menus/menu_history.h"
#include "app/document/utils/form_folders.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/text_routines.h"
#include "app/windows/document/formul_window.h"

namespace app {

namespace {

// An entry names its file, or a caption "=" the file.
QString FileOfEntry(const QString& entry) {
  if (!entry.contains(u'=') || QFileInfo::exists(entry)) return entry;
  return GetValuePart(entry);
}

}  // namespace

void TFrame_FormulWindow::BuildRecentFiles(QMenu* file) {
  FMenuHistory = std::make_unique<TMenuHistory>();
  FMenuHistory->setObjectName(QStringLiteral("MenuHistory1"));
  FMenuHistory->SetApliParams(GetApliParams());
  FMenuHistory->SetMenu(file);
  // "Koniec" and its separator stay the menu's last items.
  const QList<QAction*> items = file->actions();
  QAction* exitItem = MenuItem(QStringLiteral("Koniec"));
  const qsizetype at = items.indexOf(exitItem);
  if (exitItem != nullptr && at > 0 && items[at - 1]->isSeparator()) {
    QAction* separator = items[at - 1];
    file->removeAction(separator);
    file->removeAction(exitItem);
    file->addAction(separator);
    file->addAction(exitItem);
  }
  FMenuHistory->OnHistClick = [this](QAction*, const QString& entry) { OpenHistoryFile(entry); };
  FMenuHistory->OnAllHistClick = [this](QAction*) { OpenAllHistory(); };
  connect(file, &QMenu::aboutToShow, this, [this] { UpdateMenu_Files(); });
}

void TFrame_FormulWindow::UpdateMenu_Files() {
  const QString documents = GetDocumentsDir(false);
  const QString definitions = GetDefinitionsDir(false);
  if (FMenuHistory->DefaultPathCount() < 2) {
    FMenuHistory->AddDefaultPath(documents);
    FMenuHistory->AddDefaultPath(definitions);
  } else {
    FMenuHistory->SetDefaultPath(0, documents);
    FMenuHistory->SetDefaultPath(1, definitions);
  }
  FMenuHistory->Update();
}

void TFrame_FormulWindow::OpenHistoryFile(const QString& Entry) {
  const QString file = FileOfEntry(Entry);
  if (file.isEmpty()) return;
  OpenDoc(file, false, nullptr, true, true, false, false);
}

void TFrame_FormulWindow::OpenAllHistory() {
  if (!StopEdit()) return;
  const bool wasModified = Modified();
  const int answer = SaveQuery();
  if (answer == IDCANCEL) return;
  const std::vector<TFormulData*> before = Formuls();
  QString entry;
  bool loaded = false;
  if (FMenuHistory->OpenAllHistory(entry) && !FileOfEntry(entry).isEmpty())
    loaded = OpenDoc(FileOfEntry(entry), true, nullptr, true, true, false, false);
  // Changes the user let go stay marked while nothing replaced them.
  if (!loaded && wasModified && answer == IDNO && Formuls() == before) FModified = true;
}

}  // namespace app
