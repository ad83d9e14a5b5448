// The program starts and shows its main window with the program's title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QCoreApplication>
#include <QTimer>

#include "app/windows/pit_window.h"

namespace {

TEST(ProgramStart, MainWindowShowsTheProgramTitle) {
  app::TForm_PITWindow window;
  window.show();
  // exit(), not quit(): quit() would close the window first.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QApplication::exec();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok"));
}

TEST(ProgramStart, LauncherRunsUntilTheWindowCloses) {
  QProcess launcher;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  launcher.setProcessEnvironment(env);
  launcher.start(QStringLiteral(VAXO_BIN_DIR "/Vaxo2018NG"), {});
  ASSERT_TRUE(launcher.waitForStarted(10000));
  // Still running after a moment: the main window's event loop is up.
  EXPECT_FALSE(launcher.waitForFinished(1500));
  launcher.terminate();
  launcher.waitForFinished(10000);
}

}  // namespace
