/*
 * Finds the program's folders, cleans and completes file names and searches folder trees. The
 * folder getters compute a path on first use and keep it in one shared cache until it is cleared;
 * the user and common data folders fall back on environment variables and finally on the program's
 * folder. Folders from the getters end with "/", so callers append a file name directly.
 */
#include "app/framework/util/system/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <optional>

#include "shared/module_loader.h"

namespace app {
namespace {

// An empty optional means "not determined yet"; each getter fills its own entry.
struct FolderCache {
  std::optional<QString> temp, app, personal, app_data, common_app_data;
};

FolderCache& Cache() {
  static FolderCache cache;
  return cache;
}

bool InvalidInPath(QChar c) {
  return c.unicode() < 32 || c == u'"' || c == u'<' || c == u'>' || c == u'|';
}

// Separators and the colon are refused here but not in InvalidInPath, which judges the folder
// part, where they are legitimate.
bool InvalidInName(QChar c) {
  return InvalidInPath(c) || c == u':' || c == u'*' || c == u'?' || c == u'\\' || c == u'/';
}

QString Standard(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location);
}

}  // namespace

QString ProgramFile() {
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationFilePath();
  std::error_code ec;
  // Without an application object the Linux link to the running executable is read instead; an
  // error gives an empty string, which GetAppDir answers with the current folder.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? QString() : QString::fromStdString(exe.string());
}

QString IncludeTrailingBackslashEx(const QString& path) {
  // An empty path stays empty, since adding the separator would turn it into the root folder.
  if (path.isEmpty() || path.endsWith(u'/')) return path;
  return path + u'/';
}

QString RemoveInvalidFileNameChars(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  QString out;
  out.reserve(path.size());
  for (qsizetype i = 0; i < path.size(); ++i) {
    const QChar c = path[i];
    // Up to the last slash the milder path rule applies, after it the name rule: "a:b/c:d?.txt"
    // becomes "a:b/cd.txt". Without a slash the index is -1 and the whole text counts as a name.
    if (i <= slash ? InvalidInPath(c) : InvalidInName(c)) continue;
    out += c;
  }
  return out;
}

// Characters are replaced one for one, so the length is kept, and slashes count as invalid too:
// "a/b:c" becomes "a_b_c".
QString ReplaceInvalidFileNameChars(const QString& name) {
  QString out = name;
  for (QChar& c : out)
    if (InvalidInName(c)) c = u'_';
  return out;
}

QString GetTempDir() {
  std::optional<QString>& temp = Cache().temp;
  // Unlike the other cached folders this one is checked on each call, because a temporary folder
  // can disappear while the program runs.
  if (!temp || !QFileInfo(*temp).isDir()) temp = IncludeTrailingBackslashEx(QDir::tempPath());
  return *temp;
}

QString GetLongFileNameItem(const QString& path) {
  const std::string found = vaxo::ResolvePathIgnoringCase(path.toStdString());
  if (found.empty()) return {};
  return QFileInfo(QString::fromStdString(found)).fileName();
}

QString GetLongPathNameEx(const QString& path) {
  const std::string found = vaxo::ResolvePathIgnoringCase(path.toStdString());
  // An unresolved path comes back unchanged, whereas GetLongFileNameItem returns an empty string
  // for it.
  if (found.empty()) return path;
  QString result = QString::fromStdString(found);
  // The separator at the end belongs to the caller's spelling.
  if (path.endsWith(u'/') && !result.endsWith(u'/')) result += u'/';
  return result;
}

QString GetAppDir() {
  std::optional<QString>& dir = Cache().app;
  if (!dir) {
    const QString file = ProgramFile();
    // The current folder is only the fallback for an unknown program file; once cached, a later
    // change of the current folder has no effect.
    dir = file.isEmpty() ? IncludeTrailingBackslashEx(QDir::currentPath())
                         : IncludeTrailingBackslashEx(QFileInfo(file).absolutePath());
  }
  return *dir;
}

QString ProgramOwnFile(const QString& name, const QStringList& subfolders) {
  if (name.isEmpty()) return {};
  // An absolute name is only checked for existence and is never looked for in the program's
  // folders.
  if (QFileInfo(name).isAbsolute()) return QFileInfo(name).isFile() ? name : QString();
  const QString dir = GetAppDir();
  if (QFileInfo(dir + name).isFile()) return dir + name;
  // The program's folder has been tried already; the subfolders follow in the given order and the
  // first hit wins.
  for (const QString& sub : subfolders)
    if (const QString file = IncludeTrailingBackslashEx(dir + sub) + name; QFileInfo(file).isFile())
      return file;
  return {};
}

// Overrides only this cache entry: personal or data folders already computed from the old one stay
// until ClearCachedFolders, which also drops this override.
void SetAppDirForTests(const QString& dir) { Cache().app = IncludeTrailingBackslashEx(dir); }

