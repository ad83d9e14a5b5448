#pragma once
// Message boxes go through one dialog service, so that tests answer them
// without a screen. The flags and answers keep the numbers of the Windows
// message box, which the callers throughout the program use.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QDialog;

namespace app {

// Buttons.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x02;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_RETRYCANCEL = 0x05;
// Icons.
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONMASK = 0xF0;
// Default button.
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned MB_DEFMASK = 0xF00;
// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class TDialogService {
 public:
  virtual ~TDialogService() = default;
  // Shows a message box owned by `owner` (none: no owner) and returns the
  // answer (IDOK ...).
  virtual int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                         unsigned flags) = 0;
  // Shows the program's own modal dialog and returns its result
  // (QDialog::Accepted or Rejected); the caller keeps and frees the dialog.
  virtual int ExecDialog(QDialog& dialog);
};

// Asks for a line of text in an input dialog shown through the service;
// false when the user cancels, and the text is then left as it was.
bool InputQuery(QWidget* owner, const QString& caption, const QString& prompt, QString& text);

// The message box of the screen (QMessageBox with Polish buttons).
class TQtDialogService : public TDialogService {
 public:
  int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                 unsigned flags) override;
};

// Answers message boxes from a script and records every box shown. With the
// script used up it answers the default button of the box.
class TScriptedDialogService : public TDialogService {
 public:
  struct Shown {
    QPointer<QWidget> owner;
    bool had_owner = false;
    QString text;
    QString caption;
    unsigned flags = 0;
    int answer = 0;
  };

  int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                 unsigned flags) override;

  // Plays the user's part in the next modal dialog: the handler may fill
  // the dialog's controls and returns its result; it may also throw, as the
  // dialog's own code might. With no handler left the dialog is cancelled.
  using DialogAnswer = std::function<int(QDialog& dialog)>;
  int ExecDialog(QDialog& dialog) override;
  void AnswerDialog(DialogAnswer answer) { dialog_script_.push_back(std::move(answer)); }
  // The window titles of the modal dialogs shown, in order.
  const std::vector<QString>& ShownDialogs() const { return shown_dialogs_; }
  std::size_t UnusedDialogAnswers() const { return dialog_script_.size(); }

  void Answer(int answer) { script_.push_back(answer); }
  const std::vector<Shown>& ShownBoxes() const { return shown_; }
  std::size_t UnusedAnswers() const { return script_.size(); }
  void Clear() {
    shown_.clear();
    script_.clear();
    dialog_script_.clear();
    shown_dialogs_.clear();
  }

 private:
  std::deque<int> script_;
  std::deque<DialogAnswer> dialog_script_;
  std::vector<QString> shown_dialogs_;
  std::vector<Shown> shown_;
};

// The answer of the default button of a box of these flags.
int DefaultAnswer(unsigned flags);

// The service in use (a TQtDialogService until another is set).
TDialogService& DialogService();
// Installs a service; nullptr goes back to the screen's. Returns the one
// that was installed before, so tests can put it back.
std::unique_ptr<TDialogService> SetDialogService(std::unique_ptr<TDialogService> service);

// Installs a scripted service for the lifetime of the object.
class TScopedScriptedDialogs {
 public:
  TScopedScriptedDialogs();
  ~TScopedScriptedDialogs();
  TScopedScriptedDialogs(const TScopedScriptedDialogs&) = delete;
  TScopedScriptedDialogs& operator=(const TScopedScriptedDialogs&) = delete;
  TScriptedDialogService& operator*() { return *service_; }
  TScriptedDialogService* operator->() { return service_; }

 private:
  TScriptedDialogService* service_;
  std::unique_ptr<TDialogService> previous_;
};

}  // namespace app
