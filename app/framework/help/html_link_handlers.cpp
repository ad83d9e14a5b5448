/*
 * Keeps two process-wide lists, one of named link commands and one of page providers, and
 * dispatches to them. A command link is split into name and argument and run through the command
 * list; a page name is offered to the providers in order until one claims it. Both lists start
 * empty and hold plain function pointers, so a module must register before its links or pages can
 * work.
 */
#include "app/framework/help/html_link_handlers.h"

#include <QBuffer>
#include <algorithm>
#include <string>

#include "shared/codepage1250.h"

namespace app {
namespace {

// Built on the first call, so a registration from another unit's static initialiser finds the list
// ready.
std::vector<THTMLLinkHandler>& Handlers() {
  static std::vector<THTMLLinkHandler> handlers;
  return handlers;
}

struct TCmdProcEntry {
  QString Name;
  THTMLCmdProc Proc;
};

std::vector<TCmdProcEntry>& CmdProcs() {
  static std::vector<TCmdProcEntry> procs;
  return procs;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

void RegisterHTMLCmdProc(const QString& Name, THTMLCmdProc Proc) {
  for (TCmdProcEntry& e : CmdProcs())
    if (SameName(e.Name, Name)) {
      e.Proc = Proc;
      return;
    }
  CmdProcs().push_back({Name, Proc});
}

void UnregisterHTMLCmdProc(const QString& Name, THTMLCmdProc Proc) {
  std::erase_if(CmdProcs(),
                [&](const TCmdProcEntry& e) { return SameName(e.Name, Name) || e.Proc == Proc; });
}

THTMLCmdProc FindHTMLCmdProc(const QString& Name) {
  for (const TCmdProcEntry& e : CmdProcs())
    if (SameName(e.Name, Name)) return e.Proc;
  return nullptr;
}

// Only the first "?" splits: "cmd:Open?a?b" calls Open with "a?b", and without one the argument is
// empty. The prefix must be in small letters.
bool RunHTMLCmdLink(QWidget* Frame, const QString& Link) {
  const QString prefix = QStringLiteral("cmd:");
  if (!Link.startsWith(prefix)) return false;
  const QString rest = Link.mid(prefix.size());
  const qsizetype mark = rest.indexOf(u'?');
  const QString name = mark < 0 ? rest : rest.left(mark);
  const QString argument = mark < 0 ? QString() : rest.mid(mark + 1);
  if (const THTMLCmdProc proc = FindHTMLCmdProc(name)) proc(Frame, argument);
  return true;
}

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
    // The same Stream goes on to the next provider, so one that declines must write nothing into
    // it.
    if (!handled) continue;
    if (!ok) {
      if (auto* buffer = qobject_cast<QBuffer*>(&Stream)) {
        buffer->buffer().clear();
        // Clearing the bytes leaves the position where it was, so it is set back before the
        // message is written.
        buffer->seek(0);
      }
      // The name comes from a page's link: it is shown as text, never as
      // markup.
      const std::string text = vaxo::Utf8ToCp1250(
          (QStringLiteral(u"Błąd odczytu: ") + Name.toHtmlEscaped()).toStdString());
      Stream.write(text.data(), static_cast<qint64>(text.size()));
    }
    return true;
  }
  return false;
}

}  // namespace app