// Maps a registry-style value name to a standard Qt location. The name and the hive must fit
// together: "Personal" under LocalMachine matches no branch and yields the fallback, as does an
// unknown name or a location Qt cannot give.
QString GetShellFolder(const QString& valueName, vaxo::RegistryHive root, const QString& fallback) {
  QString folder;
  const bool machine = root == vaxo::RegistryHive::LocalMachine;
  if (valueName.compare(QLatin1String("Personal"), Qt::CaseInsensitive) == 0 && !machine) {
    folder = Standard(QStandardPaths::DocumentsLocation);
  } else if (valueName.compare(QLatin1String("AppData"), Qt::CaseInsensitive) == 0 && !machine) {
    folder = Standard(QStandardPaths::GenericConfigLocation);
  } else if (valueName.compare(QLatin1String("Local AppData"), Qt::CaseInsensitive) == 0 &&
             !machine) {
    folder = Standard(QStandardPaths::GenericDataLocation);
  } else if (valueName.compare(QLatin1String("Desktop"), Qt::CaseInsensitive) == 0 && !machine) {
    folder = Standard(QStandardPaths::DesktopLocation);
  } else if (valueName.compare(QLatin1String("Common AppData"), Qt::CaseInsensitive) == 0 &&
             machine) {
    const QStringList all =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // Qt lists the user's writable location first and the system-wide ones after it, so a single
    // entry means there is no common folder and the fallback applies.
    if (all.size() > 1) folder = all.last();
  }
  if (folder.isEmpty()) folder = fallback;
  return IncludeTrailingBackslashEx(folder);
}

QString GetEnvFolder(const QString& name, const QString& fallback) {
  // Variable names are case-sensitive on Linux, so the upper-case spelling is the one looked up.
  // An unset and an empty variable both lead to the fallback.
  QString value = qEnvironmentVariable(name.toUpper().toLocal8Bit().constData());
  if (value.isEmpty()) value = fallback;
  return IncludeTrailingBackslashEx(value);
}

QString GetPersonalDir() {
  std::optional<QString>& dir = Cache().personal;
  if (!dir) {
    // The arguments are evaluated first, so the whole fallback chain (USERPROFILE, then APPDATA,
    // then the program's folder) is worked out even when the standard location exists.
    dir = GetShellFolder(QStringLiteral("Personal"), vaxo::RegistryHive::CurrentUser,
                         GetEnvFolder(QStringLiteral("USERPROFILE"),
                                      GetEnvFolder(QStringLiteral("APPDATA"), GetAppDir())));
  }
  return *dir;
}

QString GetAppDataDir() {
  std::optional<QString>& dir = Cache().app_data;
  if (!dir) {
    dir = GetShellFolder(QStringLiteral("AppData"), vaxo::RegistryHive::CurrentUser,
                         GetEnvFolder(QStringLiteral("APPDATA"), GetAppDir()));
  }
  return *dir;
}

QString GetCommonAppDataDir() {
  std::optional<QString>& dir = Cache().common_app_data;
  if (!dir) {
    dir = GetShellFolder(QStringLiteral("Common AppData"), vaxo::RegistryHive::LocalMachine,
                         GetEnvFolder(QStringLiteral("ALLUSERSPROFILE"), GetAppDir()));
  }
  return *dir;
}

void ClearCachedFolders() { Cache() = FolderCache(); }

namespace {

// Lists a folder's matching files, then collects its subfolders, and only then descends, so files
// of an upper level precede deeper ones: "b.txt" comes before "a/c.txt". False means that the
// callback asked to stop, and it is passed up through all levels.
bool FindIn(const QString& mask, const QString& folder, QStringList& list,
            const TFindFilesStop& stop) {
  const QString dir_path = IncludeTrailingBackslashEx(folder);
  const QDir dir(dir_path);
  QStringList subfolders;
  const QFileInfoList files = dir.entryInfoList({mask}, QDir::Files | QDir::Hidden | QDir::System,
                                                QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& info : files) {
    // Names starting with a dot are left out although the filter admits hidden entries; the same
    // test below keeps the search out of dot folders.
    if (info.fileName().startsWith(u'.')) continue;
    list << dir_path + info.fileName();
    if (stop && stop(dir_path + info.fileName())) return false;
  }
  const QFileInfoList dirs = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                               QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& info : dirs) {
    if (info.fileName().startsWith(u'.')) continue;
    subfolders << dir_path + info.fileName();
    // The callback also gets folders, which never enter the list, and the mask does not apply to
    // them. All subfolders of a level are reported before the first is searched.
    if (stop && stop(dir_path + info.fileName())) return false;
  }
  for (const QString& sub : subfolders)
    if (!FindIn(mask, sub, list, stop)) return false;
  return true;
}

}  // namespace

bool FindFilesRecursive(const QString& mask, const QString& folder, QStringList* list,
                        const TFindFilesStop& stop) {
  // With no list or no mask nothing is searched and the callback is not called; the result equals
  // that of a search that ran to its end.
  if (list == nullptr || mask.isEmpty()) return true;
  return FindIn(mask, folder, *list, stop);
}

}  // namespace app
