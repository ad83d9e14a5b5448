/*
 * Checks that a notification relay reports a watched object when it is registered and again when
 * it is destroyed, and finally reports its own end.
 */
#include "app/document/utils/notification_man.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace app {
namespace {

TEST(NotificationManTest, RelaysNoticesAndItsOwnRemoval) {
  std::vector<std::pair<const QObject*, TOperation>> notices;
  auto relay = std::make_unique<TNotificationMan>();
  // The addresses are kept because both objects are gone when the notices are compared; they are
  // never dereferenced.
  const QObject* relayAddress = relay.get();
  relay->SetOnNotification([&](QObject* c, TOperation op) { notices.emplace_back(c, op); });
  auto watched = std::make_unique<QObject>();
  const QObject* watchedAddress = watched.get();
  relay->FreeNotification(watched.get());
  relay->FreeNotification(nullptr);
  watched.reset();
  relay.reset();
  using Notice = std::pair<const QObject*, TOperation>;
  EXPECT_EQ(notices,
            (std::vector<Notice>{
                {watchedAddress, opInsert}, {watchedAddress, opRemove}, {relayAddress, opRemove}}));
}

}  // namespace
}  // namespace app
