/*
 * Filters web and mail addresses and opens them with xdg-open. OpenSafeLink asks IsSafeLink first,
 * then takes the attachment parameters out with WithoutAttachments and passes the result to the
 * installed launcher or, when none is set, to a detached process. The launcher lives in one static
 * slot that SetLinkLauncher swaps.
 */
#include "app/framework/util/system/safe_links.h"

#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

namespace app {
namespace {

TLinkLauncher& LinkLauncherSlot() {
  static TLinkLauncher launcher;
  return launcher;
}

}  // namespace

bool IsSafeLink(const QString& address) {
  const QString trimmed = address.trimmed();
  // xdg-open would take a leading "-" for an option.
  if (trimmed.isEmpty() || trimmed.startsWith(u'-')) return false;
  const QUrl url(trimmed, QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  // A mailto address has no host; its recipient is the path, so "mailto:?subject=x" is refused.
  if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

QString WithoutAttachments(const QString& address) {
  const QString trimmed = address.trimmed();
  QUrl url(trimmed);
  if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0) return trimmed;
  if (!url.hasQuery()) return trimmed;
  QUrlQuery query(url);
  QUrlQuery kept;
  // Keys and values stay percent-encoded, so that an encoded "&" inside a value does not turn into
  // a separator.
  for (const auto& [key, value] : query.queryItems(QUrl::FullyEncoded)) {
    const QString k = key.toLower();
    if (k == QLatin1String("attach") || k == QLatin1String("attachment")) continue;
    kept.addQueryItem(key, value);
  }
  // A null query removes the "?" as well.
  if (kept.isEmpty())
    url.setQuery(QString());
  else
    url.setQuery(kept.query(QUrl::FullyEncoded), QUrl::StrictMode);
  return url.toString(QUrl::FullyEncoded);
}

TLinkLauncher SetLinkLauncher(TLinkLauncher launcher) {
  TLinkLauncher previous = std::move(LinkLauncherSlot());
  LinkLauncherSlot() = std::move(launcher);
  return previous;
}

bool OpenSafeLink(const QString& address) {
  if (!IsSafeLink(address)) return false;
  const QString target = WithoutAttachments(address);
  const QStringList args{target};
  if (LinkLauncherSlot()) return LinkLauncherSlot()(QStringLiteral("xdg-open"), args);
  return QProcess::startDetached(QStringLiteral("xdg-open"), args);
}

}  // namespace app
