// Several processes on one INI file (fork): writes replace the file whole,
// the fast INI's merge loses no section, and a write that fails halfway
// (a file-size limit standing in for a full disk) leaves the old file.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include "app/framework/ini/fast_mem_ini_file.h"
#include "app/framework/ini/ini_file.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "ini_test_support.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::FileBytes;
using testing::PutFileBytes;
using testing::Q;

// Real time for processes that really compete, with pauses of 1 ms.
class TShortPauseClock : public TWaitClock {
 public:
  qint64 NowMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void SleepMs(int) override { ::usleep(1000); }
};

// The threads of this process. A child forked beside another thread may
// inherit a lock that thread held (the sanitizer's allocator's, Qt's) and
// wait on it for ever; the tests before these in the same program leave
// worker threads of Qt's pool behind.
int ThreadCount() {
  return static_cast<int>(
      QDir(Q("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Runs `body` in a child process; its result is the child's exit code.
template <typename Body>
pid_t ForkIniChild(Body body) {
  QThreadPool::globalInstance()->waitForDone();
  // A pool's worker told to go may still be on its way out.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ThreadCount() != 1 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  if (ThreadCount() != 1) {
    QString names;
    for (const QString& t : QDir(Q("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      names +=
          u' ' + QString::fromLatin1(FileBytes(Q("/proc/self/task/") + t + Q("/comm"))).trimmed();
    ADD_FAILURE() << "a child would be forked beside " << ThreadCount() - 1
                  << " other threads:" << names.toStdString();
    return -1;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 100;
    try {
      code = body();
    } catch (...) {
      code = 101;
    }
    ::_exit(code);
  }
  return pid;
}

// Another test of the same program may leave threads behind that never
// end (GLib's, once the desktop keyring has been asked), and the children
// must not be forked beside them: each test runs in the program started
// again for it alone. True in the process that started it, which then has
// the outcome as its own.
bool RunAlone() {
  static const char* const kAlone = "VAXO_INI_PROCESSES_ALONE";
  if (qEnvironmentVariableIsSet(kAlone)) return false;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString name =
      QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kAlone), Q("1"));
  env.remove(Q("GTEST_TOTAL_SHARDS"));
  env.remove(Q("GTEST_SHARD_INDEX"));
  QProcess run;
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {Q("--gtest_brief=1"), Q("--gtest_filter=") + name});
  const bool finished = run.waitForFinished(300000);
  const QString output = QString::fromLocal8Bit(run.readAll());
  EXPECT_TRUE(finished) << output.toStdString();
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
  // The test itself ran there, not a filter that matched nothing.
  EXPECT_TRUE(output.contains(Q("[  PASSED  ] 1 test."))) << output.toStdString();
  return true;
}

int WaitIniChild(pid_t pid) {
  int status = 0;
  if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
}

// One byte each way between the test and a child it drives; 0 when the
// other side is gone or silent for a minute (a hung child fails the test
// instead of hanging it).
bool PutStep(int fd, char step) {
  for (;;) {
    const ssize_t n = ::write(fd, &step, 1);
    if (n == 1) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

char TakeStep(int fd) {
  struct pollfd ready {
    fd, POLLIN, 0
  };
  for (;;) {
    const int n = ::poll(&ready, 1, 60000);
    if (n < 0 && errno == EINTR) continue;
    if (n != 1) return 0;
    char step = 0;
    const ssize_t got = ::read(fd, &step, 1);
    if (got < 0 && errno == EINTR) continue;
    return got == 1 ? step : 0;
  }
}

// The clock of a child the test drives: every pause of a wait for the lock
// is told to the test, and the wait goes on only when the test says so. Its
// time moves only by the pauses, so no wait runs out however slow the
// machine is.
class TDrivenWaitClock : public TWaitClock {
 public:
  TDrivenWaitClock(int in, int out) : in_(in), out_(out) {}
  qint64 NowMs() override { return now_; }
  void SleepMs(int ms) override {
    now_ += ms;
    if (!PutStep(out_, 'w') || TakeStep(in_) != 'g') ::_exit(102);
  }

 private:
  int in_;
  int out_;
  qint64 now_ = 1000000;
};

// A child that writes one section of its own per round, each step when the
// test says: 'o' opens the file and writes the section, 'u' writes the file
// (answering 'w' for each pause of its wait and going on at 'g'), 'q' ends.
struct TDrivenWriter {
  pid_t pid = -1;
  int commands = -1;  // the test writes here
  int answers = -1;   // the test reads here
};

TDrivenWriter ForkDrivenWriter(const QString& path, int c) {
  int down[2], up[2];
  if (::pipe(down) != 0) return {};
  if (::pipe(up) != 0) {
    ::close(down[0]);
    ::close(down[1]);
    return {};
  }
  const pid_t pid = ForkIniChild([&] {
    ::close(down[1]);
    ::close(up[0]);
    const int in = down[0], out = up[1];
    SetWaitClock(std::make_unique<TDrivenWaitClock>(in, out));
    std::unique_ptr<TFastMemIniFile> ini;
    for (int round = 0;;) {
      switch (TakeStep(in)) {
        case 'o':
          ini = std::make_unique<TFastMemIniFile>(path);
          ini->WriteString(QStringLiteral("P%1_%2").arg(c).arg(round), Q("k"),
                           QString::number(round));
          ++round;
          if (!PutStep(out, 'o')) return 3;
          break;
        case 'u':
          if (!ini) return 4;
          ini->UpdateFile();
          ini.reset();
          if (!PutStep(out, 'd')) return 3;
          break;
        case 'q':
          return 0;
        default:
          return 5;
      }
    }
  });
  ::close(down[0]);
  ::close(up[1]);
  return {pid, down[1], up[0]};
}

// Both processes have read the file before either writes it, and both wait
// for the lock while the test holds it: each round, the writer let in second
// holds a copy older than the file and must merge the other's section.
TEST(IniProcessesTest, FastIniWritersOfTwoProcessesLoseNoSection) {
  if (RunAlone()) return;
  QTemporaryDir dir;
  const QString path = dir.filePath(Q("wspolny.ini"));
  constexpr int kRounds = 20;
  std::vector<TDrivenWriter> writers;
  for (int c = 0; c < 2; ++c) writers.push_back(ForkDrivenWriter(path, c));
  for (const TDrivenWriter& w : writers) ASSERT_GT(w.pid, 0);
  auto step = [](const TDrivenWriter& w, char say, char expect) {
    return PutStep(w.commands, say) && TakeStep(w.answers) == expect;
  };
  bool driven = true;
  for (int i = 0; i < kRounds && driven; ++i) {
    const TDrivenWriter& first = writers[i % 2];
    const TDrivenWriter& second = writers[1 - i % 2];
    driven = step(first, 'o', 'o') && step(second, 'o', 'o');
    TLockedFile holder;
    driven = driven && holder.TryOpen(path, TFileLockKind::Exclusive, true) == TLockedFile::Opened;
    driven = driven && step(first, 'u', 'w') && step(second, 'u', 'w');
    holder.Close();
    driven = driven && step(first, 'g', 'd') && step(second, 'g', 'd');
    EXPECT_TRUE(driven) << "round " << i;
    // The file holds every section written so far, after every round.
    EXPECT_EQ(FileBytes(path).count("[P"), 2 * (i + 1)) << "round " << i;
  }
  for (const TDrivenWriter& w : writers) {
    if (driven)
      PutStep(w.commands, 'q');
    else
      ::kill(w.pid, SIGKILL);
    ::close(w.commands);
    ::close(w.answers);
  }
  for (const TDrivenWriter& w : writers) EXPECT_EQ(WaitIniChild(w.pid), driven ? 0 : 200 + SIGKILL);
  TFastMemIniFile ini(path);
  QStringList sections;
  ini.ReadSections(sections);
  EXPECT_EQ(sections.size(), 2 * kRounds);
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < kRounds; ++i)
      EXPECT_EQ(ini.ReadString(QStringLiteral("P%1_%2").arg(c).arg(i), Q("k"), Q("brak")),
                QString::number(i));
  EXPECT_TRUE(testing::OtherFiles(dir.path(), Q("wspolny.ini")).isEmpty());
}

TEST(IniProcessesTest, AReaderNeverSeesAHalfWrittenFile) {
  if (RunAlone()) return;
  QTemporaryDir dir;
  const QString path = dir.filePath(Q("duzy.ini"));
  constexpr int kRounds = 15;
  std::vector<pid_t> children;
  for (int c = 0; c < 2; ++c)
    children.push_back(ForkIniChild([&, c] {
      SetWaitClock(std::make_unique<TShortPauseClock>());
      SetDialogService(std::make_unique<TScriptedDialogService>());
      for (int i = 0; i < kRounds; ++i) {
        TIniFile ini(path);
        ini.WriteString(Q("S"), Q("v"), QString(50000, QChar(u'a' + c)));
        ini.WriteString(Q("S"), Q("n"), QString::number(i));
      }
      return 0;
    }));
  // Without any lock, every read shows one whole version of the file.
  const QRegularExpression whole(Q("^\\[S\\]\r\nv=(a{50000}|b{50000})\r\nn=\\d+\r\n\r\n$"));
  for (int reads = 0; reads < 400; ++reads) {
    const QByteArray bytes = FileBytes(path);
    if (bytes.isEmpty()) continue;
    ASSERT_TRUE(whole.match(QString::fromLatin1(bytes)).hasMatch())
        << "torn file of " << bytes.size() << " bytes";
  }
  for (pid_t child : children) EXPECT_EQ(WaitIniChild(child), 0);
  EXPECT_TRUE(whole.match(QString::fromLatin1(FileBytes(path))).hasMatch());
  EXPECT_TRUE(testing::OtherFiles(dir.path(), Q("duzy.ini")).isEmpty());
}

TEST(IniProcessesTest, ASaveThatFailsHalfwayLeavesTheOldFileWhole) {
  if (RunAlone()) return;
  QTemporaryDir dir;
  const QString path = dir.filePath(Q("ustawienia.ini"));
  const QByteArray old("[Ustawienia]\r\nJezyk=PL\r\nRok=2018\r\n\r\n");
  PutFileBytes(path, old);
  const pid_t child = ForkIniChild([&] {
    testing::TScopedTestClock clock;
    TScopedScriptedDialogs dialogs;
    ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit { 4096, 4096 };
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    {
      TIniFile ini(path);
      ini.WriteString(Q("Ustawienia"), Q("Opis"), QString(20000, QChar(u'x')));
    }
    // The save waited, could not write the temporary copy either, and said
    // so: the two boxes naming the files and the error of the copy.
    return dialogs->ShownBoxes().size() == 3 ? 0 : 3;
  });
  EXPECT_EQ(WaitIniChild(child), 0);
  EXPECT_EQ(FileBytes(path), old);
  EXPECT_TRUE(testing::OtherFiles(dir.path(), Q("ustawienia.ini")).isEmpty());
}

}  // namespace
}  // namespace app
