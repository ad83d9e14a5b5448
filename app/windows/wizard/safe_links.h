#pragma once
// Links of the program's HTML pages leave the program only for the web
// browser or the mail program: a page of an archive, or a text typed by
// whoever wrote it, must not start files or other handlers of the desktop.
#include <QString>

namespace app {

// True for an http, https or mailto address (any case).
bool IsBrowserLink(const QString& link);
// Opens such an address through the shell; anything else is refused.
bool OpenBrowserLink(const QString& link);

}  // namespace app
