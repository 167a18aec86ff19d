#pragma once

#include "platform_services/api/i_localization_service.h"
#include "platform_services/api/i_push_notifications_service.h"

namespace Corvane {

// Entry names in the notifications' string table.
struct NotificationTexts {
  std::string Title;
  std::string Body;

  void Bind(JsonFields& field) {
    field.Required("Title", Title);
    field.Required("Body", Body);
  }
};

class BaseNotificationHandler : public INotificationHandler {
 public:
  explicit BaseNotificationHandler(NotificationTexts texts) : _texts(std::move(texts)) {}

  void Initialize(Container& container) override {
    _notificationsService = container.Resolve<IPushNotificationsService>();
  }
  void Dispose() override { _focus.Dispose(); }

 protected:
  std::string GetLocalizedTitle() const { return Localize(_texts.Title); }
  std::string GetLocalizedBody() const { return Localize(_texts.Body); }

  // Sends the notification whenever the player leaves, until disposed. `deliveryTime` is given the
  // local time of leaving.
  void SendOnFocusLoss(std::function<DateTime(DateTime)> deliveryTime) {
    _focus = _notificationsService->OnFocusChanged().Subscribe([this, deliveryTime](bool focused) {
      if (focused) return;
      _notificationsService->SendNotification(GetLocalizedTitle(), GetLocalizedBody(),
                                              deliveryTime(_notificationsService->FocusChangeTime()));
    });
  }

  Ref<IPushNotificationsService> _notificationsService;

 private:
  static std::string Localize(const std::string& entry) {
    return LocalizedString{LocalizationConstants::PushNotificationsTable, entry}.Resolve();
  }

  NotificationTexts _texts;
  Subscription _focus;
};

}  // namespace Corvane
