/*
 * Declares a notification centre whose only store is a map in memory, so schedules do not outlast
 * the object. Received notifications go out through one subject, which OnReceived exposes for
 * reading only. Calls about delivered notifications and the badge are just recorded and change no
 * state.
 */
#pragma once

#include <map>

#include "engine/async/cancellation.h"
#include "sdk/local/stand_in.h"
#include "sdk/notification_center.h"

namespace Sdk {

// Delivers while the process lives, as the call "Delivered". The permission is granted without a
// question, except in the modes "ask" and "deny".
class LocalNotificationCenter : public StandIn, public INotificationCenter {
 public:
  LocalNotificationCenter() : StandIn("notifications", {"ok", "ask", "deny", "silent"}) {}

  void Initialize(const NotificationChannel& channel) override;
  Task<bool> RequestPermission() override;
  int Schedule(const Notification& notification, DateTime deliveryTime) override;
  void CancelScheduled(int id) override;
  void CancelAllScheduled() override;
  void CancelDelivered(int id) override { Record("CancelDelivered", Args()("id", id)); }
  void CancelAllDelivered() override { Record("CancelAllDelivered"); }
  void ClearBadge() override { Record("ClearBadge"); }
  // Nothing here opens the application from a notification, so there is no response to report.
  std::optional<Notification> LastResponded() const override { return std::nullopt; }
  const Observable<Notification>& OnReceived() const override { return _onReceived; }

 private:
  struct Entry {
    Notification notification;
    DateTime deliveryTime;
  };

  Task<> DeliverAsync(CancellationToken token);

  std::map<int, Entry> _scheduled;
  // False until a request is refused, so delivery works before permission has been asked for. A
  // later grant clears it.
  bool _isDenied = false;
  CancellationTokenSource _delivering;
  Subject<Notification> _onReceived;
};

}  // namespace Sdk
