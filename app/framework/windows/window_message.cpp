#include "app/framework/windows/window_message.h"

#include <QCoreApplication>

namespace app {

TWindowMessageEvent::TWindowMessageEvent(unsigned Msg, std::uintptr_t WParam, std::intptr_t LParam)
    : QEvent(EventType()), msg_(Msg), wparam_(WParam), lparam_(LParam) {}

QEvent::Type TWindowMessageEvent::EventType() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void PostWindowMessage(QObject* target, unsigned Msg, std::uintptr_t WParam, std::intptr_t LParam) {
  if (target == nullptr) return;
  QCoreApplication::postEvent(target, new TWindowMessageEvent(Msg, WParam, LParam));
}

std::intptr_t SendWindowMessage(QObject* target, unsigned Msg, std::uintptr_t WParam,
                                std::intptr_t LParam) {
  if (target == nullptr) return 0;
  TWindowMessageEvent event(Msg, WParam, LParam);
  QCoreApplication::sendEvent(target, &event);
  return event.Result;
}

const TWindowMessageEvent* AsWindowMessage(const QEvent* event) {
  if (event == nullptr || event->type() != TWindowMessageEvent::EventType()) return nullptr;
  return static_cast<const TWindowMessageEvent*>(event);
}

}  // namespace app
