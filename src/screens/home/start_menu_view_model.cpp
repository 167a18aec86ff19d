/*
 * Supplies the start page's level data, texts and prestige flags, and carries out its actions.
 * Construct reads the current level once and keeps the texts subscribed to their localized
 * strings. A finished level stays marked as pending until TryPlayFlyingResourceAnimation clears
 * the mark, so a presentation cancelled earlier leaves the reward for the next opening. Each coin
 * flight also carries a callback that lets the HUD release its coins display.
 */
#include "screens/home/start_menu_view_model.h"

#include "events/api/preboosts.h"
#include "framework/progress/progress_keys.h"
#include "framework/scenes/scene_services.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/kit.h"
#include "kit/views/custom_cursor_view.h"
#include "kit/views/scene_loading_view.h"
#include "liveops/api/i_live_ops_service.h"
#include "player_data/api/project_resources_settings.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "screens/api/common_hud_view_model.h"
#include "screens/home/prestige_popup_view.h"

namespace Lexora {
namespace {
constexpr float RewardEndInterval = 1;
}

void StartMenuUIViewModel::Construct(Ref<IProgressService> progressService,
                                     Ref<ISceneManagementService> sceneManagementService,
                                     Ref<IGameGenericService> gameGenericService,
                                     Ref<IAnimationService> animationService,
                                     Ref<IResourcesService> resourcesService, Ref<IAudioService> audioService,
                                     Ref<IHapticService> hapticService, Ref<IUIService> uiService,
                                     std::optional<Ref<LiveOps::ILiveOpsService>> liveOpsService) {
  _services = {animationService, resourcesService, audioService, hapticService, uiService};
  _progressService = std::move(progressService);
  _sceneManagementService = std::move(sceneManagementService);
  _gameGenericService = std::move(gameGenericService);
  // Without live ops _preboosts stays empty, which its users test for.
  if (liveOpsService) _preboosts = (*liveOpsService)->GetLiveOps<IPreboosts>();

  const int number = _gameGenericService->GetCurrentLevelIndex() + 1;
  const LevelsTable& table = _gameGenericService->LevelsTable();
  LevelNumber.SetValue(number);
  CurrentLevelType = table.GetLevelVisualType(number);
  // The number is raised before each lookup, so with current level 12 the types start at level 13.
  for (int next = number; LevelVisualType & type : NextLevelTypes) type = table.GetLevelVisualType(++next);

  const auto follow = [this](ReactiveProperty<std::string>& property, const LocalizedString& string) {
    _disposables += string.Subscribe([&property](const std::string& text) { property.SetValue(text); });
  };
  // Saved level data changes the word to "continue". The choice is made once, here, and only its
  // translation is followed afterwards.
  follow(ButtonText, Kit::Ui(HasLevelSaveData(*_progressService) ? "continue" : "play"));
  follow(LevelText, Kit::Ui("level_number", {std::to_string(number)}));
  follow(HardLevelText, Kit::Ui("hard_level"));
}

const ProjectResourcesSettings& StartMenuUIViewModel::ResourcesSettings() const {
  return *_gameGenericService->GameplaySettings().ProjectResourcesSettings;
}

bool StartMenuUIViewModel::PreboostsCountersVisible() const {
  return _preboosts && _preboosts->CheckShowCounters();
}

bool StartMenuUIViewModel::HasPendingLevelComplete() const {
  return Corvane::HasPendingLevelComplete(*_progressService);
}

int StartMenuUIViewModel::GetPendingLevelRewardAmount() const {
  // A pending coins amount other than zero is used as it stands. Otherwise the configured rewards
  // are added up whatever their resource, with negatives counted as 0: amounts 50, -5 and 3 give
  // 53. The saturating addition keeps a huge sum from overflowing.
  if (const int coins = AnimationUtility::GetPendingCoinsReward(ResourcesSettings())) return coins;
  int total = 0;
  for (const ProductReward& reward : ResourcesSettings().LevelRewards())
    total = SaturatingAdd(total, std::max(reward.Amount, 0));
  return total;
}

bool StartMenuUIViewModel::IsHardLevel() const {
  // The threshold itself counts as hard: with a limit of 30, a level of 30 matches is hard and one
  // of 29 is not.
  return _gameGenericService->GetCurrentLevel()->LogicalLevelData.TotalMatchesNumber >=
         _gameGenericService->GameplaySettings().HardLevelMatchesCount;
}

PrestigeState StartMenuUIViewModel::Prestige() const {
  return {.canStart = CanPrestigeFirstTime(*_progressService),
          .isOn = GetIsPrestige(*_progressService),
          .hasProgress = GetPrestigeProgress(*_progressService) >= 0};
}

void StartMenuUIViewModel::OnPlayButtonPressed() {
  _services.Haptic->PlayHaptic(HapticType::LightImpact);
  // The loading view and the cursor are spared, as they are needed across the scene change.
  // Neither this nor the load is awaited.
  _services.UI->CloseAllViewsExcept<SceneLoadingUIViewModel, CustomCursorUIViewModel>().Forget();
  _sceneManagementService->LoadSceneAsync(SceneName::Core, {}, true, false).Forget();
}

void StartMenuUIViewModel::OpenPrestigePopup(ViewTemplate popup,
                                             std::function<void(bool)> onPrestigeAccepted) {
  _services.Haptic->PlayHaptic(HapticType::LightImpact);
  const auto model = std::make_shared<PrestigePopupUIViewModel>();
  // Read before the callback is moved away on the next line, after which testing it would be
  // unreliable. Both fields must be set before the popup opens, since its view reads InfoState on
  // opening.
  model->InfoState = !onPrestigeAccepted;
  model->OnPrestigeAccepted = std::move(onPrestigeAccepted);
  _services.UI->OpenViewAsync(std::move(popup), model).Forget();
}

void StartMenuUIViewModel::TryPlayFlyingResourceAnimation(Vec2 position, bool debug) {
  if (!HasPendingLevelComplete() && !debug) return;
  // Cleared before any flight starts, so a second call plays nothing unless it is a debug one.
  ClearPendingLevelComplete(*_progressService);

  const ProjectResourcesSettings& settings = ResourcesSettings();
  // Every floating resource is given the coins anchor as its target, not only the coins.
  const Ref<Node> target = _services.UI->ShibariContext().Find(HudAnchorOf(ResourceType::Coins));
  for (const auto [resource, amount] : settings.LevelRewards()) {
    if (amount <= 0) continue;
    // With a coin template the coins take their own flight, and the rest of the loop body is
    // skipped.
    if (resource == ResourceType::Coins && settings.FlyingCoinTemplate) {
      PlayCustomCoinAnimation(position, amount, settings);
      continue;
    }
    const Sequence floatUp = _services.Animation->FloatUpResource(resource, amount, target, position, false);
    // Tied to the end of the sequence's life rather than to its completion.
    if (resource == ResourceType::Coins) floatUp.OnKill(ReleaseOfCoinsDisplay());
    if (resource == ResourceType::Hints || resource == ResourceType::Lens) {
      floatUp.AppendCallback([haptic = _services.Haptic] { haptic->PlayHaptic(HapticType::LightImpact); });
    }
    floatUp.AppendInterval(RewardEndInterval);
  }
}

void StartMenuUIViewModel::PlayCustomCoinAnimation(Vec2 position, int totalAmount,
                                                   const ProjectResourcesSettings& settings) {
  const auto flight = AnimationUtility::PlayFlyingCoins(_services, settings, totalAmount, position,
                                                        {.endInterval = RewardEndInterval});
  const auto release = ReleaseOfCoinsDisplay();
  // With no flight to wait for, the display is released at once, or nothing here would release it.
  flight ? void(flight->OnKill(release)) : release();
}

std::function<void()> StartMenuUIViewModel::ReleaseOfCoinsDisplay() const {
  // The HUD model is looked up when the callback is made, not when it runs. Without a HUD the
  // callback does nothing.
  return [hud = _services.UI->TryGetModel<CommonHudUIViewModel>()] {
    if (hud) hud->ReleaseCoinsDisplay();
  };
}

}  // namespace Lexora
