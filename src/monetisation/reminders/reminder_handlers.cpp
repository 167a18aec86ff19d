/*
 * Works out when each reminder should reach the player, as a function run with the local time when
 * the game loses focus. One aims at a fixed time of day, the other at the shop's free items within
 * permitted hours.
 */
#include "monetisation/reminders/reminder_handlers.h"

#include <cmath>

#include "engine/core/log.h"
#include "framework/system/i_system_service.h"
#include "framework/system/system_settings.h"
#include "monetisation/api/i_shop_service.h"
#include "utility/time/time_extensions.h"

namespace Lexora {
namespace {
constexpr std::chrono::days Day{1};
constexpr int DaysToTry = 3;
}  // namespace

void DelayedPushConditionHandler::Initialize(Container& container) {
  BaseNotificationHandler::Initialize(container);
  SendOnFocusLoss([this](DateTime now) {
    const DateTime today = StartOfDay(now) + _minTime;
    // With a time of 10:00, leaving at 09:00 gives today at 10:00, and leaving at 10:00 sharp
    // gives tomorrow.
    return now < today ? today : today + Day;
  });
}

void FreeItemsRestockPushConditionHandler::Initialize(Container& container) {
  BaseNotificationHandler::Initialize(container);
  _shopService = container.Resolve<IShopService>();
  _systemService = container.Resolve<ISystemService>();
  const PushNotificationSettings& settings = _notificationsService->NotificationSettings();
  SendOnFocusLoss(
      [this, min = settings.DayStartTime.ToTimeSpan(), max = settings.DayEndTime.ToTimeSpan()](DateTime now) {
        // The wait is measured in UTC and added to local time, so the window applies to the
        // player's own clock.
        return GetNextSuitableTime(now + TimeUntilWorthAVisit(now - Clock::LocalOffset()), min, max);
      });
}

TimeSpan FreeItemsRestockPushConditionHandler::TimeUntilWorthAVisit(DateTime utcNow) const {
  if (_shopService->AreFreeItemsAvailable().Value()) {
    return FromSeconds(std::trunc(_systemService->GetSystemSettings().SessionInterval));
  }
  // Items return at UTC midnight: at 22:30 UTC the wait is 1 h 30 min.
  return StartOfDay(utcNow) + Day - utcNow;
}

DateTime FreeItemsRestockPushConditionHandler::GetNextSuitableTime(DateTime target, TimeSpan min,
                                                                   TimeSpan max) {
  DateTime day = StartOfDay(target);
  for (int tries = 0; tries < DaysToTry; ++tries, day += Day) {
    // For a window of 09:00 to 21:00, 07:00 becomes 09:00, 12:00 stays, and 22:00 moves to 09:00
    // the next day.
    if (target <= day + max) return std::max(target, day + min);
  }
  Log::Warning("[PUSH] Cannot get time for FreeItemsRestockPushConditionHandler");
  return day + min;
}

}  // namespace Lexora
