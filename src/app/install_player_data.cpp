/*
 * Registers crash reporting, progress, the wallet, cloud save and remote settings, in that order.
 * Besides the services it adds storage rules for the player's counts and balances and lists the
 * wallet's remote serializables. Because the last step hands over the list that other installers
 * fill, InstallPlayerData has to be called after them.
 */
#include "app/installers.h"
#include "framework/progress/progress_keys.h"
#include "framework/progress/progress_service.h"
#include "liveops/core/live_ops_active_condition_handler.h"
#include "platform_services/signals/resources_analytics_module.h"
#include "player_data/cloud/cloud_save_restore_view.h"
#include "player_data/cloud/cloud_save_service.h"
#include "player_data/cloud/google_play_cloud_save_provider.h"
#include "player_data/remote/firebase_service.h"
#include "player_data/remote/serialization_service.h"
#include "player_data/wallet/resources_service.h"
#include "player_data/wallet/wallet_serializables.h"
#include "sdk/local/account/local_saved_games.h"
#include "sdk/local/analytics/local_app_analytics.h"
#include "sdk/local/analytics/local_crash_reporter.h"
#include "sdk/local/analytics/local_remote_config.h"

namespace Lexora {
namespace {

void InstallWallet(Composition& app) {
  const auto resources = app.Settings<ResourcesSettings>("resources");
  const auto economy = app.Settings<ProjectResourcesSettings>("project_resources");
  // Links the two settings objects, so whoever holds the project's settings also reaches the plain
  // resource settings, including the conversion handler added next.
  economy->Settings = resources;
  // Pre-boost units turn into their plain kind while their live-op is not running.
  resources->ConversionConditionHandlers.push_back(
      std::make_shared<LiveOps::LiveOpsActiveConditionHandler>());

  app.List<IRemoteSerializable>().push_back(std::make_shared<ProjectResourcesSettingsSerializable>(economy));
  app.List<IRemoteSerializable>().push_back(std::make_shared<ResourcesSettingsSerializable>(resources));
  // One wallet object answers to both the general interface and the one typed by ResourceType. Its
  // analytics listener is passed as a builder, because the listener needs the service container,
  // which arrives only when the builder is called.
  app.services.Add<IResourcesService, IResourcesServiceOf<ResourceType>>(
      ServiceSlot::Wallet,
      std::make_shared<ResourcesService>(
          resources, std::vector<ResourcesService::ListenerBuilder>{[](Container& services) {
            return std::make_shared<ResourcesAnalyticsModule<ResourceType>>(services);
          }}));
}

// The counts that a save only ever counts up from nothing; the balances are progress that the cloud
// copy may give back.
void RegisterCounts(StoredValues& rules) {
  using enum ProgressIntProp;
  // The storage key is the text NameOf gives for each property, so renaming an enumerator can
  // detach the rule from values already saved.
  for (const ProgressIntProp prop :
       {SessionsStarted, CompletedLevelCount, CyclesCompleted, TotalAdsWatched, TotalLevels})
    rules.Add(std::string(NameOf(prop)), StoredValueRule::Count());
  // A family rule covers keys that share this base, so they need not be listed one by one.
  rules.AddFamily(ProgressKeys::ResourceKey, StoredValueRule::Count());
  // Walks the enum, so a new resource type gets its rule without a change here. The true argument
  // sets balances apart from the plain counts above.
  for (const auto& [type, name] : EnumMembers<ResourceType>)
    rules.Add(CreateResourceKey(std::string(name)), StoredValueRule::Count(true));
}

void InstallCloudSave(Composition& app) {
  RegisterCounts(app.Stored());
  // The object is kept because the Google Play provider takes it; the Apple provider is
  // constructed without one.
  const auto savedGames = app.StandIn<Sdk::ISavedGames>(std::make_shared<Sdk::LocalSavedGames>());
  const auto settings = app.Settings<CloudSaveSettings>("cloud_save");
  // Set before the service is constructed from the dereferenced settings, so the template is there
  // even if the service keeps a copy.
  settings->RestoreUIViewTemplate = &BuildCloudSaveRestorePopup;

  // Both providers are handed over whatever the platform; no choice between them is made at this
  // point.
  const std::vector<std::shared_ptr<ICloudSaveProvider>> providers = {
      std::make_shared<GooglePlayCloudSaveProvider>(savedGames), std::make_shared<AppleCloudSaveProvider>()};
  app.services.Add<ICloudSaveService>(ServiceSlot::CloudSave,
                                      std::make_shared<CloudSaveService>(*settings, providers));
}

void InstallRemoteSettings(Composition& app) {
  // The two SDK objects are registered before the service, whose constructor takes no arguments,
  // so nothing is passed to it directly.
  app.StandIn<Sdk::IAppAnalytics>(std::make_shared<Sdk::LocalAppAnalytics>());
  app.StandIn<Sdk::IRemoteConfig>(std::make_shared<Sdk::LocalRemoteConfig>());
  app.services.Add<IFirebaseService>(ServiceSlot::RemoteConfig, std::make_shared<FirebaseService>());
  app.services.Add<ISerializationService>(
      ServiceSlot::Serialization, std::make_shared<SerializationService>(app.List<IRemoteSerializable>()));
}

}  // namespace

void InstallPlayerData(Composition& app) {
  // Goes first, so the reporter is in place while the remaining steps run.
  Sdk::InstallCrashReporter(app.StandIn<Sdk::ICrashReporter>(std::make_shared<Sdk::LocalCrashReporter>()));
  app.services.Add<IProgressService>(ServiceSlot::Progress, std::make_shared<ProgressService>());
  InstallWallet(app);
  InstallCloudSave(app);
  // Last: it takes the remote twins that every installer has listed.
  InstallRemoteSettings(app);
}

}  // namespace Lexora
