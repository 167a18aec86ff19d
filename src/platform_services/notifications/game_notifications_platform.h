/*
 * Wraps the notification center so that callers deal with GameNotification instead of the SDK's
 * records. Incoming records are wrapped and passed on through one signal, while the other calls go
 * straight to the center. Cancelling concerns notifications still scheduled, and dismissing
 * concerns those already delivered.
 */
#pragma once

#include "platform_services/api/game_notification.h"

namespace Corvane {

// The platform's notification facility in the game's terms.
class GameNotificationsPlatform : public IDisposable {
 public:
  GameNotificationsPlatform(Ref<Sdk::INotificationCenter> center, const Sdk::NotificationChannel& channel)
      : _center(std::move(center)) {
    // The channel is set up before anything is received or scheduled through this object.
    _center->Initialize(channel);
    _receiving = _center->OnReceived().Subscribe(
        [this](const Sdk::Notification& record) { _received.OnNext({record}); });
  }

  const Observable<GameNotification>& NotificationReceived() const { return _received; }
  Task<bool> RequestNotificationPermission() { return _center->RequestPermission(); }
  GameNotification CreateNotification() const { return {}; }
  // Takes the notification by reference because the id assigned by the center is written back to
  // it. The caller needs that id to cancel or dismiss it later.
  void ScheduleNotification(GameNotification& gameNotification, DateTime deliveryTime) {
    gameNotification.SetId(_center->Schedule(gameNotification.InternalNotification, deliveryTime));
  }
  void CancelNotification(int id) { _center->CancelScheduled(id); }
  void DismissNotification(int id) { _center->CancelDelivered(id); }
  void CancelAllScheduledNotifications() { _center->CancelAllScheduled(); }
  void DismissAllDisplayedNotifications() { _center->CancelAllDelivered(); }
  // Gives the notification the center names as last responded to, or nothing if there is none.
  std::optional<GameNotification> GetLastNotification() const {
    const std::optional<Sdk::Notification> record = _center->LastResponded();
    return record ? std::optional(GameNotification{*record}) : std::nullopt;
  }
  void OnForeground() { _center->ClearBadge(); }
  void OnBackground() {}
  // Only stops receiving. Scheduled notifications stay scheduled.
  void Dispose() override { _receiving.Dispose(); }

 private:
  Ref<Sdk::INotificationCenter> _center;
  Subject<GameNotification> _received;
  Subscription _receiving;
};

}  // namespace Corvane
