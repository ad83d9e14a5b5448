#pragma once
// Fetching and starting the setup file of a new version, safely: only from
// the update server over https, only a file whose SHA-256 the version list
// gives, into a folder only this user can enter, and started with an
// argument list (never through a shell).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "app/net/download_files.h"
#include "app/net/version_list.h"

namespace app {

// An https address on the update server's host and port.
bool IsUpdateAddressAllowed(const QString& url);

// A new folder (mode 0700) in the system's temporary folder; empty, with
// the reason in `error`, when it cannot be made.
QString CreatePrivateDownloadFolder(QString* error = nullptr);

// A download list for the record's setup file into a new private folder.
// Empty, with the message in `error`, when the address is not allowed or
// the list gives no SHA-256 for it. `destination` receives the file's path.
vaxo::IPtr<TKelt2LIBDownloadFiles> PrepareUpdateDownload(const TRecordVersion& record,
                                                         const QByteArray& settingsText,
                                                         QString& destination, QString& error);

// True when the file's SHA-256 is `sha256` (hexadecimal, any case).
bool FileHasSha256(const QString& path, const QString& sha256);

// Starts the downloaded program with the arguments, after checking its
// hash once more; the process id, 0 when refused or not started.
qint64 StartDownloadedProgram(const QString& path, const QString& sha256,
                              const QStringList& arguments);

}  // namespace app
