#pragma once
// File names and well-known folders. On this platform the folders of the
// Windows shell come from Qt's standard locations: the documents folder, the
// user's configuration folder for the user's application data, the system
// configuration folder for the data of all users. Folder names end in "/".
#include <QString>
#include <QStringList>
#include <functional>

#include "shared/registry.h"

namespace app {

// Empty stays empty; a path ending in "/" is unchanged; any other gets "/".
QString IncludeTrailingBackslashEx(const QString& path);

// Drops characters that are invalid in a folder path from the folder part
// and those invalid in a file name from the name part. The invalid
// characters are those of Windows, so that names stay portable.
QString RemoveInvalidFileNameChars(const QString& path);
// Replaces every character invalid in a file name by "_".
QString ReplaceInvalidFileNameChars(const QString& name);

// The system temporary folder; cached, read again when it disappeared.
QString GetTempDir();

// The name of the last element as it is spelled on disk (found ignoring
// case); empty when the path does not exist.
QString GetLongFileNameItem(const QString& path);
// The path with every element spelled as on disk; unchanged when it does not
// exist.
QString GetLongPathNameEx(const QString& path);

// The folder of the program file; cached.
// The program file's full path (the running executable before Qt starts).
QString ProgramFile();

QString GetAppDir();
// A file of the program's own named by `name`: looked for in the program's
// folder and then in each of `subfolders` of it, never in the current
// folder, which anyone may fill; an absolute name is taken as it is. Empty
// when there is no such file.
QString ProgramOwnFile(const QString& name, const QStringList& subfolders = {});
// The program's folder as GetAppDir answers it until ClearCachedFolders
// (for tests that stand a folder of archives in the program's place).
void SetAppDirForTests(const QString& dir);
// A shell folder by its Windows value name ("Personal", "AppData", "Local
// AppData", "Common AppData", "Desktop"); `fallback` for another name or
// when the location is unknown.
QString GetShellFolder(const QString& valueName, vaxo::RegistryHive root, const QString& fallback);
// The environment variable of the upper-cased name; `fallback` when unset.
QString GetEnvFolder(const QString& name, const QString& fallback);
// The user's documents folder, the user's application-data folder and the
// all-users application-data folder; cached.
QString GetPersonalDir();
QString GetAppDataDir();
QString GetCommonAppDataDir();
// Forgets the cached folders (at exit, and when the environment changes).
void ClearCachedFolders();

// Adds to `list` every file matching `mask` ("*.pdf", letter case ignored)
// in `folder` and its subfolders, skipping names beginning with ".". The
// callback, when given, receives every entry reached; when it returns true
// the search stops and the function returns false (the list keeps what was
// found so far).
using TFindFilesStop = std::function<bool(const QString& path)>;
bool FindFilesRecursive(const QString& mask, const QString& folder, QStringList* list,
                        const TFindFilesStop& stop = {});

}  // namespace app
