#pragma once

#include "engine/core/json.h"
#include "framework/lifecycle/initializable.h"
#include "platform_services/api/game_notification.h"

namespace Corvane {

// A time of day.
struct TimeSerializable {
  int Hours = 0;
  int Minutes = 0;

  TimeSpan ToTimeSpan() const { return FromSeconds(Hours * 3600.0 + Minutes * 60.0); }
  void Bind(JsonFields& field) {
    field("Hours", Hours);
    field("Minutes", Minutes);
  }
};

class INotificationHandler : public IDisposable {
 public:
  virtual void Initialize(Container& container) = 0;
};

struct PushNotificationSettings {
  // Listed by the installer.
  std::vector<std::shared_ptr<INotificationHandler>> NotificationHandlers;
  // The part of the day in which a reminder is welcome.
  TimeSerializable DayStartTime;
  TimeSerializable DayEndTime;

  void Bind(JsonFields& field) {
    field("DayStartTime", DayStartTime);
    field("DayEndTime", DayEndTime);
  }
};

// Local notifications, on the local clock. While the system settings have them switched off every
// operation does nothing and answers nothing.
class IPushNotificationsService : public virtual IService {
 public:
  using Pending = std::shared_ptr<PendingNotification>;

  // False until the first focus change, so a handler also sends once when it subscribes.
  virtual const ReactiveProperty<bool>& OnFocusChanged() const = 0;
  // The local time of the focus change being handled, read once for the whole pass; else the clock's.
  virtual DateTime FocusChangeTime() const = 0;
  virtual const PushNotificationSettings& NotificationSettings() const = 0;
  virtual Pending SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                                   std::optional<int> badgeNumber = {}, bool reschedule = false) = 0;
  virtual std::optional<GameNotification> CreateNotification() const = 0;
  virtual Pending ScheduleNotification(GameNotification notification, DateTime deliveryTime) = 0;
  virtual void CancelNotification(int notificationId) = 0;
  virtual void CancelAllNotifications() = 0;
  // These remove delivered notifications from the shade.
  virtual void DismissNotification(int notificationId) = 0;
  virtual void DismissAllNotifications() = 0;
  // The one from which the player opened the application.
  virtual std::optional<GameNotification> GetLastNotification() const = 0;
};

}  // namespace Corvane
