// The program starts and shows its main window with the program's title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/document/utils/form_folders.h"
#include "app/framework/options/params_frames.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/folders.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/program_main.h"
#include "shared/exception.h"
#include "shared/registry.h"
#include "support/test_paths.h"

namespace {

TEST(ProgramStart, MainWindowShowsTheProgramTitle) {
  // The window keeps its place among the settings: in a scratch folder,
  // with a store of its own that is gone again afterwards.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray saved_xdg = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  vaxo::SetRegistryFolder("");
  app::ClearCachedFolders();
  app::FinalizeUtilityUnit();
  {
    app::TForm_PITWindow window;
    window.show();
    // exit(), not quit(): quit() would close the window first.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok"));
  }
  app::FinalizeUtilityUnit();
  if (saved_xdg.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", saved_xdg);
  app::ClearCachedFolders();
}

TEST(ProgramStart, LauncherRunsUntilTheWindowCloses) {
  QProcess launcher;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  launcher.setProcessEnvironment(env);
  launcher.start(QString::fromStdString(vaxo::testpaths::BinDir() + "/Vaxo2018NG"), {});
  ASSERT_TRUE(launcher.waitForStarted(10000));
  // Still running after a moment: the main window's event loop is up.
  EXPECT_FALSE(launcher.waitForFinished(1500));
  launcher.terminate();
  launcher.waitForFinished(10000);
}

// Settings changed while the program runs, and not saved on their own, are
// saved on the program's way out and read back by the next start.
TEST(ProgramStart, SettingsChangedWhileRunningSurviveTheProgramsEnd) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray saved_xdg = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  vaxo::SetRegistryFolder("");
  app::ClearCachedFolders();
  app::FinalizeUtilityUnit();  // no store of an earlier test is left to answer

  app::TApliParams* params = app::GetApliParams();
  params->SetParam(QStringLiteral("Zoom"), 125);
  params->SetValues(QStringLiteral("Folders"), QStringLiteral("Ostatni"), QStringLiteral("/x/y"));
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  EXPECT_EQ(app::RunMainWindow(std::make_unique<app::TForm_PITWindow>()), 0);

  app::TApliParams* next = app::GetApliParams();  // the next start's store
  EXPECT_EQ(next->GetParam(QStringLiteral("Zoom")).toString(), QStringLiteral("125"));
  EXPECT_EQ(next->GetValues(QStringLiteral("Folders"), QStringLiteral("Ostatni")).toString(),
            QStringLiteral("/x/y"));
  app::FinalizeUtilityUnit();

  if (saved_xdg.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", saved_xdg);
  vaxo::SetRegistryFolder("");
  app::ClearCachedFolders();
}

// Runs the start-up of the program's modules with the settings in a
// scratch folder; `check` looks at what it left.
void WithScratchSettings(const std::function<void(const QTemporaryDir&)>& check) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray saved_xdg = qgetenv("XDG_CONFIG_HOME");
  const QByteArray saved_home = qgetenv("HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  qputenv("HOME", dir.path().toLocal8Bit());
  vaxo::SetRegistryFolder("");
  app::ClearCachedFolders();
  app::FinalizeUtilityUnit();
  app::ClearFormFolders();
  check(dir);
  app::ClearFormFolders();
  app::FinalizeUtilityUnit();
  qputenv("HOME", saved_home);
  if (saved_xdg.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", saved_xdg);
  vaxo::SetRegistryFolder("");
  app::ClearCachedFolders();
}

TEST(ProgramStart, ReturnsAreSavedInTheUsersDocumentsFolderNotWhereTheProgramStarted) {
  WithScratchSettings([](const QTemporaryDir& dir) {
    // The folders are set up before the library is bound; a folder without
    // the library keeps the rest of the start (and its global hooks) away.
    app::TScopedScriptedDialogs dialogs;
    EXPECT_FALSE(app::StartProgramModules(dir.path()));
    const QString expected =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("Dokumenty Plexo")) +
        u'/';
    EXPECT_EQ(app::ReadDocumentsDir(false), expected);
    EXPECT_EQ(app::GetDocumentsDir(false), expected);
    EXPECT_NE(app::ReadDocumentsDir(false), QDir::currentPath() + u'/');
    // Asked to be made, it is made.
    EXPECT_EQ(app::ReadDocumentsDir(true), expected);
    EXPECT_TRUE(QDir(expected).exists());
  });
}

TEST(ProgramStart, AMissingLibraryStopsTheStartBeforeAnythingThatServesTheWindows) {
  WithScratchSettings([](const QTemporaryDir& dir) {
    app::TScopedScriptedDialogs dialogs;
    app::ClearParamsFrameClasses();
    EXPECT_FALSE(app::StartProgramModules(dir.path()));
    ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
    EXPECT_TRUE(dialogs->ShownBoxes()[0].text.startsWith(
        QStringLiteral("Nie znaleziono modułu obliczeń \"") + dir.path()))
        << dialogs->ShownBoxes()[0].text.toStdString();
    // The options pages come after the library: none is registered.
    EXPECT_TRUE(app::ParamsFrameClasses().empty());
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
  });
}

// The built program in a folder of its own without the calculation library:
// it ends at once with the one box that names the library, and no window.
// The program run as a separate process with its windows off screen and its
// settings in the test's folder, until it ends by itself or the time is up
// (then it is killed and `Ended` is false).
struct TProgramRun {
  bool Ended = false;
  QProcess::ExitStatus Status = QProcess::CrashExit;
  int Code = -1;
  QString Errors;
};

TProgramRun RunProgram(const QTemporaryDir& dir, const QString& program, const QStringList& args,
                       int timeoutMs) {
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("HOME"), dir.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
  run.setProcessEnvironment(env);
  run.start(program, args);
  TProgramRun result;
  if (!run.waitForStarted(10000)) return result;
  result.Ended = run.waitForFinished(timeoutMs);
  if (!result.Ended) {
    run.kill();
    run.waitForFinished(10000);
  }
  result.Status = run.exitStatus();
  result.Code = run.exitCode();
  result.Errors = QString::fromUtf8(run.readAllStandardError());
  return result;
}

TEST(ProgramStart, TheBuiltProgramWithoutItsLibraryEndsWithOneBoxAndNoWindow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString bin = QString::fromStdString(vaxo::testpaths::BinDir());
  const QString program = dir.filePath(QStringLiteral("Vaxo2018NG"));
  // The launcher copied (the program's folder is its own), the program's
  // library beside it; the calculation library is not there.
  ASSERT_TRUE(QFile::copy(bin + QStringLiteral("/Vaxo2018NG"), program));
  ASSERT_TRUE(QFile::link(bin + QStringLiteral("/libVaxo2018NG.so"),
                          dir.filePath(QStringLiteral("libVaxo2018NG.so"))));
  const TProgramRun run =
      RunProgram(dir, program, {QString::fromLatin1(app::kQuitWhenShownSwitch)}, 120000);
  ASSERT_TRUE(run.Ended) << "the program did not end by itself";
  EXPECT_EQ(run.Status, QProcess::NormalExit);
  EXPECT_EQ(run.Code, app::kProgramFailed);
  const QStringList lines = run.Errors.split(u'\n', Qt::SkipEmptyParts);
  const QStringList boxes = lines.filter(QStringLiteral("Vaxo2018NG: komunikat: "));
  const QStringList windows = lines.filter(QStringLiteral("Vaxo2018NG: okno"));
  ASSERT_EQ(boxes.size(), 1) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("Nie znaleziono modułu obliczeń \"") + dir.path()))
      << boxes[0].toStdString();
  EXPECT_TRUE(windows.isEmpty()) << windows.join(u'\n').toStdString();
}

