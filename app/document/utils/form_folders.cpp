/*
 * Resolves the definitions and documents folders from the settings and keeps each one in a
 * process-wide static. The getters read the settings only while the kept text is empty, so a
 * changed setting shows after ClearFormFolders. Every reading passes through Made, which creates
 * the folder on request. The overloads that take a settings store bypass the kept values.
 */
#include "app/document/utils/form_folders.h"

#include <QDir>
#include <QStandardPaths>

#include "app/framework/settings/apli_params.h"
#include "app/framework/util/system/folders.h"

namespace app {
namespace {

const QString kDefinitionsKey = QStringLiteral("DefinitionsDir_def");
const QString kDocumentsKey = QStringLiteral("DocumentsDir_def");

struct TFormFolders {
  QString Definitions;
  QString Documents;
};

TFormFolders& Kept() {
  static TFormFolders folders;
  return folders;
}

// The folder itself, or empty when it is missing and cannot be made.
QString Made(const QString& folder, bool create) {
  // Without create the path goes back unchecked, so a caller can receive a folder that does not
  // exist.
  if (!create || folder.isEmpty() || QDir(folder).exists()) return folder;
  return QDir().mkpath(folder) ? folder : QString();
}

}  // namespace

QString ReadDefinitionsDir(TApliParams& params, bool Create) {
  return Made(params.GetValues(QStringLiteral("Folders"), kDefinitionsKey).toString(), Create);
}

QString DefaultDocumentsDir() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath();
  return IncludeTrailingBackslashEx(QDir(documents).filePath(QStringLiteral("Dokumenty Plexo")));
}

void SetFolderDefaults(TApliParams& params) {
  params.SetVDefault(kDocumentsKey, DefaultDocumentsDir());
}

QString ReadDocumentsDir(TApliParams& params, bool Create) {
  QString folder = params.GetValues(QStringLiteral("UserFolders"), kDocumentsKey).toString();
  // A user folder spelled exactly like the registered default counts as not chosen, and section
  // "Folders" decides instead.
  if (folder.isEmpty() || folder == params.GetVDefault(kDocumentsKey).toString())
    folder = params.GetValues(QStringLiteral("Folders"), kDocumentsKey).toString();
  return IncludeTrailingBackslashEx(Made(folder, Create));
}

QString GetDefinitionsDir(bool Create) {
  QString& kept = Kept().Definitions;
  if (kept.isEmpty()) {
    if (TApliParams* params = GetApliParams()) kept = ReadDefinitionsDir(*params, false);
  }
  // A failed creation keeps an empty text, so the next call reads the settings again, even if
  // SetDefinitionsDir had supplied the folder.
  kept = Made(kept, Create);
  return kept;
}

QString ReadDocumentsDir(bool Create) {
  TApliParams* params = GetApliParams();
  return params ? ReadDocumentsDir(*params, Create) : QString();
}

QString GetDocumentsDir(bool Create) {
  QString& kept = Kept().Documents;
  if (kept.isEmpty()) kept = ReadDocumentsDir(false);
  kept = IncludeTrailingBackslashEx(Made(kept, Create));
  return kept;
}

void SetDefinitionsDir(const QString& folder) { Kept().Definitions = folder; }

void ClearFormFolders() { Kept() = TFormFolders(); }

}  // namespace app
