#include "app/net/net_config.h"

#include <QFile>
#include <QFileInfo>

#include "app/framework/settings/apli_params.h"

namespace app {
namespace {

std::optional<QUrl>& UpdateOverride() {
  static std::optional<QUrl> url;
  return url;
}

std::optional<QString>& CaOverride() {
  static std::optional<QString> file;
  return file;
}

}  // namespace

QUrl UpdateServerUrl() {
  if (UpdateOverride()) return *UpdateOverride();
  const QString stored =
      GetApliParams()->GetParam(QString::fromLatin1(kUpdateServerParam)).toString();
  return QUrl(stored.isEmpty() ? QString::fromLatin1(kDefaultUpdateServer) : stored);
}

QString ExtraCaFile() {
  if (CaOverride()) return *CaOverride();
  return GetApliParams()->GetParam(QString::fromLatin1(kExtraCaFileParam)).toString();
}

void SetUpdateServerUrlOverride(const std::optional<QUrl>& url) { UpdateOverride() = url; }

void SetExtraCaFileOverride(const std::optional<QString>& file) { CaOverride() = file; }

QList<QSslCertificate> ExtraCaCertificates() {
  const QString file = ExtraCaFile();
  // A relative name would be read from the current folder: never.
  if (file.isEmpty() || QFileInfo(file).isRelative()) return {};
  QFile pem(file);
  if (!pem.open(QIODevice::ReadOnly)) return {};
  return QSslCertificate::fromDevice(&pem, QSsl::Pem);
}

}  // namespace app
