#pragma once
// What the INI tests share: a clock whose time moves only when a wait
// sleeps, a refusal of lock attempts, and file helpers.
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>

#include "app/framework/ini/locked_file.h"
#include "app/framework/ini/wait_clock.h"

namespace app::testing {

class TTestWaitClock : public TWaitClock {
 public:
  qint64 NowMs() override { return now; }
  void SleepMs(int ms) override {
    now += ms;
    ++sleeps;
    if (onSleep) onSleep(now);
  }
  qint64 now = 1000000;
  int sleeps = 0;
  std::function<void(qint64 now)> onSleep;
};

// Installs a test clock for the lifetime of the object.
class TScopedTestClock {
 public:
  TScopedTestClock() {
    auto clock = std::make_unique<TTestWaitClock>();
    clock_ = clock.get();
    previous_ = SetWaitClock(std::move(clock));
  }
  ~TScopedTestClock() { SetWaitClock(std::move(previous_)); }
  TScopedTestClock(const TScopedTestClock&) = delete;
  TScopedTestClock& operator=(const TScopedTestClock&) = delete;
  TTestWaitClock* operator->() { return clock_; }
  qint64 Elapsed() const { return clock_->now - 1000000; }

 private:
  TTestWaitClock* clock_;
  std::unique_ptr<TWaitClock> previous_;
};

// Refuses lock attempts while `refuse` answers true.
class TScopedLockFault {
 public:
  explicit TScopedLockFault(TFileLockFault refuse)
      : previous_(SetFileLockFault(std::move(refuse))) {}
  ~TScopedLockFault() { SetFileLockFault(std::move(previous_)); }
  TScopedLockFault(const TScopedLockFault&) = delete;
  TScopedLockFault& operator=(const TScopedLockFault&) = delete;

 private:
  TFileLockFault previous_;
};

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void PutFileBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

inline unsigned FileMode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0u;
}

// Names in a folder other than the given one (leftover temporary files).
inline QStringList OtherFiles(const QString& folder, const QString& except) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  names.removeAll(except);
  return names;
}

}  // namespace app::testing
