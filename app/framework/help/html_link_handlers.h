#pragma once
// The content providers of the help frames: other parts of the program
// serve pages under names of their own (the calculation bridge, the
// legal-basis texts by GUID). A help frame asks them, in the order they
// were registered, for every page or picture name before its own sources.
#include <QIODevice>
#include <QString>
#include <vector>

class QWidget;

namespace app {

// A link command of the help pages: a link "cmd:Name?argument" calls the
// procedure registered under Name (letter case ignored) with the frame
// that showed the link and the text after "?".
using THTMLCmdProc = void (*)(QWidget* Frame, const QString& Argument);

// A name already registered gets the new procedure.
void RegisterHTMLCmdProc(const QString& Name, THTMLCmdProc Proc);
// Removes the entry of that name and the entry that holds that procedure.
void UnregisterHTMLCmdProc(const QString& Name, THTMLCmdProc Proc);
// The procedure of the name, or none.
THTMLCmdProc FindHTMLCmdProc(const QString& Name);
// A link that starts with "cmd:" goes to its command; true for every such
// link, also one that names no registered command (it then does nothing).
// Other links are left to the caller.
bool RunHTMLCmdLink(QWidget* Frame, const QString& Link);

// Writes the page Name into Stream and sets Handled when the name is the
// provider's own; the result tells whether it could serve the page.
using THTMLLinkHandler = bool (*)(const QString& Name, QIODevice& Stream, bool& Handled);

// Adds the provider at the end, unless it is listed.
void RegisterHTMLLinkHandler(THTMLLinkHandler Handler);
void UnregisterHTMLLinkHandler(THTMLLinkHandler Handler);
const std::vector<THTMLLinkHandler>& HTMLLinkHandlers();

// Asks the providers in order; the first that handles the name ends the
// search. When that one failed, Stream gets the 8-bit text "Błąd odczytu: "
// and the name instead. False when no provider took the name.
bool LoadFromHTMLLinkHandlers(const QString& Name, QIODevice& Stream);

}  // namespace app
