#pragma once
// What the program's command line asks of the start-up: documents and form
// projects to open, in which window, and the text exchange of a set.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace app {

enum class TStartupActionKind {
  LoadDocument,             // a saved return loaded into the first window at once
  ReopenDocument,           // the first window opens it again through its open command, later
  OpenDocumentInNewWindow,  // a saved return in a new window, later
  OpenProject,              // a form project opened into the first window
  OpenProjectInNewWindow,   // a form project in a new window
};

struct TStartupAction {
  TStartupActionKind kind = TStartupActionKind::LoadDocument;
  QString path;
  bool operator==(const TStartupAction&) const = default;
};

struct TStartupCommandLine {
  // In the order in which the arguments asked for them; the later ones
  // ("Reopen", "...InNewWindow" of a document) are posted to run after the
  // start-up.
  std::vector<TStartupAction> actions;
  // The files named to be opened that do not exist, in the order named;
  // they make no action.
  QStringList missing;
  // A file was named: the first window does not look for updates by itself.
  bool stopUpdateCheck = false;
  // "DN": the name proposed at the first save; empty when not given.
  QString defaultDocumentName;
  // "DTX": a text form of a set to load; "DTXOUT": where to write the set as
  // text. Names without a folder are taken in the program's folder.
  bool textIn = false;
  QString textInFile;
  bool textOut = false;
  QString textOutFile;
  // "HIDE": no user interface while loading the text, and no window shown.
  bool hide = false;
  // "CALC": the forms of the text are calculated.
  bool calc = false;
};

using TFileExistsFn = std::function<bool(const QString& path)>;

// Reads the arguments (the program's name not among them). `fileExists`
// decides which named files count; `programFolder` ends in "/".
TStartupCommandLine ReadStartupCommandLine(const QStringList& args, const TFileExistsFn& fileExists,
                                           const QString& programFolder);

// True when `c` occurs in `text`.
bool CharInText(QChar c, const QString& text);
// A copy of `s` with every apostrophe, double quote, colon, question mark,
// asterisk, backslash and slash replaced by `c`: a caption made fit for a
// file name.
QString ReplaceFileNameChars(const QString& s, QChar c);

}  // namespace app
