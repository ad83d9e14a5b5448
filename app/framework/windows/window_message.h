#pragma once
// Window messages posted to a window for later handling: an event carrying
// the message number, wParam and lParam, posted to the window's event queue
// and handled in its customEvent.
#include <QEvent>
#include <QObject>
#include <cstdint>

namespace app {

inline constexpr unsigned WM_USER = 0x0400;

class TWindowMessageEvent : public QEvent {
 public:
  TWindowMessageEvent(unsigned Msg, std::uintptr_t WParam, std::intptr_t LParam);

  // The one event type of posted window messages.
  static QEvent::Type EventType();

  unsigned Msg() const { return msg_; }
  std::uintptr_t WParam() const { return wparam_; }
  std::intptr_t LParam() const { return lparam_; }
  // Set by the handler; read by SendWindowMessage.
  std::intptr_t Result = 0;

 private:
  unsigned msg_;
  std::uintptr_t wparam_;
  std::intptr_t lparam_;
};

// Queues the message for `target` (nothing for null); it is handled when
// the event loop next runs, after the messages posted before it.
void PostWindowMessage(QObject* target, unsigned Msg, std::uintptr_t WParam = 0,
                       std::intptr_t LParam = 0);
// Handles the message at once and returns the handler's result (0 for null).
std::intptr_t SendWindowMessage(QObject* target, unsigned Msg, std::uintptr_t WParam = 0,
                                std::intptr_t LParam = 0);
// The message carried by `event`, or nullptr for another event.
const TWindowMessageEvent* AsWindowMessage(const QEvent* event);

}  // namespace app
