// The switch that lets a start be timed from outside: the program ends by
// itself once its main window has been drawn (without it the program stays
// up, see the launcher's test).
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "app/windows/program_main.h"
#include "support/test_paths.h"

namespace {

struct TRun {
  bool ended = false;
  int code = -1;
};

// The program off-screen with its settings in a scratch folder, given
// `seconds` to end by itself.
TRun RunProgram(const QStringList& args, int seconds) {
  QTemporaryDir home;
  EXPECT_TRUE(home.isValid());
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  program.setProcessEnvironment(env);
  program.start(QString::fromStdString(vaxo::testpaths::BinDir() + "/Vaxo2018NG"), args);
  EXPECT_TRUE(program.waitForStarted(10000));
  TRun run;
  run.ended = program.waitForFinished(seconds * 1000);
  if (run.ended) {
    run.code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  } else {
    program.terminate();
    program.waitForFinished(10000);
  }
  return run;
}

TEST(ProgramQuitWhenShown, TheProgramEndsCleanlyOnceItsWindowIsDrawn) {
  for (const QString& written : {QString::fromLatin1(app::kQuitWhenShownSwitch),
                                 QStringLiteral("-") + app::kQuitWhenShownSwitch}) {
    const TRun run = RunProgram({written}, 60);
    EXPECT_TRUE(run.ended) << written.toStdString();
    EXPECT_EQ(run.code, 0) << written.toStdString();
  }
}

}  // namespace
