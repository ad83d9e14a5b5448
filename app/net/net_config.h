#pragma once
// Where the program's network access points: the update server, and an
// extra certificate authority the user may trust besides the system's.
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <optional>

namespace app {

// The maker's update server when the settings store names none.
inline constexpr char kDefaultUpdateServer[] = "https://aktualizacje.orvex.pl";
// Keys of the settings store ("Params").
inline constexpr char kUpdateServerParam[] = "UpdateServer";
inline constexpr char kExtraCaFileParam[] = "Internet_CAFile";

// The update server: the override, else "UpdateServer" of the settings
// store, else the default. Only an https address is ever used.
QUrl UpdateServerUrl();
// A PEM file of further trusted authorities: the override, else
// "Internet_CAFile" of the settings store; empty for none.
QString ExtraCaFile();
// Overrides (tests, the command line); nothing goes back to the store.
void SetUpdateServerUrlOverride(const std::optional<QUrl>& url);
void SetExtraCaFileOverride(const std::optional<QString>& file);

// The certificates of the extra file (none when it is unset, unreadable
// or named by a relative path).
QList<QSslCertificate> ExtraCaCertificates();

}  // namespace app
