/*
 * Passes insertion and removal notices to one callback, and uses the destroyed signal of each
 * watched object to report its end.
 */
#include "app/document/utils/notification_man.h"

namespace app {

TNotificationMan::TNotificationMan(QObject* owner) : QObject(owner) {}

TNotificationMan::~TNotificationMan() {
  Notification(this, opRemove);
  FOnNotification = nullptr;
}

void TNotificationMan::FreeNotification(QObject* AComponent) {
  if (!AComponent) return;
  Notification(AComponent, opInsert);
  // The signal comes from the QObject destructor, so the callback may compare the pointer but not
  // use the derived object.
  connect(AComponent, &QObject::destroyed, this,
          [this](QObject* gone) { Notification(gone, opRemove); });
}

void TNotificationMan::Notification(QObject* AComponent, TOperation Operation) {
  if (FOnNotification) FOnNotification(AComponent, Operation);
}

}  // namespace app
