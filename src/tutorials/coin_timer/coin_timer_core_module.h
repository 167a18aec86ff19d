#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/art_primer.h"
#include "framework/core_systems/core_system.h"
#include "puzzle/api/i_level_intro_core_system.h"
#include "tutorials/coin_timer/coin_timer_settings.h"

namespace Corvane {
class IAudioService;
class IProgressService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

class CoinTimerView;
class DraggableWidget;
class IAnimationService;
class ICoinCoreSystem;
class IDragWidgetCoreSystem;
class IGameGenericService;
class IResourcesService;
class ILevelExecutionCoreSystem;
class IUICoreSystem;
class IWordGridCoreSystem;
struct CoinCollectedInfo;
struct CoinToken;
struct GameplaySettings;

enum class SpawnState { Disabled, Idle, WaitingForCleanMove, SpawnDelay, TimerActive, Counting };
ENUM_NAMES(SpawnState, Disabled, Idle, WaitingForCleanMove, SpawnDelay, TimerActive, Counting)

// Follows a swap until the board has settled, to tell whether it completed a category.
struct CleanMoveTracker {
  bool Awaiting = false;
  bool HadCategory = false;
  int Generation = 0;

  void Reset() { Awaiting = HadCategory = false; }
  void BeginWait() {
    Awaiting = true;
    HadCategory = false;
    ++Generation;
  }
  void MarkCategoryCompleted() { HadCategory = true; }
};

struct CoinTimerRuntime {
  CoinTimerTier Tier = CoinTimerTier::Bronze;
  int MovesLeft = 0;
  std::string WordId;
  std::string CategoryId;
  Ref<CoinTimerView> View;
};

// A reward on one word of the board: complete its category within a few swaps to win it. After a
// clean swap past each threshold of matches a level offers a bronze, a silver and a gold timer in
// turn; a failed bronze timer comes back one match later, a failed silver or gold one ends them.
// It also shows its tutorial, once, among the level's intro blocks.
class CoinTimerCoreModule : public IExecutionModule, public ILevelIntroBlock {
 public:
  // Without settings, the level has no coin timer.
  explicit CoinTimerCoreModule(std::shared_ptr<const CoinTimerSettings> settings)
      : _settings(std::move(settings)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IWordGridCoreSystem> wordGridCoreSystem, Ref<IDragWidgetCoreSystem> dragWidgetCoreSystem,
                 Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem, Ref<ICoinCoreSystem> coinCoreSystem,
                 Ref<IProgressService> progressService, Ref<IAnimationService> animationService,
                 Ref<IUIService> uiService, Ref<IAudioService> audioService, Ref<IUICoreSystem> uiCoreSystem,
                 Ref<IGameGenericService> gameGenericService, Ref<ILevelIntroCoreSystem> levelIntroCoreSystem,
                 Ref<IResourcesService> resourcesService);

  void Initialize() override;
  void Release() override;

  int Order() const override { return 10; }
  bool UnblockInputDuringPlay() const override { return false; }
  bool CanPlay() override;
  Task<> PlayAsync(CancellationToken token) override;

  SpawnState State() const { return _spawnState; }
  const std::optional<CoinTimerRuntime>& ActiveTimer() const { return _activeTimer; }

 private:
  void InitializeInternal();
  void PayOwedReward();
  void OweRewardIfWon();
  void ReadyNextCoin();
  bool IsLevelEligible(int levelIndex) const;
  bool IsTutorialSeen() const;
  void ResetRuntimeState();

  void OnGridAppeared();
  void OnCategoryCompleted(const std::string& categoryId);
  void OnWidgetsSwapped();
  void OnFieldProcessing(bool isProcessing);
  void TrySpawnTimer(int totalCategoriesCompleted);
  bool HasEnoughMatchesLeft() const;
  Task<> ConfirmMoveResolvedAsync(int generation, CancellationToken token);
  void TryBeginSpawn();
  Task<> DoSpawnTimerAsync(int tier, Ref<DraggableWidget> word, std::string category,
                           CancellationToken token);
  bool SpawnTimer(int tier, DraggableWidget& word, const std::string& category);
  void CountMove();
  bool IsTimerCategoryComplete() const;
  bool IsRowComplete(const std::string& wordId, const std::string& categoryId) const;
  void OnCoinCollected(const CoinTimerTierConfig& config, const CoinCollectedInfo& info);
  void HandleTimerFail();
  void UnregisterCoin();
  void DestroyBadge();

  // The info bubble over the badge.
  void ShowBubble();
  void SpawnBubble(CoinTimerView& view);
  void PositionBubble(CoinTimerView& view);
  float KeepBubbleOnCanvas(float arrowShift);
  int GetTimerEdgeDirection(const CoinTimerView& view) const;
  void DestroyBubble();

  std::shared_ptr<const CoinTimerSettings> _settings;
  Ref<IWordGridCoreSystem> _wordGridCoreSystem;
  Ref<IDragWidgetCoreSystem> _dragWidgetCoreSystem;
  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  Ref<ICoinCoreSystem> _coinCoreSystem;
  Ref<IProgressService> _progressService;
  Ref<IAnimationService> _animationService;
  Ref<IUIService> _uiService;
  Ref<IAudioService> _audioService;
  Ref<IUICoreSystem> _uiCoreSystem;
  Ref<IGameGenericService> _gameGenericService;
  Ref<ILevelIntroCoreSystem> _levelIntroCoreSystem;
  Ref<IResourcesService> _resourcesService;

  SpawnState _spawnState = SpawnState::Disabled;
  int _currentLevelIndex = -1;
  // The tier offered next; past the last, none is.
  int _tierProgress = 0;
  // The next coin's art, ready before it comes.
  std::vector<ArtPrimer::Hold> _nextCoinArt;
  int _totalCategoriesCompleted = 0;
  // After a failed bronze timer, the matches that bring it back; -1 for none.
  int _bronzeRetryThreshold = -1;
  bool _fieldProcessing = false;
  // The category of the coin just won: its completion follows the win and is no move's outcome.
  std::string _consumedCategoryId;
  std::optional<CoinTimerRuntime> _activeTimer;
  std::shared_ptr<CoinToken> _activeToken;
  Ref<Node> _activeBubble;
  Ref<Node> _bubbleArrow;
  Vec2 _pipkaBasePosition{};
  Subscription _badgeTapped;
  CleanMoveTracker _cleanMove;
  DisposableBag _disposables;
  CancellationTokenSource _cancellationTokenSource;
};

}  // namespace Lexora
