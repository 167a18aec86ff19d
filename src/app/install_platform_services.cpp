/*
 * Registers the services for consent, attribution, analytics, social events, notifications, rating
 * and the library bridge, and adds level analytics to the core systems. The groups share a
 * pattern: a local SDK implementation is registered under its interface, settings are loaded, and
 * the service is constructed from them. Where settings have a remote serializable, it holds the
 * same pointer as the service or module. InstallPlatformServices runs the groups in a fixed order,
 * consent first.
 */
#include "app/installers.h"
#include "monetisation/reminders/reminder_handlers.h"
#include "platform_services/analytics/analytics_service.h"
#include "platform_services/attribution/attribution_service.h"
#include "platform_services/consent/consent_service.h"
#include "platform_services/notifications/push_notifications_service.h"
#include "platform_services/rate_me/rate_me_service.h"
#include "platform_services/signals/analytics_core_module.h"
#include "platform_services/signals/custom_signals_module.h"
#include "platform_services/signals/library_bridge_service.h"
#include "platform_services/social/facebook_service.h"
#include "sdk/local/account/local_in_app_review.h"
#include "sdk/local/analytics/local_analytics.h"
#include "sdk/local/analytics/local_consent.h"
#include "sdk/local/device/local_notification_center.h"

namespace Lexora {
namespace {

void InstallConsent(Composition& app) {
  // The result is dropped and the service below is given only its settings, so the consent object
  // is reachable by its interface alone.
  app.StandIn<Sdk::IConsent>(std::make_shared<Sdk::LocalConsent>());
  const auto settings = app.Settings<ConsentSettings>("consent");
  app.List<IRemoteSerializable>().push_back(std::make_shared<ConsentSettingsSerializable>(settings));
  app.services.Add<IConsentService>(ServiceSlot::Consent, std::make_shared<ConsentService>(settings));
}

void InstallAnalytics(Composition& app) {
  // Here the result is kept, because the attribution service takes the object in its constructor;
  // the analytics and social calls below drop theirs.
  const auto attribution = app.StandIn<Sdk::IAttribution>(std::make_shared<Sdk::LocalAttribution>());
  app.services.Add<IAttributionService>(
      ServiceSlot::Attribution,
      std::make_shared<AttributionService>(*app.Settings<AttributionSettings>("attribution"), attribution));
  app.StandIn<Sdk::IProductAnalytics>(std::make_shared<Sdk::LocalProductAnalytics>());
  app.services.Add<IAnalyticsService>(
      ServiceSlot::Analytics,
      std::make_shared<AnalyticsService>(*app.Settings<AnalyticsSettings>("analytics")));
  app.StandIn<Sdk::ISocialEvents>(std::make_shared<Sdk::LocalSocialEvents>());
  app.services.Add<IFacebookService>(ServiceSlot::Social,
                                     std::make_shared<FacebookService>(app.List<ISocialModule>()));

  const auto signals = app.Settings<CustomSignalsSettings>("custom_signals");
  app.List<IRemoteSerializable>().push_back(std::make_shared<CustomSignalsSettingsSerializable>(signals));
  // One module goes both into the generic list and into the container, so a reader that resolves
  // the interface sees the state of the very module the generic service is handed. Two separate
  // objects would not share their figures.
  const auto signalsModule = std::make_shared<CustomSignalsModule>(signals);
  app.List<IGenericServiceModule>().push_back(signalsModule);
  // The debug panel reads its figures.
  app.container.Bind<ICustomSignalsModule>(signalsModule);
}

void InstallNotifications(Composition& app) {
  app.StandIn<Sdk::INotificationCenter>(std::make_shared<Sdk::LocalNotificationCenter>());
  const auto reminders = app.Settings<ReminderSettings>("reminders");
  const auto settings = app.Settings<PushNotificationSettings>("notifications");
  // The handlers are set before the service is constructed, as it is given the settings by
  // dereference and could not be relied on to see a later change if it copies them. Each handler
  // gets just its own part of the reminder settings.
  settings->NotificationHandlers = {
      std::make_shared<DelayedPushConditionHandler>(reminders->Daily),
      std::make_shared<FreeItemsRestockPushConditionHandler>(reminders->FreeItems)};
  app.services.Add<IPushNotificationsService>(ServiceSlot::Notifications,
                                              std::make_shared<PushNotificationsService>(*settings));
}

void InstallRateMe(Composition& app) {
  app.StandIn<Sdk::IInAppReview>(std::make_shared<Sdk::LocalInAppReview>());
  const auto settings = app.Settings<RateMeSettings>("rate_me");
  app.List<IRemoteSerializable>().push_back(std::make_shared<RateMeSettingsSerializable>(settings));
  // The popup is passed as a builder, so nothing is drawn at install.
  app.services.Add<IRateMeService>(ServiceSlot::RateMe,
                                   std::make_shared<RateMeService>(settings, &BuildRateMePopup));
  // The bridge has no settings and no link to the rating service; it is merely registered in the
  // same step.
  app.services.Add<ILibraryBridgeService>(ServiceSlot::LibraryBridge,
                                          std::make_shared<LibraryBridgeService>());
}

}  // namespace

void InstallPlatformServices(Composition& app) {
  InstallConsent(app);
  InstallAnalytics(app);
  InstallNotifications(app);
  InstallRateMe(app);
}

// The container is left unnamed because the module needs nothing from it; the parameters match
// those of InstallBoardSystems.
void InstallPlatformSystems(CoreSystems& systems, Container&) {
  systems.Add(CoreSlot::LevelAnalytics, std::make_shared<AnalyticsCoreModule>());
}

}  // namespace Lexora
