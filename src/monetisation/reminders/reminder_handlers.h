#pragma once

#include "platform_services/api/base_notification_handler.h"

namespace Corvane {
class ISystemService;
}

namespace Lexora {

class IShopService;

struct DailyReminderSettings : NotificationTexts {
  TimeSerializable MinTime;

  void Bind(JsonFields& field) {
    NotificationTexts::Bind(field);
    field("MinTime", MinTime);
  }
};

struct ReminderSettings {
  DailyReminderSettings Daily;
  NotificationTexts FreeItems;

  void Bind(JsonFields& field) {
    field.Required("Daily", Daily);
    field.Required("FreeItems", FreeItems);
  }
};

// Calls the player back at a fixed time of day.
class DelayedPushConditionHandler : public BaseNotificationHandler {
 public:
  explicit DelayedPushConditionHandler(const DailyReminderSettings& settings)
      : BaseNotificationHandler(settings), _minTime(settings.MinTime.ToTimeSpan()) {}

  void Initialize(Container& container) override;

 private:
  TimeSpan _minTime;
};

// Points to the shop's free items: soon if some are unclaimed, else when they come back.
class FreeItemsRestockPushConditionHandler : public BaseNotificationHandler {
 public:
  using BaseNotificationHandler::BaseNotificationHandler;

  void Initialize(Container& container) override;
  // The first moment from `target` on whose time of day lies between `min` and `max`.
  static DateTime GetNextSuitableTime(DateTime target, TimeSpan min, TimeSpan max);

 private:
  TimeSpan TimeUntilWorthAVisit(DateTime utcNow) const;

  Ref<IShopService> _shopService;
  Ref<ISystemService> _systemService;
};

}  // namespace Lexora
