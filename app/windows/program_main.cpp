#include "app/windows/program_main.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

#include "app/controls/datafields/orvex_fields.h"
#include "app/document/utils/form_folders.h"
#include "app/framework/help/help_contexts.h"
#include "app/framework/ini/ini_register.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/command_line.h"
#include "app/framework/windows/qt_translations.h"
#include "app/framework/windows/screen_fit.h"
#include "app/modules/bridge/portal_files.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/imports/last_year_dict.h"
#include "app/modules/library/calc_library.h"
#include "app/windows/main/info/info_windows.h"
#include "app/windows/main/info/summary_window.h"
#include "app/windows/main/new_return.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/print_feedback.h"
#include "app/windows/main/report/import_report.h"
#include "app/windows/main/start/start_files.h"
#include "app/windows/main/start/transfer_form_link.h"
#include "app/windows/opp/opp_picker_window.h"
#include "app/windows/options_registration.h"
#include "app/windows/startup/main_form_formul.h"
#include "shared/exception.h"

namespace app {

namespace {

// A start timed from outside, or one with hidden windows ("HIDE"), must
// never wait for a person: every message box and dialog is written to the
// standard error output and answered with its default button (a dialog is
// cancelled). An error box is remembered, so that the program ends with a
// status that says so.
class TUnattendedDialogService : public TDialogService {
 public:
  int MessageBox(QWidget*, const QString& text, const QString& caption, unsigned flags) override {
    std::fprintf(stderr, "Vaxo2018NG: komunikat: %s: %s\n", caption.toUtf8().constData(),
                 text.toUtf8().constData());
    if ((flags & MB_ICONMASK) == MB_ICONERROR) FErrorShown = true;
    return DefaultAnswer(flags);
  }
  bool ErrorShown() const { return FErrorShown; }
  int ExecDialog(QDialog& dialog) override {
    std::fprintf(stderr, "Vaxo2018NG: okno dialogowe: %s\n",
                 dialog.windowTitle().toUtf8().constData());
    return QDialog::Rejected;
  }

 private:
  bool FErrorShown = false;
};

// Ends the event loop once a widget of the main window has been painted:
// the window is then on the screen with its content drawn. Every window
// that comes up is written to the standard error output.
class TQuitWhenShown : public QObject {
 public:
  TQuitWhenShown() { qApp->installEventFilter(this); }
  ~TQuitWhenShown() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->isWindow())
        std::fprintf(stderr, "Vaxo2018NG: okno: %s\n", widget->metaObject()->className());
    }
    if (!FDone && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && qobject_cast<TForm_PITWindow*>(widget->window()) != nullptr) {
        FDone = true;
        // exit(), not quit(): the owner would be asked to close the windows.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool FDone = false;
};

}  // namespace

int RunMainWindow(std::unique_ptr<QWidget> window) {
  window->show();
  const int code = QApplication::exec();
  // The window may still use the settings while it closes.
  window.reset();
  // INI files still open are written before the settings store goes.
  PlikiIni().CloseAll();
  FinalizeUtilityUnit();
  return code;
}

int RunOwnerForm(const QList<QString>& args) {
  int code = 0;
  {
    TForm_MainFormFormul owner;
    QObject::connect(&owner, &TForm_MainFormFormul::ProgramEnds, qApp,
                     [] { QCoreApplication::exit(0); });
    owner.FormCreate(args);
    if (!owner.Terminated()) code = QApplication::exec();
  }
  PlikiIni().CloseAll();
  FinalizeUtilityUnit();
  return code;
}

bool StartProgramModules(const QString& programDir) {
  QApplication::setApplicationDisplayName(ApplicationTitle());
  RegisterOrvexFieldClasses();
  LoadPortalFiles(MainProgramFile());
  if (TApliParams* params = GetApliParams()) SetFolderDefaults(*params);
  // Without this year's library no window opens, and nothing that serves
  // the windows (options pages, help, form modules) is set up before it.
  try {
    LoadCurrentYearLibrary(programDir);
  } catch (const vaxo::Exception& e) {
    ShowErrorBox(QString::fromUtf8(e.what()));
    return false;
  }
  InstallMainWindowSetLocator();
  ImportDictFromLastYear();
  RegisterOptionsPages();
  // Before any window: a form opens only when its module is registered.
  RegisterFormModules();
  GetHelpMan();
  FormWindowClass() = [] { return std::make_unique<TForm_PITWindow>(); };
  InstallVaxoFeedBack();
  SetNewReturnWizard(RunNewReturnWizard);
  // The start page, the welcome window and the forms' OPP fields open the
  // program's own list.
  InstallOPPPickerWindow();
  RegisterPITHTMLProc();
  return true;
}

void EndProgramModules() {
  // The report's window goes while the application still runs.
  RaportClear();
  ReleaseCurrentYearLibrary();
}

int RunAtProgramBoundary(const std::function<int()>& program) noexcept {
  int code = kProgramFailed;
  std::string message;
  if (vaxo::CatchAtBoundary([&] { code = program(); }, message)) return code;
  std::fprintf(stderr, "Vaxo2018NG: %s\n", message.c_str());
  return kProgramFailed;
}

}  // namespace app

VAXO_EXPORT int VaxoNGMain(int argc, char** argv) noexcept {
  return app::RunAtProgramBoundary([&] {
    QApplication application(argc, argv);
    app::InstallQtTranslations(application);
    app::InstallScreenFit(application);
    QStringList args = QCoreApplication::arguments().mid(1);
    const int quitWhenShown =
        app::FindCmdLineParamIn(args, QLatin1String(app::kQuitWhenShownSwitch));
    std::unique_ptr<app::TQuitWhenShown> quitter;
    if (quitWhenShown >= 0) {
      args.removeAt(quitWhenShown);
      quitter = std::make_unique<app::TQuitWhenShown>();
    }
    // With its windows hidden the program is run by another one: a message
    // box would wait for ever where no one sees it.
    const bool hidden = app::FindCmdLineParamIn(args, QStringLiteral("HIDE")) >= 0;
    app::TUnattendedDialogService* unattended = nullptr;
    if (quitWhenShown >= 0 || hidden) {
      auto service = std::make_unique<app::TUnattendedDialogService>();
      unattended = service.get();
      app::SetDialogService(std::move(service));
    }
    if (!app::StartProgramModules(QCoreApplication::applicationDirPath()))
      return app::kProgramFailed;
    // The owner ends the program when the last document window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    // The welcome window comes up once the main window is there, and the
    // summary window after it.
    std::unique_ptr<app::TForm2> summary;
    QTimer::singleShot(0, qApp, [&summary] {
      app::ShowOdAutoraAtStart();
      summary = std::make_unique<app::TForm2>();
    });
    const int code = app::RunOwnerForm(args);
    summary.reset();
    quitter.reset();
    app::EndProgramModules();
    if (hidden && code == 0 && unattended != nullptr && unattended->ErrorShown())
      return app::kProgramFailed;
    return code;
  });
}
