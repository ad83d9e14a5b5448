#include "app/framework/help/help_service.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "app/framework/util/message_boxes.h"

namespace app {

namespace {

std::unique_ptr<THelpService>& Current() {
  static std::unique_ptr<THelpService> service;
  return service;
}

}  // namespace

void TScreenHelpService::ShowContext(QWidget* owner, int context) {
  DialogService().MessageBox(owner, QStringLiteral("Temat pomocy nr %1.").arg(context),
                             QStringLiteral("Pomoc"), MB_OK | MB_ICONINFORMATION);
}

void TScreenHelpService::ShowHTMLHelp(QWidget* owner, const QString& source, const QString& page) {
  const QString topic = page.isEmpty() ? QFileInfo(source).fileName() : page;
  DialogService().MessageBox(owner, QStringLiteral("Strona pomocy: %1").arg(topic),
                             QStringLiteral("Pomoc"), MB_OK | MB_ICONINFORMATION);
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
