/*
 * Holds the one wait clock of the process, a steady clock by default, and lets SetWaitClock swap
 * in another.
 */
#include "app/framework/ini/wait_clock.h"

#include <QThread>
#include <chrono>

namespace app {
namespace {

class TSteadyWaitClock : public TWaitClock {
 public:
  qint64 NowMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void SleepMs(int ms) override { QThread::msleep(static_cast<unsigned long>(ms)); }
};

std::unique_ptr<TWaitClock>& InstalledWaitClock() {
  static std::unique_ptr<TWaitClock> clock = std::make_unique<TSteadyWaitClock>();
  return clock;
}

}  // namespace

TWaitClock& WaitClock() { return *InstalledWaitClock(); }

std::unique_ptr<TWaitClock> SetWaitClock(std::unique_ptr<TWaitClock> clock) {
  if (!clock) clock = std::make_unique<TSteadyWaitClock>();
  // The swap leaves the former clock in the argument, which hands it to the caller. A reference
  // got from WaitClock earlier stays valid only while that clock is kept.
  InstalledWaitClock().swap(clock);
  return clock;
}

}  // namespace app
