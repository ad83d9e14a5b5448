#pragma once
// A relay of the insertion and removal notices of the objects a view
// watches: every notice goes first to OnNotification, and the relay's own
// removal is announced before it goes.
#include <QObject>
#include <functional>

namespace app {

enum TOperation { opInsert, opRemove };

class TNotificationMan : public QObject {
  Q_OBJECT

 public:
  using TNotificationEvent = std::function<void(QObject* AComponent, TOperation Operation)>;

  explicit TNotificationMan(QObject* owner = nullptr);
  ~TNotificationMan() override;

  void SetOnNotification(TNotificationEvent e) { FOnNotification = std::move(e); }
  // Announces `AComponent` now and its removal when it is destroyed.
  void FreeNotification(QObject* AComponent);
  void Notification(QObject* AComponent, TOperation Operation);

 private:
  TNotificationEvent FOnNotification;
};

}  // namespace app
