#pragma once
// The program's hidden owner: made first, never shown, it carries out the
// command line (the first document window, the documents and form projects
// named there, the text exchange of a set) and lives until the program
// ends. Closing it ends the program; that happens when the last document
// window goes.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>

namespace app {

class TForm_FormWindow;

// Message of the owner (WM_USER + 101): open the next named file; wParam 1
// in a new window, 0 in the window kept in `fw`.
inline constexpr unsigned kOpenNamedFileMessage = 0x0400 + 101;

class TForm_MainFormFormul : public QWidget {
  Q_OBJECT
 public:
  TForm_MainFormFormul();
  ~TForm_MainFormFormul() override;

  // The owner of the running program; nil before it is made and after it
  // is gone.
  static TForm_MainFormFormul* OwnerForm();

  // The start-up: the program's arguments (its own name not among them)
  // carried out, the hint switch taken from the settings.
  void FormCreate(const QStringList& args);
  // Carries out the arguments: opens the first window and what they name,
  // exchanges the set as text, and shows the windows or, with "HIDE", ends
  // the program.
  void InitFormuls(const QStringList& args);
  // Where names without a folder of the text exchange are taken; empty: the
  // program's folder.
  void SetProgramFolder(const QString& folder) { FProgramFolder = folder; }

  // Whether the program may end: every document window agrees to close.
  // In embedding mode never.
  bool FormCloseQuery();
  // Ends the program when FormCloseQuery allows it; true when it ended.
  bool Close();
  // The program was ended (by "HIDE" or by closing its last window).
  bool Terminated() const { return FTerminated; }

  // The window in which the deferred open opens its file.
  QPointer<TForm_FormWindow> fw;

 signals:
  // The program ends: the event loop is to stop.
  void ProgramEnds();

 protected:
  void customEvent(QEvent* event) override;

 private:
  void ApplicationStateChanged(Qt::ApplicationState state);
  void End();
  // Opens a form project of the command line in the window; a definition
  // that fails to read is reported in one message box and leaves neither
  // its forms nor, when the window was made for it (OwnWindow), the window;
  // false then.
  bool OpenStartupProject(TForm_FormWindow& Window, const QString& Path, bool OwnWindow);

  // Files waiting for the deferred open, one per posted message: each
  // "-D=" keeps its own.
  std::deque<QString> FNames;
  QPointer<QWidget> lastActiveForm;
  QString FProgramFolder;
  bool FTerminated = false;
  // "HIDE" was given: the windows opened later stay hidden too.
  bool FHidden = false;
};

}  // namespace app
