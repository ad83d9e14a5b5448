#include "app/framework/help/html_link_handlers.h"

#include <QBuffer>
#include <algorithm>
#include <string>

#include "shared/codepage1250.h"

namespace app {
namespace {

std::vector<THTMLLinkHandler>& Handlers() {
  static std::vector<THTMLLinkHandler> handlers;
  return handlers;
}

}  // namespace

void RegisterHTMLLinkHandler(THTMLLinkHandler Handler) {
  std::vector<THTMLLinkHandler>& h = Handlers();
  if (Handler && std::find(h.begin(), h.end(), Handler) == h.end()) h.push_back(Handler);
}

void UnregisterHTMLLinkHandler(THTMLLinkHandler Handler) { std::erase(Handlers(), Handler); }

const std::vector<THTMLLinkHandler>& HTMLLinkHandlers() { return Handlers(); }

bool LoadFromHTMLLinkHandlers(const QString& Name, QIODevice& Stream) {
  // A copy: a provider may unregister itself while it serves.
  const std::vector<THTMLLinkHandler> handlers = Handlers();
  for (THTMLLinkHandler handler : handlers) {
    bool handled = false;
    const bool ok = handler(Name, Stream, handled);
    if (!handled) continue;
    if (!ok) {
      if (auto* buffer = qobject_cast<QBuffer*>(&Stream)) {
        buffer->buffer().clear();
        buffer->seek(0);
      }
      const std::string text =
          vaxo::Utf8ToCp1250((QStringLiteral(u"Błąd odczytu: ") + Name).toStdString());
      Stream.write(text.data(), static_cast<qint64>(text.size()));
    }
    return true;
  }
  return false;
}

}  // namespace app
