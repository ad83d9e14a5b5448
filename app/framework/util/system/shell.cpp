/*
 * Opens files, folders and addresses with the desktop's programs, starts programs, and builds mail
 * addresses and unique names. ShellOpen, ShowFileInExplorer and OpenMailTo go through
 * ShellService, which creates the Qt service on first use unless SetShellService installed
 * another. That service sends addresses to QDesktopServices, starts executable files itself and
 * leaves other existing items to xdg-open. RunProgram bypasses the service and always starts a
 * real process.
 */
#include "app/framework/util/system/shell.h"

#include <dlfcn.h>
#include <malloc.h>

#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "app/framework/util/dialogs/wait_cursor.h"

namespace app {
namespace {

std::unique_ptr<TShellService>& InstalledShellService() {
  static std::unique_ptr<TShellService> service;
  return service;
}

// Takes the text for an address when at least two characters precede the first colon and all of
// them may occur in a scheme. "http:" passes; "C:/x" has its colon at index 1 and fails;
// "/tmp/a:b" fails on the slash.
bool LooksLikeUrl(const QString& item) {
  const qsizetype colon = item.indexOf(u':');
  if (colon < 2) return false;  // no scheme, or a drive letter
  for (qsizetype i = 0; i < colon; ++i) {
    const QChar c = item[i];
    if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.')) return false;
  }
  return true;
}

// Starts at 0 in each run and grows with every name, so that names made within the same
// millisecond still differ.
int unique_counter = 0;

}  // namespace

bool TQtShellService::OpenWithDesktop(const QString& path) {
  QStringList args = OpenCommandLine(path);
  const QString program = args.takeFirst();
  if (QStandardPaths::findExecutable(program).isEmpty()) return false;
  // xdg-open is started on its own and its failure is never heard of: a
  // desktop with no program for the item (a bare X session without a file
  // manager or a PDF viewer) is asked first, so that the caller can say so.
  const QFileInfo info(path);
  const QString type =
      info.isDir() ? QStringLiteral("inode/directory")
                   : QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchDefault).name();
  QProcess query;
  query.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"), type});
  // Only a query that ended normally with empty output counts as "no program". When xdg-mime is
  // missing, crashes or takes longer than 5 seconds, the item is opened anyway. The caller is
  // blocked while this waits.
  if (query.waitForFinished(5000) && query.exitStatus() == QProcess::NormalExit &&
      QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().isEmpty())
    return false;
  return QProcess::startDetached(program, args);
}

// The address test comes first because an address is not a path on disk. `parameters` matter only
// for an executable file; the other two ways ignore them.
bool TQtShellService::Open(const QString& item, const QString& parameters) {
  if (LooksLikeUrl(item)) return QDesktopServices::openUrl(QUrl(item, QUrl::TolerantMode));
  const QFileInfo info(item);
  // Folders usually carry the execute permission too, so isFile keeps them from being started as
  // programs.
  if (info.isFile() && info.isExecutable())
    return QProcess::startDetached(item, QProcess::splitCommand(parameters));
  if (!info.exists()) return false;
  return OpenWithDesktop(info.absoluteFilePath());
}

bool TQtShellService::ShowInFileManager(const QString& path) {
  // Selecting the item needs the file manager's D-Bus interface; opening its
  // folder works with every desktop.
  return OpenWithDesktop(QFileInfo(path).absolutePath());
}

QStringList TQtShellService::OpenCommandLine(const QString& path) {
  // xdg-open knows no "--"; an absolute path cannot pass for an option.
  return {QStringLiteral("xdg-open"), QFileInfo(path).absoluteFilePath()};
}

bool TScriptedShellService::Open(const QString& item, const QString& parameters) {
  calls.push_back(Call{item, parameters, false});
  return result;
}

bool TScriptedShellService::ShowInFileManager(const QString& path) {
  calls.push_back(Call{path, QString(), true});
  return result;
}

TShellService& ShellService() {
  std::unique_ptr<TShellService>& service = InstalledShellService();
  if (!service) service = std::make_unique<TQtShellService>();
  return *service;
}

// Ownership of the old service passes to the caller, null when none was created yet. Setting null
// makes the next ShellService call create the Qt service again.
std::unique_ptr<TShellService> SetShellService(std::unique_ptr<TShellService> service) {
  std::unique_ptr<TShellService> previous = std::move(InstalledShellService());
  InstalledShellService() = std::move(service);
  return previous;
}

