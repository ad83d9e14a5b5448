#include "app/windows/wizard/safe_links.h"

#include <QUrl>

#include "app/framework/util/shell.h"

namespace app {

bool IsBrowserLink(const QString& link) {
  const QUrl url(link.trimmed(), QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

bool OpenBrowserLink(const QString& link) {
  if (!IsBrowserLink(link)) return false;
  return ShellOpen(link.trimmed());
}

}  // namespace app
