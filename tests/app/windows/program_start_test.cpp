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
#include "app/framework/util/dialog_service.h"
#include "app/framework/util/folders.h"
#include "app/framework/util/lifetime.h"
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