qint64 RunProgram(const QString& program, const QString& parameters, bool /*show*/) {
  qint64 pid = 0;
  // splitCommand separates at blanks and keeps double-quoted parts together, so a path with blanks
  // must be quoted in `parameters`.
  if (!QProcess::startDetached(program, QProcess::splitCommand(parameters), QString(), &pid))
    return 0;
  return pid;
}

bool ShellOpen(const QString& item, const QString& parameters) {
  if (item.isEmpty()) return false;
  TWaitCursor busy;
  return ShellService().Open(item, parameters);
}

bool ShowFileInExplorer(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return false;
  return ShellService().ShowInFileManager(info.absoluteFilePath());
}

// Dropping the carriage return makes CR LF a single "%0A": "a b", CR LF, "c" becomes "a%20b%0Ac".
QString EncodeMailToText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'\n') {
      out += QStringLiteral("%0A");
    } else if (c == u' ') {
      out += QStringLiteral("%20");
    } else if (c != u'\r') {
      out += c;
    }
  }
  return out;
}

bool OpenMailTo(const QString& address, const QString& subject, const QString& body,
                const QString& attachment) {
  TWaitCursor busy;
  QString url = QStringLiteral("mailto:") + address;
  QChar joiner = u'?';
  // The first part is joined by "?" and later ones by "&", whichever parts are given: subject "Hi"
  // and body "a b" append "?subject=Hi&body=a%20b".
  auto add = [&](const QString& part) {
    url += joiner + part;
    joiner = u'&';
  };
  if (!subject.isEmpty()) add(QStringLiteral("subject=") + EncodeMailToText(subject));
  if (!body.isEmpty()) add(QStringLiteral("body=") + EncodeMailToText(body));
  if (!attachment.isEmpty()) add(QStringLiteral("Attach=") + attachment);
  return ShellService().Open(url, QString());
}

// Whichever of the two signs comes first cuts: "p#a?x" and "p?x#a" both give "p". Without either
// the address comes back whole.
QString RemoveUrlAnchor(const QString& address) {
  qsizetype cut = -1;
  for (qsizetype i = 0; i < address.size(); ++i) {
    if (address[i] == u'#' || address[i] == u'?') {
      cut = i;
      break;
    }
  }
  return cut < 0 ? address : address.left(cut);
}

QString GetUrlAnchor(const QString& address) {
  const qsizetype hash = address.indexOf(u'#');
  if (hash < 0) return {};
  const qsizetype question = address.indexOf(u'?');
  // A "#" behind a "?" does not count as an anchor: "p?x#a" answers empty, while "p#a?x" answers
  // "a".
  if (question >= 0 && question < hash) return {};
  const qsizetype end = address.indexOf(u'?', hash + 1);
  return end < 0 ? address.mid(hash + 1) : address.mid(hash + 1, end - hash - 1);
}

// The 0 asks for no spare room to be kept at the top of the heap.
void TrimWorkingSet() { malloc_trim(0); }

QPoint GetMousePos() { return QCursor::pos(); }

QString GetUniqueNameEx(bool dashes) {
  Dl_info info{};
  quintptr base = 0;
  // dladdr answers 0 on failure; the base then stays 0 and the name begins with "0".
  if (dladdr(reinterpret_cast<void*>(&GetUniqueNameEx), &info) != 0)
    base = reinterpret_cast<quintptr>(info.dli_fbase);
  // The date-time as a number of days since 30 December 1899 with the time
  // as the fraction, as the names were always made.
  const QDateTime now = QDateTime::currentDateTime();
  const qint64 days = QDate(1899, 12, 30).daysTo(now.date());
  // 86400000 is the number of milliseconds in a day. Noon on 1 January 1900 is day 2 plus 0.5,
  // written "2.5000000000".
  const double fraction = now.time().msecsSinceStartOfDay() / 86400000.0;
  const QString stamp = QString::number(static_cast<double>(days) + fraction, 'f', 10);
  const QString counter = QString::number(unique_counter++);
  const QString sep = dashes ? QStringLiteral("-") : QString();
  return QString::number(base) + sep + stamp + sep + counter;
}

QString GetUniqueName() { return GetUniqueNameEx(true); }

}  // namespace app
