#include "app/windows/main/mosaik_import_command.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "app/framework/util/dialog_service.h"
#include "app/modules/imports/import_mosaik.h"
#include "app/windows/document/dialogs/apli_params_dialog.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/run_import.h"

namespace app {

bool EnsureLedgoraDataFolder(QWidget* owner) {
  for (;;) {
    const QString dir = MosaikLedgoraDataDir();
    if (!dir.isEmpty() && QFileInfo(dir).isDir()) return true;
    if (DialogService().MessageBox(owner,
                                   QStringLiteral(u"Program nie odnalazł programu Ledgora.\n\n"
                                                  u"Czy chcesz samodzielnie wskazać folder z tym "
                                                  u"programem Ledgora ?"),
                                   QStringLiteral("Brak programu..."),
                                   MB_YESNO | MB_ICONQUESTION) != IDYES)
      return false;
    if (!ShowApliParams(QStringLiteral("TFrame_FoldersParams"), nullptr)) return false;
  }
}

void AddMosaikImportMenuItem(TForm_PITWindow& window) {
  QAction* importItem = window.FormulWindowFrame->MenuItem(QStringLiteral("Importuj"));
  if (importItem == nullptr || importItem->menu() == nullptr) return;
  QMenu* menu = importItem->menu();
  const QString caption = QString::fromUtf8(kImportMosaik);
  auto* item = new QAction(caption, menu);
  item->setObjectName(QStringLiteral("m_ImportMOSAIK"));
  QAction* before = nullptr;
  for (QAction* action : menu->actions())
    if (action->text() == QLatin1String("Ze schowka")) before = action;
  menu->insertAction(before, item);
  QObject::connect(item, &QAction::triggered, &window, [w = &window, caption] {
    if (!EnsureLedgoraDataFolder(w)) return;
    RunImport(*w, ImportDialogFactory(caption), caption);
  });
}

}  // namespace app
