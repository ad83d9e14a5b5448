#include "app/windows/startup/command_line.h"

#include "app/framework/util/system/command_line.h"

namespace app {
namespace {

bool StartsWithStartupOption(const QString& arg, QLatin1String option) {
  return arg.startsWith(option, Qt::CaseInsensitive);
}

// A name without a folder is one of the program's folder.
QString InProgramFolder(const QString& name, const QString& programFolder) {
  if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\')) return name;
  return programFolder + name;
}

// A switch of the text exchange written bare ("HIDE", "DTX=x"): no file
// that was named to be opened.
bool IsStartupSwitch(const QString& arg) {
  for (const char* name : {"DN", "DTX", "DTXOUT", "HIDE", "CALC"})
    if (FindCmdLineParamIn({arg}, QLatin1String(name)) >= 0) return true;
  return false;
}

}  // namespace

TStartupCommandLine ReadStartupCommandLine(const QStringList& args, const TFileExistsFn& fileExists,
                                           const QString& programFolder) {
  TStartupCommandLine r;
  auto add = [&r](TStartupActionKind kind, const QString& path) {
    r.actions.push_back({kind, path});
  };
  bool document = false;  // a document or a window request was seen
  bool project = false;   // a form project was opened
  for (const QString& arg : args) {
    if (!arg.startsWith(u'-')) {
      if (!fileExists(arg)) {
        if (!IsStartupSwitch(arg)) r.missing.append(arg);
        continue;
      }
      r.stopUpdateCheck = true;
      if (document) {
        // A second bare path is a form project, and the last one read.
        add(TStartupActionKind::OpenProject, arg);
        break;
      }
      add(TStartupActionKind::LoadDocument, arg);
      add(TStartupActionKind::ReopenDocument, arg);
      document = true;
    } else if (StartsWithStartupOption(arg, QLatin1String("-D="))) {
      const QString path = arg.mid(3);
      if (!fileExists(path)) {
        r.missing.append(path);
        continue;
      }
      r.stopUpdateCheck = true;
      if (document || project) {
        add(TStartupActionKind::OpenDocumentInNewWindow, path);
      } else {
        // Nothing before it: the first window is the one to open it in.
        add(TStartupActionKind::LoadDocument, path);
        add(TStartupActionKind::ReopenDocument, path);
      }
      document = true;
    } else if (StartsWithStartupOption(arg, QLatin1String("-FN="))) {
      const QString path = arg.mid(4);
      if (!fileExists(path)) {
        r.missing.append(path);
        continue;
      }
      r.stopUpdateCheck = true;
      add(TStartupActionKind::OpenProjectInNewWindow, path);
      project = true;
    } else if (StartsWithStartupOption(arg, QLatin1String("-F="))) {
      const QString path = arg.mid(3);
      if (!fileExists(path)) {
        r.missing.append(path);
        continue;
      }
      r.stopUpdateCheck = true;
      add(TStartupActionKind::OpenProject, path);
      project = true;
    }
  }
  r.defaultDocumentName = GetCmdLineParamValueIn(args, QStringLiteral("DN"));
  r.textIn = FindCmdLineParamIn(args, QStringLiteral("DTX")) >= 0;
  if (r.textIn)
    r.textInFile =
        InProgramFolder(GetCmdLineParamValueIn(args, QStringLiteral("DTX")), programFolder);
  r.textOut = FindCmdLineParamIn(args, QStringLiteral("DTXOUT")) >= 0;
  if (r.textOut)
    r.textOutFile =
        InProgramFolder(GetCmdLineParamValueIn(args, QStringLiteral("DTXOUT")), programFolder);
  r.hide = FindCmdLineParamIn(args, QStringLiteral("HIDE")) >= 0;
  r.calc = FindCmdLineParamIn(args, QStringLiteral("CALC")) >= 0;
  return r;
}

bool CharInText(QChar c, const QString& text) { return text.contains(c); }

QString ReplaceFileNameChars(const QString& s, QChar c) {
  QString out = s;
  for (QChar& ch : out)
    if (QStringView(u"'\":?*\\/").contains(ch)) ch = c;
  return out;
}

}  // namespace app
