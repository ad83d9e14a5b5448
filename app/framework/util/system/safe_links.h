#pragma once
// Addresses that the program's pages and labels open in the desktop's
// browser or mail program. A page may carry any link, so only web and mail
// addresses leave the program, a mail address never with an attachment,
// and the address goes to xdg-open as one argument, never through a shell.
#include <QString>
#include <QStringList>
#include <functional>

namespace app {

// True for an http, https or mailto address.
bool IsSafeLink(const QString& address);
// A mailto address without the parameters that attach files; other
// addresses unchanged.
QString WithoutAttachments(const QString& address);

// Starts a program with its arguments; true when it started.
using TLinkLauncher = std::function<bool(const QString& program, const QStringList& args)>;
// The launcher in use (a detached process until another is set); tests set
// one that records. Returns the one before.
TLinkLauncher SetLinkLauncher(TLinkLauncher launcher);

// Opens the address with xdg-open when it is safe; false when it is
// refused or could not be started.
bool OpenSafeLink(const QString& address);

}  // namespace app
