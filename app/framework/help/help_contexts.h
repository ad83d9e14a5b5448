#pragma once
// Help contexts: every window, tool bar, button and menu item that has a
// help topic carries its context number (1000 ... 1047) in the property
// "HelpContext"; the manager gives the numbers the first time a window
// becomes active, and F1 anywhere opens the topic of the nearest control
// that has one. The help launcher opens the help file and the update
// history.
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace app {

inline constexpr char kHelpContextProperty[] = "HelpContext";

// 0 when the object has no context.
int HelpContext(const QObject* object);
void SetHelpContext(QObject* object, int context);
// The context that F1 opens on a control: its own, else its nearest
// parent's; 0 for none.
int HelpContextAt(const QWidget* control);

class THelpMan : public QObject {
  Q_OBJECT
 public:
  // Watches the active window and F1 in the whole program.
  explicit THelpMan(QObject* AOwner = nullptr);
  ~THelpMan() override;

  // What the change of the active window does: a window not seen before
  // gets the contexts of its class.
  void ActiveFormChange(QWidget* window);
  bool WasActivated(const QWidget* window) const;

  // Gives the items of a menu (or menu bar) at every depth the contexts of
  // the main table ("Okno") or of the print table (any other name).
  static void AssignMenuContexts(QWidget* menu, const QString& TableName);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply(QWidget* window);

  std::vector<QPointer<QWidget>> ListaAktywowanych;
};

// The one manager, made at start-up.
THelpMan* GetHelpMan();

// The program file whose name the help files follow (the program's own by
// default; tests name another).
QString HelpProgramFile();
void SetHelpProgramFile(const QString& path);

// Opens the help file ("<program>.chm", or ".hlp" without HTML help); the
// first call fixes which. A missing file gives false, with a message unless
// silent.
bool ShowHelpFile(bool UseHtmlHelp, QWidget* Window, bool Silent);
// Forgets the file name the first call fixed (tests).
void ResetHelpFileName();
// Shows "<program>hist.hta" (its page "<program>hist.htm") or
// "<program>hist.htm"; false with a message when neither exists.
bool ShowUpdateHistory(QWidget* Window);

}  // namespace app
