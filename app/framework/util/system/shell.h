#pragma once
// Starting programs, opening documents and addresses with the desktop's
// programs, and small helpers around them. Opening goes through one shell
// service, so that tests see what would be opened without starting anything.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace app {

class TShellService {
 public:
  virtual ~TShellService() = default;
  // Opens a file, folder or address (http:, mailto:, …) with the program the
  // desktop has for it; an executable file is started with `parameters`.
  virtual bool Open(const QString& item, const QString& parameters) = 0;
  // Shows the folder holding `path` in the file manager.
  virtual bool ShowInFileManager(const QString& path) = 0;
};

class TQtShellService : public TShellService {
 public:
  bool Open(const QString& item, const QString& parameters) override;
  bool ShowInFileManager(const QString& path) override;
  // The program and arguments that open a local file or folder with the
  // desktop's program: the path is one argument, whatever it holds.
  static QStringList OpenCommandLine(const QString& path);

 private:
  static bool OpenWithDesktop(const QString& path);
};

// Records what would be opened and answers with `result`.
class TScriptedShellService : public TShellService {
 public:
  struct Call {
    QString item;
    QString parameters;
    bool show_in_file_manager = false;
  };
  bool Open(const QString& item, const QString& parameters) override;
  bool ShowInFileManager(const QString& path) override;
  std::vector<Call> calls;
  bool result = true;
};

TShellService& ShellService();
std::unique_ptr<TShellService> SetShellService(std::unique_ptr<TShellService> service);

// Starts `program` with the parameters (a command-line text) as a new
// process; returns its process id, 0 when it could not be started. The
// show flag has no meaning for programs here and is accepted for the
// callers' sake.
qint64 RunProgram(const QString& program, const QString& parameters, bool show);
// "open" of the item under the busy cursor; false for an empty item.
bool ShellOpen(const QString& item, const QString& parameters = QString());
// False when the path does not exist or the shell fails.
bool ShowFileInExplorer(const QString& path);

// "mailto:" + address, then "subject=", "body=" (escaped) and "Attach=" as
// far as given, opened through the shell.
bool OpenMailTo(const QString& address, const QString& subject = QString(),
                const QString& body = QString(), const QString& attachment = QString());
// Line feeds -> "%0A", blanks -> "%20", carriage returns dropped.
QString EncodeMailToText(const QString& text);
// Text before the first "#" or "?" / text between the first "#" and the
// following "?".
QString RemoveUrlAnchor(const QString& address);
QString GetUrlAnchor(const QString& address);

// Gives memory the program no longer uses back to the system.
void TrimWorkingSet();
QPoint GetMousePos();
// Module base address, current date-time as a number with 10 decimals and a
// counter that grows per call, joined by "-" (or run together).
QString GetUniqueName();
QString GetUniqueNameEx(bool dashes);

}  // namespace app
