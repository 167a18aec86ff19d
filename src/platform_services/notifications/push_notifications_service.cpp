/*
 * Holds the game's local notifications in one list, _pending, and keeps it in step with the
 * platform and a saved file. In queue mode a new notification waits in the list; losing focus
 * hands the list to the platform and saves it, and regaining focus rebuilds it from the file. Tick
 * expires entries whose time comes while they are still listed. The platform object is made during
 * initialisation and stays absent when push is switched off, so the public methods test for it
 * before using it.
 */
#include "platform_services/notifications/push_notifications_service.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "framework/system/i_system_service.h"
#include "framework/system/system_settings.h"
#include "utility/async/task_utility.h"

namespace Corvane {

using Pending = IPushNotificationsService::Pending;

Task<> PushNotificationsService::OnInitializeAsync(CancellationToken) {
  if (!_systemService->GetSystemSettings().IsPushServiceEnabled) co_return;

  _platform.emplace(_notificationCenter,
                    Sdk::NotificationChannel{"notifications", "Notifications", "Game notifications"});
  _disposables += _platform->NotificationReceived().Subscribe(
      [this](const GameNotification& notification) { OnNotificationReceived(notification); });
  if (!_options.serializer) {
    _options.serializer =
        std::make_shared<PendingNotificationSerializer>(Application::DataPath(DefaultFilename));
  }

  // A request that is never answered must not keep the game behind its loading screen.
  constexpr float PermissionTimeoutSeconds = 30;
  co_await TaskUtility::WaitAtMost(StartWhenAnsweredAsync(), PermissionTimeoutSeconds);
}

Task<> PushNotificationsService::StartWhenAnsweredAsync() {
  co_await WithCancellation(_platform->RequestNotificationPermission(), LifetimeCancellationToken());
  // Not before: the permission dialog takes the focus, which would overwrite the file unread.
  _disposables += _systemService->OnApplicationFocusChanged().Subscribe(
      [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
  // Start-up counts as a return to the foreground. The handlers come after it, since it clears
  // _pending and would drop whatever they had already sent.
  OnForegrounding();

  for (const auto& handler : _notificationSettings.NotificationHandlers) {
    handler->Initialize(*_diContainer);
    _disposables += Subscription([handler] { handler->Dispose(); });
  }
}

void PushNotificationsService::OnRelease() {
  if (!_platform) return;
  _platform->Dispose();
  _inForeground = false;
}

void PushNotificationsService::OnApplicationFocus(bool hasFocus) {
  // The handlers' delivery times and the queue's cut-off are measured from the same moment.
  _focusChangeTime = Clock::LocalNow();
  // Resets on both ways out, the early return included, so that outside a pass FocusChangeTime()
  // is the current time again.
  const Subscription endOfPass([this] { _focusChangeTime.reset(); });
  // First, so that what the handlers send is scheduled and saved in this same pass.
  _onFocusChanged.SetValue(hasFocus);
  _inForeground = hasFocus;
  if (hasFocus) return OnForegrounding();
  // Must precede Save, which keeps scheduled entries only: a queue not yet handed over would be
  // missing from the file.
  if (Has(OperatingMode::Queue)) HandQueueToPlatform();
  Save();
}

void PushNotificationsService::OnForegrounding() {
  // The list is rebuilt from the file; entries left here would appear twice.
  _pending.clear();
  _platform->OnForeground();
  const auto loaded = _options.serializer->Deserialize(*_platform);
  const bool clears = Has(OperatingMode::ClearOnForegrounding);
  // Ahead of the return below, so that the platform is cleared even when there is nothing to
  // restore.
  if (clears) _platform->CancelAllScheduledNotifications();
  if (!loaded) return;

  for (const PendingNotification& saved : *loaded) {
    if (saved.DeliveryTime <= Clock::LocalNow()) continue;
    // The platform still holds these, so they rejoin the list without being scheduled again here.
    if (!clears) {
      _pending.push_back(std::make_shared<PendingNotification>(saved));
    } else if (Has(OperatingMode::RescheduleAfterClearing)) {
      // Takes the normal path, so in queue mode the entry waits in memory once more. The flag is
      // set again because Save tests it in this mode.
      ScheduleNotification(saved.Notification, saved.DeliveryTime)->Reschedule = true;
    }
  }
}

void PushNotificationsService::HandQueueToPlatform() {
  // With focus lost at 12:00:00, a queued entry due at 12:00:01 is dropped without an event and
  // one due at 12:00:02 is kept. Entries already scheduled stay, whatever their time.
  const DateTime earliest = FocusChangeTime() + MinimumNotificationTime;
  std::erase_if(_pending,
                [&](const Pending& item) { return !item->Scheduled && item->DeliveryTime < earliest; });

  // Numbered after the cut, so that dropped entries use up no number.
  const bool numbered = TryNumberBadges();
  for (const Pending& item : std::views::reverse(_pending)) {
    if (!item->Scheduled) {
      _platform->ScheduleNotification(item->Notification, item->DeliveryTime);
      // Without this mark Save would skip the entry, and the next loss of focus would schedule it
      // again.
      item->Schedule();
    }
    // The platform has its own copy; a number kept here would pass for the notification's own.
    if (numbered) item->Notification.SetBadgeNumber(0);
  }
}

// All or nothing: a single badge other than 0 leaves the whole list unnumbered. The result tells
// the caller whether it has numbers to take back.
bool PushNotificationsService::TryNumberBadges() {
  const auto hasBadge = [](const Pending& item) { return item->Notification.BadgeNumber() != 0; };
  if (!_options.autoBadging || std::ranges::any_of(_pending, hasBadge)) return false;

  // Sorts the list itself, not a copy. Being stable, it keeps entries with equal times in their
  // present order.
  std::ranges::stable_sort(_pending, {}, &PendingNotification::DeliveryTime);
  int number = 0;
  for (const Pending& item : _pending) {
    // Scheduled entries take no number: with entries due at 10:00, 11:00 (already scheduled) and
    // 12:00, the first gets 1 and the last gets 2.
    if (!item->Scheduled) item->Notification.SetBadgeNumber(++number);
  }
  return true;
}

void PushNotificationsService::Save() const {
  std::vector<PendingNotification> saved;
  for (const Pending& item : _pending) {
    // Without clearing, every scheduled entry is saved. With clearing and rescheduling, only those
    // marked Reschedule are; with clearing alone, none, since the return cancels them all.
    const bool outlivesReturn = !Has(OperatingMode::ClearOnForegrounding) ||
                                (Has(OperatingMode::RescheduleAfterClearing) && item->Reschedule);
    if (item->Scheduled && outlivesReturn) saved.push_back(*item);
  }
  // An empty list is passed on too, so that the serializer learns that nothing is left to restore.
  _options.serializer->Serialize(saved);
}

void PushNotificationsService::Tick() {
  // Outside queue mode entries do not expire here; they leave on delivery or cancellation.
  if (_pending.empty() || !Has(OperatingMode::Queue)) return;
  const DateTime now = Clock::LocalNow();
  // It runs every frame: the list is copied only when something is due.
  if (std::ranges::none_of(_pending, [&](const Pending& item) { return item->DeliveryTime < now; })) return;
  // A copy, since a listener may change the list.
  for (const Pending& item : std::vector(_pending.rbegin(), _pending.rend())) {
    // Erasing first tells whether the entry is still listed: one that an earlier listener
    // cancelled is not announced. Listeners find it already gone from the list.
    if (item->DeliveryTime < now && std::erase(_pending, item) > 0) _expired.OnNext(item);
  }
}

void PushNotificationsService::OnNotificationReceived(const GameNotification& notification) {
  const Pending item = Find(notification.Id());
  if (!_inForeground || !item) return;
  // Announced before removal, so a listener can still find the entry in the list.
  _delivered.OnNext(item);
  std::erase(_pending, item);
}

Pending PushNotificationsService::Find(std::optional<int> id) const {
  const auto found =
      std::ranges::find(_pending, id, [](const Pending& item) { return item->Notification.Id(); });
  return found == _pending.end() ? nullptr : *found;
}

// Notifications sent in one clock tick must not share an id, or one would replace the other.
int PushNotificationsService::GenerateId() const {
  // Clears the sign bit, so ids run from 0 to the largest int. If 41 is taken in _pending, the
  // loop tries 42; past the largest value it goes on from 0.
  constexpr size_t Mask = std::numeric_limits<int>::max();
  size_t hash = std::hash<std::string>()(FormatIso(Clock::LocalNow()));
  while (Find(static_cast<int>(hash & Mask))) ++hash;
  return static_cast<int>(hash & Mask);
}

Pending PushNotificationsService::SendNotification(const std::string& title, const std::string& body,
                                                   DateTime deliveryTime, std::optional<int> badgeNumber,
                                                   bool reschedule) {
  if (!_platform || Application::IsEditor) return nullptr;
  GameNotification notification = _platform->CreateNotification();
  notification.SetTitle(title);
  notification.SetBody(body);
  // 0 stands for no badge, which leaves the entry open to automatic numbering.
  notification.SetBadgeNumber(badgeNumber.value_or(0));

  const Pending item = ScheduleNotification(std::move(notification), deliveryTime);
  item->Reschedule = reschedule;
  Log::Info("[PUSH] Scheduled to {}. Title={}, body={}", FormatIso(deliveryTime), title, body);
  return item;
}

std::optional<GameNotification> PushNotificationsService::CreateNotification() const {
  return _platform ? std::optional(_platform->CreateNotification()) : std::nullopt;
}

// Both modes add the entry to the list; the difference is whether the platform hears of it now or
// when focus is lost. The id is set here in queue mode so that the entry can be found and
// cancelled while it waits.
Pending PushNotificationsService::ScheduleNotification(GameNotification notification, DateTime deliveryTime) {
  if (!_platform) return nullptr;
  const bool atOnce = !Has(OperatingMode::Queue);
  if (atOnce) {
    _platform->ScheduleNotification(notification, deliveryTime);
  } else if (!notification.Id()) {
    notification.SetId(GenerateId());
  }
  // The caller shares the entry with the list, so changes made through the returned pointer, such
  // as Reschedule, are seen by Save.
  return _pending.emplace_back(
      std::make_shared<PendingNotification>(std::move(notification), deliveryTime, atOnce));
}

void PushNotificationsService::CancelNotification(int notificationId) {
  if (!_platform) return;
  _platform->CancelNotification(notificationId);
  // A queued entry may be known to the list alone, so both places are cleared. If Find returns
  // null nothing is erased, as the list holds no null entries.
  std::erase(_pending, Find(notificationId));
}

void PushNotificationsService::CancelAllNotifications() {
  if (_platform) _platform->CancelAllScheduledNotifications();
  // The saved file keeps its old content until the next Save.
  _pending.clear();
}

void PushNotificationsService::DismissNotification(int notificationId) {
  if (_platform) _platform->DismissNotification(notificationId);
}

void PushNotificationsService::DismissAllNotifications() {
  if (_platform) _platform->DismissAllDisplayedNotifications();
}

std::optional<GameNotification> PushNotificationsService::GetLastNotification() const {
  return _platform ? _platform->GetLastNotification() : std::nullopt;
}

}  // namespace Corvane
