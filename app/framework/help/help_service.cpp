#include "app/framework/help/help_service.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "app/framework/help/help_contexts.h"
#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_frame.h"
#include "app/framework/help/html_help_window.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/system/folders.h"
#include "shared/exception.h"

namespace app {

namespace {

std::unique_ptr<THelpService>& Current() {
  static std::unique_ptr<THelpService> service;
  return service;
}

}  // namespace

QString TextNotAvailableMessage() {
  return QStringLiteral(
      "W tej wersji programu tekst jest jeszcze niedostępny. \nSprawdź czy jest dostępna "
      "aktualizacja programu - menu \"Pomoc / Program w internecie / Aktualizuj program\".");
}

QString HelpContextPage(int context) { return QStringLiteral("kontekst%1.htm").arg(context); }

void TScreenHelpService::ShowContext(QWidget* owner, int context) {
  // Each context has its page among the program's texts; a context without
  // one falls back to the program's help file, and without that the user
  // learns that the help is still to come, as from the help menu.
  try {
    if (ShowPageOrRaise(owner, QString::fromLatin1(kHelpTextsArchive), HelpContextPage(context)))
      return;
  } catch (const vaxo::Exception&) {
    // No page of this context: the help file's topic below.
  }
  if (ShowHelpFile(true, owner, true)) return;
  DialogService().MessageBox(owner,
                             QStringLiteral("Pomoc do programu jest jeszcze niedostępna. Sprawdź "
                                            "czy jest nowsza wersja programu."),
                             QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
}

bool TScreenHelpService::ShowPageOrRaise(QWidget* owner, const QString& source,
                                         const QString& page) {
  if (source.endsWith(QStringLiteral(".hta"), Qt::CaseInsensitive)) {
    // An archive the program does not have shows no empty page.
    tHTAFile archive;
    if (!LoadHTAArchive(archive, source)) return false;
  }
  QString file = source;
  // A page file named without its folder may lie beside the program.
  if (!source.endsWith(QStringLiteral(".hta"), Qt::CaseInsensitive) &&
      !QFileInfo(source).isFile() && QFileInfo(GetAppDir() + source).isFile())
    file = GetAppDir() + source;
  return app::ShowHTMLHelp(owner, file, page) != nullptr;
}

void TScreenHelpService::ShowHTMLHelp(QWidget* owner, const QString& source, const QString& page) {
  try {
    if (ShowPageOrRaise(owner, source, page)) return;
  } catch (const vaxo::Exception&) {
    // A page the archive lacks is a text this version does not have.
  }
  DialogService().MessageBox(owner, TextNotAvailableMessage(), QStringLiteral("UWAGA !"),
                             MB_OK | MB_ICONINFORMATION);
}

bool TScreenHelpService::OpenHelpFile(const QUrl& file) {
  // Only a local file that exists is handed to the desktop.
  if (!file.isLocalFile() || !QFileInfo(file.toLocalFile()).isFile()) return false;
  return QDesktopServices::openUrl(file);
}

THelpService& HelpService() {
  if (Current() == nullptr) Current() = std::make_unique<TScreenHelpService>();
  return *Current();
}

std::unique_ptr<THelpService> SetHelpService(std::unique_ptr<THelpService> service) {
  std::unique_ptr<THelpService> previous = std::move(Current());
  Current() = std::move(service);
  return previous;
}

}  // namespace app
