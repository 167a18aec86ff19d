/*
 * Offers the game scheduling, cancelling and dismissing of local notifications, with a mode that
 * decides how long they wait in memory and what survives a return to the game. Construct has to
 * run before OnInitializeAsync, which uses what it stores. Each scheduled notification is a shared
 * Pending, seen alike by the list, the caller and the listeners of the delivered and expired
 * events.
 */
#pragma once

#include "engine/inject/tick_manager.h"
#include "platform_services/api/i_push_notifications_service.h"
#include "platform_services/notifications/pending_notification_serializer.h"

namespace Corvane {

class ISystemService;

// Flags.
enum class OperatingMode {
  // Notifications go to the platform at once, and the list merely tracks them.
  NoQueue = 0,
  // Hold notifications in memory until focus is lost.
  Queue = 1,
  // Cancel everything scheduled when focus returns,
  ClearOnForegrounding = 2,
  // and then queue the saved ones again.
  RescheduleAfterClearing = 4,
  // Queue and ClearOnForegrounding (1 + 2): nothing is saved, so a notification lasts until the
  // next return to the game.
  QueueAndClear = 3,
  // All three flags (1 + 2 + 4). The last has an effect only together with ClearOnForegrounding.
  QueueClearAndReschedule = 7,
};

struct PushNotificationOptions {
  OperatingMode mode = OperatingMode::QueueClearAndReschedule;
  // Numbers the notifications in delivery order, unless one has a badge of its own.
  bool autoBadging = true;
  // Without one, the file in the data folder is used.
  std::shared_ptr<IPendingNotificationsSerializer> serializer;
};

class PushNotificationsService : public Initializable, public IPushNotificationsService, public ITickable {
 public:
  static constexpr auto DefaultFilename = "notifications.bin";
  // A queued notification due sooner than this after focus is lost is dropped instead of
  // scheduled.
  static constexpr std::chrono::seconds MinimumNotificationTime{2};

  explicit PushNotificationsService(PushNotificationSettings settings, PushNotificationOptions options = {})
      : _notificationSettings(std::move(settings)), _options(std::move(options)) {}

  INJECT_CONSTRUCT
  // The container only initialises the handlers.
  void Construct(Ref<Container> diContainer, Ref<ISystemService> systemService,
                 Ref<Sdk::INotificationCenter> notificationCenter) {
    _diContainer = std::move(diContainer);
    _systemService = std::move(systemService);
    _notificationCenter = std::move(notificationCenter);
  }

  // Raised for a notification that arrives while the game is in the foreground and is still on the
  // list.
  const Observable<Pending>& LocalNotificationDelivered() const { return _delivered; }
  // Its time came while it was still on the list.
  const Observable<Pending>& LocalNotificationExpired() const { return _expired; }
  // A live reference, not a snapshot: Tick removes entries and badge numbering reorders them, so
  // copy it before calling anything that may change the list.
  const std::vector<Pending>& PendingNotifications() const { return _pending; }

  const ReactiveProperty<bool>& OnFocusChanged() const override { return _onFocusChanged; }
  // During a focus change every caller gets the same moment; at other times it moves with the
  // clock.
  DateTime FocusChangeTime() const override { return _focusChangeTime.value_or(Clock::LocalNow()); }
  const PushNotificationSettings& NotificationSettings() const override { return _notificationSettings; }
  Pending SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                           std::optional<int> badgeNumber, bool reschedule) override;
  std::optional<GameNotification> CreateNotification() const override;
  Pending ScheduleNotification(GameNotification notification, DateTime deliveryTime) override;
  void CancelNotification(int notificationId) override;
  void CancelAllNotifications() override;
  void DismissNotification(int notificationId) override;
  void DismissAllNotifications() override;
  std::optional<GameNotification> GetLastNotification() const override;
  void Tick() override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  // True if any bit is shared. Pass a single flag: Has(QueueAndClear) would be true for Queue
  // alone, and Has(NoQueue) is false in every mode.
  bool Has(OperatingMode flag) const {
    return (static_cast<int>(_options.mode) & static_cast<int>(flag)) != 0;
  }
  Task<> StartWhenAnsweredAsync();
  void OnApplicationFocus(bool hasFocus);
  void OnForegrounding();
  void HandQueueToPlatform();
  bool TryNumberBadges();
  void Save() const;
  void OnNotificationReceived(const GameNotification& notification);
  Pending Find(std::optional<int> id) const;
  int GenerateId() const;

  PushNotificationSettings _notificationSettings;
  PushNotificationOptions _options;
  ReactiveProperty<bool> _onFocusChanged;
  // Set only while a focus change is being handled.
  std::optional<DateTime> _focusChangeTime;
  Subject<Pending> _delivered, _expired;
  // Absent while notifications are switched off.
  std::optional<GameNotificationsPlatform> _platform;
  // In order of arrival until badge numbering sorts it by delivery time. Holds no null entries.
  std::vector<Pending> _pending;
  // Starts true because the first foreground pass runs without a focus change to set it.
  bool _inForeground = true;
  Ref<Container> _diContainer;
  Ref<Sdk::INotificationCenter> _notificationCenter;
  Ref<ISystemService> _systemService;
};

}  // namespace Corvane
