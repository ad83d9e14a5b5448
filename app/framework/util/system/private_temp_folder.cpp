/*
 * Creates files with cleaned names inside a private temporary directory and can hold such
 * directories until the program ends.
 */
#include "app/framework/util/system/private_temp_folder.h"

#include <QDir>
#include <QFile>
#include <vector>

#include "app/framework/util/system/folders.h"

namespace app {

QString CleanTempFileName(const QString& name) {
  // Separators and drive colons are among the invalid characters.
  QString n = ReplaceInvalidFileNameChars(name).trimmed();
  while (n.startsWith(u'.')) n.remove(0, 1);
  return n;
}

TPrivateTempFolder::TPrivateTempFolder()
    : FDir(QDir(GetTempDir()).filePath(QStringLiteral("vaxo-XXXXXX"))) {}

QString TPrivateTempFolder::CreateFile(const QString& name) {
  const QString clean = CleanTempFileName(name);
  if (!FDir.isValid() || clean.isEmpty()) return {};
  const QString path = QDir(FDir.path()).filePath(clean);
  QFile file(path);
  // NewOnly fails on an existing file, so a second request for the same name answers empty.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return {};
  return path;
}

void KeepUntilExit(std::unique_ptr<TPrivateTempFolder> folder) {
  static std::vector<std::unique_ptr<TPrivateTempFolder>> kept;
  if (folder) kept.push_back(std::move(folder));
}

}  // namespace app
