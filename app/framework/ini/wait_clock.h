#pragma once
// The clock of the waits for a file that another process holds. The program
// waits on the steady clock; tests install a clock of their own whose time
// moves only when a wait sleeps, so that a wait of 30 seconds takes none.
#include <QtGlobal>
#include <memory>

namespace app {

class TWaitClock {
 public:
  virtual ~TWaitClock() = default;
  // Milliseconds of a monotonic clock.
  virtual qint64 NowMs() = 0;
  virtual void SleepMs(int ms) = 0;
};

// The clock in use (the steady clock until another is set).
TWaitClock& WaitClock();
// Installs a clock; nullptr goes back to the steady clock. Returns the one
// installed before, so tests can put it back.
std::unique_ptr<TWaitClock> SetWaitClock(std::unique_ptr<TWaitClock> clock);

}  // namespace app