// Run by another program with its windows hidden ("HIDE"), the program
// meets an error at start-up (the text cannot be written where it was
// asked): the message goes to the standard error output instead of a box
// no one sees, and the program ends by itself with a status that says so.
TEST(ProgramStart, WithHiddenWindowsAStartUpErrorIsPrintedAndEndsTheProgramWithAFailure) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString bin = QString::fromStdString(vaxo::testpaths::BinDir());
  const QString project =
      QString::fromStdString(vaxo::testpaths::FormsDir()) + QStringLiteral("/PIT37_25.PXDEF");
  const QString out = dir.filePath(QStringLiteral(u"brak folderu/wynik żółty.txt"));
  const TProgramRun run = RunProgram(
      dir, bin + QStringLiteral("/Vaxo2018NG"),
      {QStringLiteral("-F=") + project, QStringLiteral("DTXOUT=") + out, QStringLiteral("HIDE")},
      60000);
  ASSERT_TRUE(run.Ended) << "the program waited for a person";
  EXPECT_EQ(run.Status, QProcess::NormalExit);
  EXPECT_EQ(run.Code, app::kProgramFailed);
  EXPECT_TRUE(run.Errors.contains(QStringLiteral(u"Wystąpił błąd w zapisie pliku: %1 .").arg(out)))
      << run.Errors.toStdString();
}

// A host's run without windows ("HIDE") that names a file the program
// cannot read ends with a failure and the file named on the standard error
// output, and writes no text from nothing.
TEST(ProgramStart, AHiddenRunNamesTheFileItCannotReadAndFails) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString bin = QString::fromStdString(vaxo::testpaths::BinDir());
  const QString text = dir.filePath(QStringLiteral(u"zły tekst.txt"));
  QFile bad(text);
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("to nie jest zeznanie\r\n");
  bad.close();
  const QString missing = dir.filePath(QStringLiteral(u"brak żółty.VAXO2018NG"));
  const QString out = dir.filePath(QStringLiteral("wynik.txt"));
  const struct {
    QString arg;
    QString named;
  } cases[] = {
      {missing, QStringLiteral("Nie znalazłem pliku: %1 ").arg(missing)},
      {QStringLiteral("DTX=") + text,
       QStringLiteral(u"Dane z pliku %1 nie zostały wczytane.").arg(text)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg.toStdString());
    const TProgramRun run =
        RunProgram(dir, bin + QStringLiteral("/Vaxo2018NG"),
                   {c.arg, QStringLiteral("DTXOUT=") + out, QStringLiteral("HIDE")}, 60000);
    ASSERT_TRUE(run.Ended) << "the program waited for a person";
    EXPECT_EQ(run.Status, QProcess::NormalExit);
    EXPECT_EQ(run.Code, app::kProgramFailed);
    EXPECT_TRUE(run.Errors.contains(c.named)) << run.Errors.toStdString();
    EXPECT_FALSE(QFile::exists(out));
  }
}

// The program's export lets no exception out: a failure ends the program
// with an exit code and its message on the standard error output.
static_assert(noexcept(VaxoNGMain(0, nullptr)));

TEST(ProgramStart, AFailureOfTheProgramEndsItWithAnExitCodeAndItsMessage) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(app::RunAtProgramBoundary([]() -> int { throw vaxo::Exception("Brak pamięci."); }),
            app::kProgramFailed);
  EXPECT_EQ(app::RunAtProgramBoundary([]() -> int { throw 7; }), app::kProgramFailed);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Vaxo2018NG: Brak pamięci.\nVaxo2018NG: Nieoczekiwany błąd wewnętrzny.\n");
  EXPECT_EQ(app::RunAtProgramBoundary([] { return 3; }), 3);
}

}  // namespace
