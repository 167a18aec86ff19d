#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/assets/string_tables.h"
#include "kit/views/ui_view.h"
#include "puzzle/api/levels_table.h"
#include "screens/api/animation_utility.h"
#include "screens/api/i_start_menu_page.h"

namespace Corvane {
class IProgressService;
class ISceneManagementService;
}  // namespace Corvane

namespace Lexora {

class IGameGenericService;
class IPreboosts;
namespace LiveOps {
class ILiveOpsService;
}

struct PrestigeState {
  // Every level has been won once, and prestige has never been started.
  bool canStart = false;
  bool isOn = false;
  bool hasProgress = false;
};

class StartMenuUIViewModel : public IUIViewModel, public IStartMenuPage, public IDisposable {
 public:
  explicit StartMenuUIViewModel(CompletionSource<> offerShown) : _offerShown(std::move(offerShown)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService, Ref<ISceneManagementService> sceneManagementService,
                 Ref<IGameGenericService> gameGenericService, Ref<IAnimationService> animationService,
                 Ref<IResourcesService> resourcesService, Ref<IAudioService> audioService,
                 Ref<IHapticService> hapticService, Ref<IUIService> uiService,
                 std::optional<Ref<LiveOps::ILiveOpsService>> liveOpsService);
  void Dispose() override { _disposables.Dispose(); }

  ReactiveProperty<std::string> LevelText;
  ReactiveProperty<std::string> HardLevelText;
  ReactiveProperty<int> LevelNumber;
  ReactiveProperty<std::string> ButtonText;
  LevelVisualType CurrentLevelType{};
  std::array<LevelVisualType, 3> NextLevelTypes{};
  // Replays the reward presentation. Set by the open view.
  std::function<void()> PlayCoinsTestAnimation;

  // The pre-boosts live-op, when the game has one.
  const Ref<IPreboosts>& Preboosts() const { return _preboosts; }
  bool PreboostsCountersVisible() const;
  const CompletionSource<>& OfferShown() const { return _offerShown; }
  bool HasPendingLevelComplete() const;
  // The reward's coins, or all of it when it has none.
  int GetPendingLevelRewardAmount() const;
  bool IsHardLevel() const;
  PrestigeState Prestige() const;

  void OnPlayButtonPressed() override;
  void ReplayCoinsAnimation() override {
    if (PlayCoinsTestAnimation) PlayCoinsTestAnimation();
  }
  // Without a callback, the popup only informs.
  void OpenPrestigePopup(ViewTemplate popup, std::function<void(bool)> onPrestigeAccepted = {});
  // Only shows the reward: the wallet has had it since the win.
  void TryPlayFlyingResourceAnimation(Vec2 position, bool debug);
  void PlayCustomCoinAnimation(Vec2 position, int totalAmount, const ProjectResourcesSettings& settings);

 private:
  const ProjectResourcesSettings& ResourcesSettings() const;
  std::function<void()> ReleaseOfCoinsDisplay() const;

  CompletionSource<> _offerShown;
  AnimationUtility::Context _services;
  Ref<IProgressService> _progressService;
  Ref<ISceneManagementService> _sceneManagementService;
  Ref<IGameGenericService> _gameGenericService;
  Ref<IPreboosts> _preboosts;
  DisposableBag _disposables;
};

}  // namespace Lexora
