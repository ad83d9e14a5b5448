#include "app/framework/help/help_service.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "app/framework/help/help_contexts.h"
#include "app/framework/help/html_help_window.h"
#include "app/framework/util/message_boxes.h"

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

void TScreenHelpService::ShowContext(QWidget* owner, int) {
  // The topics are those of the program's help file; without it the user
  // learns that the help is still to come, as from the help menu.
  if (ShowHelpFile(true, owner, true)) return;
  DialogService().MessageBox(owner,
                             QStringLiteral("Pomoc do programu jest jeszcze niedostępna. Sprawdź "
                                            "czy jest nowsza wersja programu."),
                             QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
}

void TScreenHelpService::ShowHTMLHelp(QWidget* owner, const QString& source, const QString& page) {
  if (ShowHelpPageInHelp(owner, source, page) != nullptr) return;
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
