/*
 * Shows message boxes and dialogs through one replaceable service. Callers get it from
 * DialogService(), which creates the Qt service when none is installed. SetDialogService swaps in
 * another, and TScopedScriptedDialogs does so for its own lifetime with a service that takes its
 * answers from queues and records what was shown. Both services work out the default answer from
 * the flags in the same way, and both run PrepareProgramDialog before a dialog is answered.
 */
#include "app/framework/util/dialogs/dialog_service.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "app/framework/util/dialogs/polish_file_dialog.h"

namespace app {
namespace {

// The static inside the function is created on first use, so the order in which other static
// objects start does not matter.
std::unique_ptr<TDialogService>& InstalledDialogService() {
  static std::unique_ptr<TDialogService> service;
  return service;
}

struct ButtonSpec {
  int answer;
  const char* caption;
  QMessageBox::ButtonRole role;
};

std::vector<ButtonSpec> Buttons(unsigned flags) {
  // The low four bits choose the button set. An unknown value gives a lone OK, so the list is
  // never empty and index 0 can always be used.
  switch (flags & 0x0F) {
    case MB_OKCANCEL:
      return {{IDOK, "OK", QMessageBox::AcceptRole}, {IDCANCEL, "Anuluj", QMessageBox::RejectRole}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, "Przerwij", QMessageBox::RejectRole},
              {IDRETRY, "Ponów próbę", QMessageBox::AcceptRole},
              {IDIGNORE, "Ignoruj", QMessageBox::AcceptRole}};
    case MB_YESNOCANCEL:
      return {{IDYES, "Tak", QMessageBox::YesRole},
              {IDNO, "Nie", QMessageBox::NoRole},
              {IDCANCEL, "Anuluj", QMessageBox::RejectRole}};
    case MB_YESNO:
      return {{IDYES, "Tak", QMessageBox::YesRole}, {IDNO, "Nie", QMessageBox::NoRole}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, "Ponów próbę", QMessageBox::AcceptRole},
              {IDCANCEL, "Anuluj", QMessageBox::RejectRole}};
    default:
      return {{IDOK, "OK", QMessageBox::AcceptRole}};
  }
}

std::size_t DefaultIndex(unsigned flags, std::size_t count) {
  // The default button's number starts at bit 8: 0x100 with MB_YESNO gives index 1, "Nie". With a
  // lone OK the same bits point past the end and fall back to 0.
  const std::size_t index = (flags & MB_DEFMASK) >> 8;
  return index < count ? index : 0;
}

}  // namespace

int DefaultAnswer(unsigned flags) {
  const std::vector<ButtonSpec> buttons = Buttons(flags);
  return buttons[DefaultIndex(flags, buttons.size())].answer;
}

int TQtDialogService::MessageBox(QWidget* owner, const QString& text, const QString& caption,
                                 unsigned flags) {
  // A QMessageBox needs a QApplication; with no application object, or a plain QCoreApplication,
  // the cast gives nullptr.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    // No screen yet (early start-up): the message must not be lost.
    std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    return DefaultAnswer(flags);
  }
  QMessageBox box(owner);
  box.setWindowTitle(caption);
  box.setText(text);
  switch (flags & MB_ICONMASK) {
    case MB_ICONERROR:
      box.setIcon(QMessageBox::Critical);
      break;
    case MB_ICONQUESTION:
      box.setIcon(QMessageBox::Question);
      break;
    case MB_ICONWARNING:
      box.setIcon(QMessageBox::Warning);
      break;
    case MB_ICONINFORMATION:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  const std::vector<ButtonSpec> specs = Buttons(flags);
  std::vector<QPushButton*> buttons;
  for (const ButtonSpec& spec : specs)
    buttons.push_back(box.addButton(QString::fromUtf8(spec.caption), spec.role));
  box.setDefaultButton(buttons[DefaultIndex(flags, buttons.size())]);
  // Escape answers the cancel-like button, else the only one.
  for (std::size_t i = 0; i < specs.size(); ++i) {
    // For sets of several buttons without IDCANCEL nothing is set here, and Qt takes the single
    // button with a reject or no role: "Nie" for MB_YESNO, "Przerwij" for MB_ABORTRETRYIGNORE.
    if (specs[i].answer == IDCANCEL || specs.size() == 1) box.setEscapeButton(buttons[i]);
  }
  box.exec();
  for (std::size_t i = 0; i < specs.size(); ++i)
    if (box.clickedButton() == buttons[i]) return specs[i].answer;
  // Reached when the box ended without a click on one of these buttons.
  return (flags & 0x0F) == MB_OK ? IDOK : IDCANCEL;
}

int TDialogService::ExecDialog(QDialog& dialog) {
  PrepareProgramDialog(dialog);
  return dialog.exec();
}

bool InputQuery(QWidget* owner, const QString& caption, const QString& prompt, QString& text) {
  QInputDialog input(owner);
  // A null caption leaves the dialog's own title, while an empty one that is not null replaces it.
  if (!caption.isNull()) input.setWindowTitle(caption);
  input.setLabelText(prompt);
  input.setTextValue(text);
  // Going through the service lets a scripted answer fill in the input. The caller's text changes
  // only when the dialog is accepted.
  if (DialogService().ExecDialog(input) != QDialog::Accepted) return false;
  text = input.textValue();
  return true;
}

int TScriptedDialogService::ExecDialog(QDialog& dialog) {
  PrepareProgramDialog(dialog);
  shown_dialogs_.push_back(dialog.windowTitle());
  if (dialog_script_.empty()) return QDialog::Rejected;
  // The answer leaves the queue before it runs, so a dialog it opens itself takes the next one.
  DialogAnswer answer = std::move(dialog_script_.front());
  dialog_script_.pop_front();
  const int result = answer(dialog);
  // exec() did not run, so the result is stored by hand for callers that ask dialog.result()
  // later.
  dialog.setResult(result);
  return result;
}

int TScriptedDialogService::MessageBox(QWidget* owner, const QString& text, const QString& caption,
                                       unsigned flags) {
  // With the queue empty the box is answered by its default button; a queued answer is not checked
  // against the buttons the flags offer.
  int answer = DefaultAnswer(flags);
  if (!script_.empty()) {
    answer = script_.front();
    script_.pop_front();
  }
  shown_.push_back(Shown{owner, owner != nullptr, text, caption, flags, answer});
  return answer;
}

TDialogService& DialogService() {
  std::unique_ptr<TDialogService>& service = InstalledDialogService();
  // This also restores the Qt service after SetDialogService was given nullptr.
  if (!service) service = std::make_unique<TQtDialogService>();
  return *service;
}

// The caller now owns the previous service, or gets nullptr if none was installed. References
// taken earlier from DialogService() last only as long as that object.
std::unique_ptr<TDialogService> SetDialogService(std::unique_ptr<TDialogService> service) {
  std::unique_ptr<TDialogService> previous = std::move(InstalledDialogService());
  InstalledDialogService() = std::move(service);
  return previous;
}

TScopedScriptedDialogs::TScopedScriptedDialogs() {
  auto service = std::make_unique<TScriptedDialogService>();
  // The plain pointer is taken before ownership moves to the installed service.
  service_ = service.get();
  previous_ = SetDialogService(std::move(service));
}

// The returned scripted service is destroyed here, along with its records. Nested scopes must end
// in reverse order, or the wrong service is put back.
TScopedScriptedDialogs::~TScopedScriptedDialogs() { SetDialogService(std::move(previous_)); }

}  // namespace app
