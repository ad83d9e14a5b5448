// Fuzzing of what the program makes of the update server's version list
// before anything is fetched: the input, cut at a byte 0x01, is the list's
// text and the stored internet settings. The page of newer versions is made
// of the list, and the download of the newest version's setup file is
// prepared as the setup link does: it is refused with a reason, or it names
// a file on the update server with its SHA-256 and a place for it in a
// private folder of its own. Nothing is fetched and no program started.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "app/net/keyring/secret_store.h"
#include "app/net/net_config.h"
#include "app/net/update_download.h"
#include "app/net/version_list.h"
#include "app/windows/document/formul_window_update.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    // A password in the settings goes to this process's store, never to
    // the user's keyring.
    app::SetSecretStore(std::make_unique<app::TSessionSecretStore>());
    app::SetUpdateServerUrlOverride(QUrl(QStringLiteral("https://aktualizacje.example/")));
    return true;
  }();
  static_cast<void>(ready);
  const std::vector<std::string_view> parts = fuzz::SplitAt(fuzz::AsText(data, size), '\x01');
  app::TListVersions list;
  list.SetAsString(QString::fromUtf8(parts[0].data(), static_cast<qsizetype>(parts[0].size())));
  static_cast<void>(app::UpdatePageHtml(list));
  if (list.Count() == 0) return 0;
  const QByteArray settings =
      parts.size() > 1 ? QByteArray(parts[1].data(), static_cast<qsizetype>(parts[1].size()))
                       : QByteArray();
  const app::TRecordVersion record = list.GetItems(0);
  QString destination, error;
  const auto download = app::PrepareUpdateDownload(record, settings, destination, error);
  if (!download) {
    if (error.isEmpty() || !destination.isEmpty()) std::abort();
    return 0;
  }
  const QFileInfo file(destination);
  if (!app::IsUpdateAddressAllowed(record.url) || record.sha256.size() != 64 ||
      !file.isAbsolute() || !file.absolutePath().startsWith(QDir::tempPath()))
    std::abort();
  // The private folder is this input's only trace.
  if (!QDir(file.absolutePath()).removeRecursively()) std::abort();
  return 0;
}
