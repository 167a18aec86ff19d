/*
 * Carries out the debug panel's commands by passing them to the game's services, and supplies the
 * texts the panel shows. Construct has to run first, since the other methods use the stored
 * services without checking them; only the custom signals are optional. Commands that start
 * asynchronous work forget the task, so they return before it ends and report no result to the
 * panel. The player's ids are kept in a reactive property, which follows the patch service's
 * updates.
 */
#include "debug/api/menu_debug_view_model.h"

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "framework/progress/progress_keys.h"
#include "framework/progress/progress_service.h"
#include "framework/system/game_start_settings.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/i_live_ops_service.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_offer_service.h"
#include "platform_services/api/i_analytics_service.h"
#include "platform_services/api/i_custom_signals_module.h"
#include "player_data/api/cloud_save_restore_view_model.h"
#include "player_data/api/i_cloud_save_service.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/live_ops_reward.h"
#include "player_data/api/progress_snapshot.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_patch_service.h"
#include "screens/api/i_start_menu_page.h"
#include "screens/api/prestige_popup_view_model.h"

namespace Lexora {

void MenuDebugUIViewModel::Construct(Ref<Container> diContainer, Ref<IGameGenericService> gameGenericService,
                                     Ref<IResourcesService> resourcesService, Ref<IUIService> uiService,
                                     Ref<IProgressService> progressService, Ref<IOfferService> offerService,
                                     Ref<IAnalyticsService> analyticsService,
                                     std::optional<Ref<ICustomSignalsModule>> customSignals,
                                     Ref<ICloudSaveService> cloudSaveService,
                                     Ref<LiveOps::ILiveOpsService> liveOpsService,
                                     Ref<IAdsService> adsService, Ref<IPatchService> patchService) {
  _diContainer = diContainer;
  _gameGenericService = gameGenericService;
  _resourcesService = resourcesService;
  _uiService = uiService;
  _progressService = progressService;
  _offerService = offerService;
  _analyticsService = analyticsService;
  // An absent module becomes null, which SignalsText checks for.
  _customSignals = customSignals.value_or(nullptr);
  _cloudSaveService = cloudSaveService;
  _liveOpsService = liveOpsService;
  _adsService = adsService;
  // Reads the ids through the progress service, so that has to be stored first. The text is built
  // once now and again whenever the ids are updated.
  _playerInfo.SetValue(BuildPlayerInfoString());
  _disposables +=
      patchService->IdsUpdated().Subscribe([this] { _playerInfo.SetValue(BuildPlayerInfoString()); });
}

// This is the game's own settings object and not a copy, so SkipAds changes it for everyone who
// reads it.
GameStartSettings& MenuDebugUIViewModel::StartSettings() const {
  return _gameGenericService->GameStartSettings();
}

std::string MenuDebugUIViewModel::BuildPlayerInfoString() const {
  // A key that is missing and one that holds an empty text both read as N/A.
  const auto read = [this](const char* key) {
    const std::string value = _progressService->GetString(key).value_or("");
    return value.empty() ? std::string("N/A") : value;
  };
  return "DeviceId: " + read(IPatchService::DeviceIdProgressKey) +
         "\nUUID: " + read(IPatchService::UuidProgressKey) +
         "\nDeviceIdHash: " + read(IPatchService::DeviceIdHashProgressKey);
}

// The property belongs to the analytics service, which also receives SetCampaignName, so the
// panel's label follows a name set from elsewhere as well.
const ReactiveProperty<std::string>& MenuDebugUIViewModel::CampaignName() const {
  return _analyticsService->CampaignName();
}

std::string MenuDebugUIViewModel::SignalsText() const {
  // Without the module both numbers are 0, which looks the same as a module that returns 0.
  const int batched = _customSignals ? _customSignals->FirstBatchedValue() : 0;
  const int layered = _customSignals ? _customSignals->FirstLayeredValue() : 0;
  return fmt::format("Signals: [batched = {}] [layered = {}]", batched, layered);
}

// Takes an index from 0: a typed 1 arrives as 0 and starts the first level, while a typed 0
// arrives as -1 and is ignored.
void MenuDebugUIViewModel::StartLevel(int levelIndex) {
  // A negative index would be kept as the level progress.
  if (levelIndex < 0) return;
  // Looked up before anything is written, so when no start page is found the stored progress stays
  // as it was.
  const Ref<IStartMenuPage> startPage = _uiService->TryGetModel<IStartMenuPage>();
  if (!startPage) return;
  // Stored before the press, so that the play button finds the chosen level in place.
  SetLevelProgress(*_progressService, levelIndex);
  startPage->OnPlayButtonPressed();
}

void MenuDebugUIViewModel::SkipAds(bool isEnabled) {
  // The flag is set before the broadcast, so listeners that read the settings get the new value.
  StartSettings().SkipInters = isEnabled;
  StartSettings().BroadcastUpdate();
}

void MenuDebugUIViewModel::DisableAds() { _adsService->DisableAds(true); }

void MenuDebugUIViewModel::AddHints() {
  // The amount is also written in the button's text, "Add 10 hints", so the two change together.
  _resourcesService->Add(ResourceType::Hints, 10, "", ResourceAcquireType::Free);
}

void MenuDebugUIViewModel::OpenPrestige(ViewTemplate popup) {
  const auto model = std::make_shared<PrestigePopupUIViewModel>();
  model->InfoState = true;
  _uiService->OpenViewAsync(std::move(popup), model).Forget();
}

void MenuDebugUIViewModel::ShowOffer(OfferType offerType) {
  // The rarity is the same for every offer type, and the placement name marks the offer as shown
  // from the debug panel.
  _offerService->ShowOffer(offerType, Rarity::Five, std::string(NameOf(Placement::Debug))).Forget();
}

void MenuDebugUIViewModel::SetCampaignName(const std::string& name) {
  _analyticsService->SetCampaignName(name);
}

void MenuDebugUIViewModel::CopyPlayerInfoToClipboard() const {
  // Copies the kept property and reads no ids again, so the clipboard gets what the last update
  // built.
  Application::CopyToClipboard(_playerInfo.Value());
}

void MenuDebugUIViewModel::DeleteCloudSave() { _cloudSaveService->DeleteAsync().Forget(); }

void MenuDebugUIViewModel::OpenBoxReward() {
  // A fixed set with one reward of each of three types, so a single box shows coins, hints and an
  // offer together.
  std::vector<LiveOpsReward> rewards = {
      {.Type = RewardType::Coin, .Amount = 100},
      {.Type = RewardType::Hint, .Amount = 3},
      {.Type = RewardType::Offer, .Amount = 1},
  };
  _gameGenericService->OpenBoxReward(std::move(rewards), BoxColor::Green, "", ResourceAcquireType::Free)
      .Forget();
}

// Opens the restore popup on a made-up snapshot, without asking the cloud save service for one.
// The numbers, 99 completed levels and 9999 coins, are there to be recognised.
void MenuDebugUIViewModel::ShowCloudSaveRestore(ViewTemplate popup) {
  // Taken once, so the snapshot and the popup's model carry exactly the same time.
  const int64_t now = ToUnixMilliseconds(Clock::UtcNow());
  auto snapshot = std::make_shared<ProgressSnapshot>();
  snapshot->UpdatedAtUnixMs = now;
  snapshot->StringValues[std::string(NameOf(ProgressIntProp::VisualProgress))] = "100";
  // Ints, as the stores keep them: a text would overwrite the level progress with nothing usable.
  snapshot->IntValues[std::string(NameOf(ProgressIntProp::CompletedLevelCount))] = 99;
  // The key is made by CreateResourceKey, because the bare resource name is not what the coins are
  // stored under.
  snapshot->IntValues[CreateResourceKey(std::string(NameOf(ResourceType::Coins)))] = 9999;
  const auto model = std::make_shared<CloudSaveRestoreUIViewModel>(*_diContainer, now, std::move(snapshot));
  _uiService->OpenViewAsync(std::move(popup), model).Forget();
}

// Does nothing when the start page is not there to play it.
void MenuDebugUIViewModel::PlayCoinsTestAnimation() {
  if (const Ref<IStartMenuPage> startPage = _uiService->TryGetModel<IStartMenuPage>())
    startPage->ReplayCoinsAnimation();
}

}  // namespace Lexora
