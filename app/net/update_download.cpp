#include "app/net/update_download.h"

#include <stdlib.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <cerrno>
#include <cstring>

#include "app/framework/util/system/folders.h"
#include "app/net/net_config.h"

namespace app {

bool IsUpdateAddressAllowed(const QString& url) {
  const QUrl address(url);
  const QUrl server = UpdateServerUrl();
  return address.isValid() && address.scheme() == QLatin1String("https") &&
         server.scheme() == QLatin1String("https") && !address.host().isEmpty() &&
         address.host().compare(server.host(), Qt::CaseInsensitive) == 0 &&
         address.port(443) == server.port(443) && address.userInfo().isEmpty();
}

QString CreatePrivateDownloadFolder(QString* error) {
  // An absolute folder: nothing is made in the current folder.
  QByteArray pattern = QFile::encodeName(
      QDir(QDir::tempPath()).absoluteFilePath(QStringLiteral("vaxo-update-XXXXXX")));
  if (mkdtemp(pattern.data()) == nullptr) {
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return {};
  }
  return QFile::decodeName(pattern);
}

vaxo::IPtr<TKelt2LIBDownloadFiles> PrepareUpdateDownload(const TRecordVersion& record,
                                                         const QByteArray& settingsText,
                                                         QString& destination, QString& error) {
  destination.clear();
  const QString refused = QStringLiteral("Pliku %1 nie udało się pobrać").arg(record.url);
  static const QRegularExpression kHex(QStringLiteral("^[0-9a-fA-F]{64}$"));
  if (!IsUpdateAddressAllowed(record.url) || !kHex.match(record.sha256).hasMatch()) {
    error = refused;
    return {};
  }
  const QString folder = CreatePrivateDownloadFolder(&error);
  if (folder.isEmpty()) return {};
  QString name = ReplaceInvalidFileNameChars(QFileInfo(QUrl(record.url).path()).fileName());
  if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name = QStringLiteral("setup");
  destination = QDir(folder).absoluteFilePath(name);
  auto list = vaxo::MakeInterfaced<TKelt2LIBDownloadFiles>();
  list->SetInternetSettings(QString::fromLatin1(settingsText));
  list->AddFileWithHash(record.url, 0, destination, record.sha256);
  return list;
}

bool FileHasSha256(const QString& path, const QString& sha256) {
  QFile file(path);
  if (sha256.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return false;
  return hash.result().toHex() == sha256.trimmed().toLower().toLatin1();
}

qint64 StartDownloadedProgram(const QString& path, const QString& sha256,
                              const QStringList& arguments) {
  const QFileInfo info(path);
  if (!info.isAbsolute() || !FileHasSha256(path, sha256)) return 0;
  QFile::setPermissions(path,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qint64 pid = 0;
  QProcess process;
  process.setProgram(info.absoluteFilePath());
  process.setArguments(arguments);
  process.setWorkingDirectory(info.absolutePath());
  return process.startDetached(&pid) ? pid : 0;
}

}  // namespace app
