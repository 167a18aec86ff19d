/*
 * Declares the level module that plays the pre-boosts as a block of the level intro. Initialize
 * and Release frame its life in a level; between them CanPlay prepares the targets and PlayAsync
 * uses them up. The two share their findings through the fields at the end of the class, so their
 * order matters.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core_systems/core_system.h"
#include "player_data/api/resource_type.h"
#include "puzzle/api/i_coin_core_system.h"
#include "puzzle/api/i_level_intro_core_system.h"

namespace Corvane {
class IAudioService;
class IProgressService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

namespace LiveOps {
class ILiveOpsService;
}
class DraggableWidget;
class IHintCoreSystem;
class ILevelExecutionCoreSystem;
class IResourcesService;
class IWordGridCoreSystem;
class PreCoinView;
class PreboostsStartView;
struct PreboostsSettings;

// Spends the owned pre-boosts once per level index, when the board has appeared: a pre-hint colours
// a pair, a pre-lens names categories, a pre-coin puts a coin on a word. Units that cannot act on
// this board are kept.
class PreboostsCoreModule : public IExecutionModule, public ILevelIntroBlock {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                 Ref<IWordGridCoreSystem> wordGridCoreSystem, Ref<IHintCoreSystem> hintCoreSystem,
                 Ref<ICoinCoreSystem> coinCoreSystem, Ref<IResourcesService> resourcesService,
                 Ref<IProgressService> progressService, Ref<LiveOps::ILiveOpsService> liveOpsService,
                 Ref<IUIService> uiService, Ref<IAudioService> audioService,
                 Ref<ILevelIntroCoreSystem> levelIntroCoreSystem);

  void Initialize() override;
  void Release() override;

  int Order() const override { return 0; }
  bool UnblockInputDuringPlay() const override { return false; }
  // Must run before PlayAsync on the same board, as it fills the fields from _levelIndex down.
  bool CanPlay() override;
  Task<> PlayAsync(CancellationToken token) override;

 private:
  Task<> PlaySequence(CancellationToken token);
  void ApplyInstantly();
  Task<> FlyHint(Ref<PreboostsStartView> view, CancellationToken token);
  Task<> FlyLens(Ref<PreboostsStartView> view, CancellationToken token);
  Task<> FlyCoin(Ref<PreboostsStartView> view, CancellationToken token);
  // Does nothing and spends nothing if either tile of the pair has gone.
  void ApplyHint();
  void ApplyLens();
  void PlaceCoin();
  void PlaceCoinMarker();
  void GiveBackPlacedCoins();
  void Spend(ResourceType type);
  void OnPreCoinCollected();
  void MarkerGone();
  void CleanUp();

  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  Ref<IWordGridCoreSystem> _wordGridCoreSystem;
  Ref<IHintCoreSystem> _hintCoreSystem;
  Ref<ICoinCoreSystem> _coinCoreSystem;
  Ref<IResourcesService> _resourcesService;
  Ref<IProgressService> _progressService;
  Ref<LiveOps::ILiveOpsService> _liveOpsService;
  Ref<IUIService> _uiService;
  Ref<IAudioService> _audioService;
  Ref<ILevelIntroCoreSystem> _levelIntroCoreSystem;

  Ref<PreCoinView> _preCoinView;
  // Set by PlaySequence when a coin is registered, and emptied by CleanUp.
  std::shared_ptr<CoinToken> _coinToken;
  DisposableBag _disposables;
  CancellationTokenSource _cancellationTokenSource;
  // Null until an Initialize finds the event enabled; CanPlay refuses to play without it.
  std::shared_ptr<PreboostsSettings> _settings;
  // Lets Release undo the registration only if Initialize made it.
  bool _registered = false;

  int _levelIndex = -1;
  bool _hasHint = false;
  // True only together with a non-empty _lensTargets.
  bool _hasLens = false;
  Ref<DraggableWidget> _hintFirst, _hintSecond;
  std::vector<std::string> _lensTargets;
  // Needs no flag of its own: empty means that no pre-coin is owned or no word could take one.
  Ref<DraggableWidget> _coinWidget;
};

}  // namespace Lexora
