/*
 * Loops until the folder that MosaikLedgoraDataDir names exists, asking the user on each failed
 * pass and opening the folder options after a Yes.
 */
#include "app/windows/main/mosaik_import_command.h"

#include <QFileInfo>

#include "app/framework/util/dialog_service.h"
#include "app/modules/imports/import_mosaik.h"
#include "app/windows/document/dialogs/apli_params_dialog.h"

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
    // A confirmed options page proves nothing about the folder, so the loop reads the path again
    // and may ask once more.
    if (!ShowApliParams(QStringLiteral("TFrame_FoldersParams"), nullptr)) return false;
  }
}

}  // namespace app
