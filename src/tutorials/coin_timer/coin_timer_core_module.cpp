/*
 * Runs the timed coins of a level: puts a coin and a move-counting badge on a word, and pays a
 * reward if the word's row is completed before the moves run out. Swaps, completed categories and
 * the field's processing arrive as streams and drive `_spawnState` from Idle through the wait for
 * a clean move and the spawn delay to counting, then back to Idle or to Disabled. Bronze, silver
 * and gold follow one another by `_tierProgress`. Construct has to come before Initialize, and
 * Release cancels the waits and removes the coin and its badge.
 */
#include "tutorials/coin_timer/coin_timer_core_module.h"

#include <algorithm>
#include <ranges>

#include "engine/async/waits.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"
#include "events/api/collectable_word_picker.h"
#include "framework/progress/progress_keys.h"
#include "kit/audio/i_audio_service.h"
#include "kit/views/i_ui_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_coin_core_system.h"
#include "puzzle/api/i_drag_widget_core_system.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_ui_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "screens/api/i_animation_service.h"
#include "tutorials/api/coin_timer_keys.h"
#include "tutorials/coin_timer/coin_timer_view.h"
#include "tutorials/tutorial_view.h"

namespace Lexora {
namespace {

using CoinTimerProgress::LastPlayedLevelKey;
using CoinTimerProgress::OwedRewardKey;

constexpr Vec2 BubbleLift{0, 60};
// Room for the bubble's shadow at the canvas's edge, and for its rounded corner beside the arrow.
constexpr float BubbleEdgeMargin = 24, BubbleArrowInset = 50;
constexpr float BubblePopDuration = 0.15f;
constexpr float RewardPunch = 0.15f, RewardPunchDuration = 0.25f;

// Gives a count of the board's block back however the wait ends.
Subscription HoldBoard(Ref<IUICoreSystem> ui) {
  ui->BlockUI(true);
  return Subscription([ui] {
    if (ui) ui->BlockUI(false);
  });
}

}  // namespace

void CoinTimerCoreModule::Construct(
    Ref<IWordGridCoreSystem> wordGridCoreSystem, Ref<IDragWidgetCoreSystem> dragWidgetCoreSystem,
    Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem, Ref<ICoinCoreSystem> coinCoreSystem,
    Ref<IProgressService> progressService, Ref<IAnimationService> animationService, Ref<IUIService> uiService,
    Ref<IAudioService> audioService, Ref<IUICoreSystem> uiCoreSystem,
    Ref<IGameGenericService> gameGenericService, Ref<ILevelIntroCoreSystem> levelIntroCoreSystem,
    Ref<IResourcesService> resourcesService) {
  _wordGridCoreSystem = wordGridCoreSystem;
  _dragWidgetCoreSystem = dragWidgetCoreSystem;
  _levelExecutionCoreSystem = levelExecutionCoreSystem;
  _coinCoreSystem = coinCoreSystem;
  _progressService = progressService;
  _animationService = animationService;
  _uiService = uiService;
  _audioService = audioService;
  _uiCoreSystem = uiCoreSystem;
  _gameGenericService = gameGenericService;
  _levelIntroCoreSystem = levelIntroCoreSystem;
  _resourcesService = resourcesService;
}

void CoinTimerCoreModule::Initialize() {
  _disposables.Dispose();
  _cancellationTokenSource = {};
  _disposables += _levelExecutionCoreSystem->OnLevelCompletedStream().Subscribe([this] {
    ResetRuntimeState();
    _spawnState = SpawnState::Idle;
  });
  _disposables += _wordGridCoreSystem->OnGridAppeared().Subscribe([this] { OnGridAppeared(); });
  _disposables += _wordGridCoreSystem->OnCategoryCompletedStream().Subscribe(
      [this](const std::string& categoryId, const auto&) { OnCategoryCompleted(categoryId); });
  _disposables += _wordGridCoreSystem->FieldProcessing().Subscribe(
      [this](bool isProcessing) { OnFieldProcessing(isProcessing); });
  _disposables += _dragWidgetCoreSystem->OnWidgetsSwapped().Subscribe([this] { OnWidgetsSwapped(); });
  _levelIntroCoreSystem->Register(this);
  PayOwedReward();
  InitializeInternal();
}

// A reward won just before a kill: its row may already have been matched again on a resumed board,
// with no coin on it.
void CoinTimerCoreModule::PayOwedReward() {
  // The raw text is checked first, so a stored entry that yields no reward is cleared below too.
  // The payment and the clearing share one batch, as a kill between them could otherwise pay
  // twice.
  if (!_progressService->GetString(OwedRewardKey.Name())) return;
  const std::optional<CoinTimerProgress::OwedReward> owed = OwedRewardKey.Find(*_progressService);
  const Preferences::Batch batch;
  if (owed && owed->Amount > 0) _resourcesService->Add(owed->Reward, owed->Amount);
  OwedRewardKey.Clear(*_progressService);
}

void CoinTimerCoreModule::Release() {
  _nextCoinArt.clear();
  if (_levelIntroCoreSystem) _levelIntroCoreSystem->Unregister(this);
  // Cancelling comes before the reset: the waiting tasks end, and ResetRuntimeState then takes
  // back the coin of an unfinished spawn.
  _cancellationTokenSource.Cancel();
  _disposables.Dispose();
  ResetRuntimeState();
}

void CoinTimerCoreModule::InitializeInternal() {
  ResetRuntimeState();
  _tierProgress = 0;
  _totalCategoriesCompleted = 0;
  _bronzeRetryThreshold = -1;
  const ILevelExecutionCoreSystem::Level& level = _levelExecutionCoreSystem->ExecutionData().Value();
  _currentLevelIndex = level ? level->LevelIndex : -1;

  if (!_settings || !_settings->Enabled) {
    _spawnState = SpawnState::Disabled;
  } else if (_gameGenericService->GameplaySettings().ForceCoinTimer) {
    // Skips the level checks and the once-per-level rule, though the settings must still be
    // enabled.
    _spawnState = SpawnState::Idle;
  } else if (LastPlayedLevelKey.Get(*_progressService) == _currentLevelIndex) {
    // A restart or a resume of the same level has none.
    _spawnState = SpawnState::Disabled;
  } else {
    _spawnState = IsLevelEligible(_currentLevelIndex) ? SpawnState::Idle : SpawnState::Disabled;
  }
  // Stored now rather than when a coin appears, so a level left before its first coin gets none
  // when it is started again.
  if (_spawnState == SpawnState::Idle) LastPlayedLevelKey.Set(*_progressService, _currentLevelIndex);
  ReadyNextCoin();
}

void CoinTimerCoreModule::ReadyNextCoin() {
  _nextCoinArt.clear();
  if (_spawnState != SpawnState::Disabled && _tierProgress < TierCount) {
    _nextCoinArt = ReadyCoinTimerArt(static_cast<CoinTimerTier>(_tierProgress));
  }
}

bool CoinTimerCoreModule::IsLevelEligible(int levelIndex) const {
  const ILevelExecutionCoreSystem::Level& level = _levelExecutionCoreSystem->ExecutionData().Value();
  const int matches =
      level && level->LevelSettings ? level->LevelSettings->LogicalLevelData.TotalMatchesNumber : 0;
  return levelIndex >= _settings->FromLevel && matches >= _settings->FromCategories;
}

bool CoinTimerCoreModule::IsTutorialSeen() const {
  return GetTutorialProgress(*_progressService, CoinTimerProgress::TutorialPostfix) > 0;
}

// Clears what belongs to the current coin, but leaves the tier, the match count and `_spawnState`
// to the caller. The badge goes before `_activeTimer`, through which it is found.
void CoinTimerCoreModule::ResetRuntimeState() {
  UnregisterCoin();
  DestroyBadge();
  DestroyBubble();
  _activeTimer.reset();
  _cleanMove.Reset();
  _consumedCategoryId.clear();
}

bool CoinTimerCoreModule::CanPlay() {
  return _spawnState != SpawnState::Disabled && _settings && _settings->TutorialTemplate && !IsTutorialSeen();
}

Task<> CoinTimerCoreModule::PlayAsync(CancellationToken token) {
  const CancellationTokenSource linked =
      CancellationTokenSource::Linked({std::move(token), _cancellationTokenSource.Token()});
  linked.Token().ThrowIfCancellationRequested();
  // The first-play screen may still be open, and the view service opens one tutorial popup at a time.
  co_await WaitUntil([ui = _uiService] { return !ui || !ui->TryGetModel<TutorialUIViewModel>(); },
                     linked.Token());

  const auto model = std::make_shared<TutorialUIViewModel>(CoinTimerProgress::TutorialPostfix, false);
  // Registered before the popup opens and held until this task ends, so a cancellation by the
  // caller or by Release closes the popup too, instead of leaving it over the game.
  const Subscription closeOnCancel = linked.Token().Register([ui = _uiService, model] {
    if (ui) ui->CloseViewAsync(model).Forget();
  });
  co_await _uiService->OpenViewAwaitable(_settings->TutorialTemplate, model);
}

void CoinTimerCoreModule::OnGridAppeared() {
  // Until its tutorial has been seen, the first coin comes at once, for the tutorial to explain.
  if (_spawnState == SpawnState::Idle && !IsTutorialSeen()) TryBeginSpawn();
}

void CoinTimerCoreModule::OnCategoryCompleted(const std::string& categoryId) {
  ++_totalCategoriesCompleted;
  if (_spawnState == SpawnState::Disabled) return;
  // The match that paid the last coin. It returns early so that, if the wait for the next coin has
  // already begun, this match does not spoil its clean move.
  if (!_consumedCategoryId.empty() && categoryId == _consumedCategoryId) {
    _consumedCategoryId.clear();
    if (_spawnState == SpawnState::Idle) TrySpawnTimer(_totalCategoriesCompleted);
    return;
  }
  if (_spawnState == SpawnState::Idle) {
    TrySpawnTimer(_totalCategoriesCompleted);
  } else if (_spawnState == SpawnState::WaitingForCleanMove) {
    _cleanMove.MarkCategoryCompleted();
  }
}

// The thresholds count matches since the start of the level, not since the last coin. With a
// bronze count of 3 and a bronze timer that failed at 4 matches, the retry threshold of 5 replaces
// the 3. When too few matches are left the state stays Idle.
void CoinTimerCoreModule::TrySpawnTimer(int totalCategoriesCompleted) {
  if (_tierProgress >= TierCount) return;
  const int thresholds[TierCount] = {_settings->BronzeCategoryCount, _settings->SilverCategoryCount,
                                     _settings->GoldCategoryCount};
  int threshold = thresholds[_tierProgress];
  if (_tierProgress == 0 && _bronzeRetryThreshold >= 0) threshold = _bronzeRetryThreshold;
  if (totalCategoriesCompleted < threshold || !_levelExecutionCoreSystem->ExecutionData().Value()) return;
  if (HasEnoughMatchesLeft()) {
    _spawnState = SpawnState::WaitingForCleanMove;
    _cleanMove.Reset();
  }
}

// With 12 steps in total and 8 done this compares 3, one less than the 4 that remain, so a minimum
// of 3 passes and 4 does not.
bool CoinTimerCoreModule::HasEnoughMatchesLeft() const {
  const ILevelExecutionCoreSystem::Level& level = _levelExecutionCoreSystem->ExecutionData().Value();
  if (!level) return true;
  const LevelStateData& state = level->LevelStateData;
  return state.StepsTotal() - state.StepsDone() - 1 >= _settings->MinUnmergedCategories;
}

void CoinTimerCoreModule::OnWidgetsSwapped() {
  // Comes before the move is counted, and runs for a coin whose countdown has not begun as well,
  // since completing its row wins it then too.
  OweRewardIfWon();
  if (_spawnState == SpawnState::WaitingForCleanMove) {
    _cleanMove.BeginWait();
  } else if (_spawnState == SpawnState::Counting) {
    CountMove();
  }
}

void CoinTimerCoreModule::OnFieldProcessing(bool isProcessing) {
  // The exchange runs on each call, so `_fieldProcessing` keeps the latest value, and `settled`
  // holds only on the change from true to false.
  const bool settled = std::exchange(_fieldProcessing, isProcessing) && !isProcessing;
  if (settled && _spawnState == SpawnState::WaitingForCleanMove && _cleanMove.Awaiting) {
    ConfirmMoveResolvedAsync(_cleanMove.Generation, _cancellationTokenSource.Token()).Forget();
  }
}

// A match found a moment later still belongs to the swap.
Task<> CoinTimerCoreModule::ConfirmMoveResolvedAsync(int generation, CancellationToken token) {
  co_await DelayFrames(2, token);
  // After the two frames the question may be out of date: a changed generation, a field that is
  // busy again or another state means that this check no longer speaks for the move.
  if (generation != _cleanMove.Generation || _wordGridCoreSystem->FieldProcessing().Value() ||
      _spawnState != SpawnState::WaitingForCleanMove || !_cleanMove.Awaiting)
    co_return;
  _cleanMove.Awaiting = false;
  if (!_cleanMove.HadCategory) TryBeginSpawn();
}

void CoinTimerCoreModule::TryBeginSpawn() {
  // Checked again, since matches made during the wait may have used up the steps. Back in Idle,
  // the next completed category tries again.
  if (!HasEnoughMatchesLeft()) {
    _spawnState = SpawnState::Idle;
    return;
  }
  const Ref<DraggableWidget> word = CollectableWordPicker::Pick(
      *_wordGridCoreSystem, _levelExecutionCoreSystem.Get(), _coinCoreSystem.Get());
  // The state stays as it was, so after a clean move the next one tries again.
  if (!word) return;

  const int tier = _tierProgress;
  const CoinTimerTierConfig config = _settings->GetTierConfig(tier);
  const std::string category = _wordGridCoreSystem->ParentOf(word->Id());
  // Zero for any other reward, which OnCoinCollected pays itself instead of leaving it to the coin
  // system.
  const int coins = config.Reward == ResourceType::Coins ? config.Amount : 0;
  _activeToken = _coinCoreSystem->RegisterCoin(word->Id(), category, coins, true,
                                               [self = Ref(this), config](const CoinCollectedInfo& info) {
                                                 if (self) self->OnCoinCollected(config, info);
                                               });
  // Set before the task starts, because the task gives its coin up unless it finds this state
  // after the delay.
  _spawnState = SpawnState::SpawnDelay;
  DoSpawnTimerAsync(tier, word, category, _cancellationTokenSource.Token()).Forget();
}

Task<> CoinTimerCoreModule::DoSpawnTimerAsync(int tier, Ref<DraggableWidget> word, std::string category,
                                              CancellationToken token) {
  // Kept apart from `_activeToken`, which may name another coin after the wait, so that `drop`
  // unregisters the coin of this spawn and clears the field just when it still holds that coin.
  const std::shared_ptr<CoinToken> coin = _activeToken;
  // Without a pause the badge comes at once, and the player's next swap is never turned away.
  if (_settings->SpawnDelay > 0) {
    const Subscription blocked = HoldBoard(_uiCoreSystem);
    // A cancelled wait returns without `drop`: Release cancels it and then unregisters the coin
    // itself.
    if (co_await SuppressCancellation(Delay(_settings->SpawnDelay, token))) co_return;
  }
  const auto drop = [this, &coin] {
    _coinCoreSystem->Unregister(coin);
    if (_activeToken == coin) _activeToken = nullptr;
  };
  if (_spawnState != SpawnState::SpawnDelay || !word) co_return drop();

  _spawnState = SpawnState::TimerActive;
  // Without a badge the coin goes too, and the level has no more timers.
  if (!SpawnTimer(tier, *word, category)) co_return drop();
  const Ref<CoinTimerView> view = _activeTimer->View;
  _coinCoreSystem->SetCoinView(coin, view->GetNode());

  // Swaps made in this pause cost no moves.
  if (_settings->CountdownStartDelay > 0) co_await Delay(_settings->CountdownStartDelay, token);
  // A coin collected during the pause has set the state to Idle, which must stand; comparing the
  // view also tells a later timer from this one.
  if (_activeTimer && _activeTimer->View == view) _spawnState = SpawnState::Counting;
}

bool CoinTimerCoreModule::SpawnTimer(int tier, DraggableWidget& word, const std::string& category) {
  const Template<CoinTimerView>& badge = _settings->GetViewTemplate(tier);
  if (!badge) return false;
  const int moves = _settings->GetTierConfig(tier).Moves;
  // The badge becomes a child of the tile, so it moves with it, and GetTimerEdgeDirection can
  // reach the tile as its parent.
  const Ref<CoinTimerView> view = badge(word.GetNode());
  view->GetNode().SetAnchoredPosition({});
  view->SetMovesLeft(moves);
  view->PlaySpawnAnimation();
  _badgeTapped = view->Tapped().Subscribe([this] { ShowBubble(); });
  _activeTimer = CoinTimerRuntime{static_cast<CoinTimerTier>(tier), moves, word.Id(), category, view};
  return true;
}

void CoinTimerCoreModule::CountMove() {
  if (!_activeTimer || IsTimerCategoryComplete()) return;
  CoinTimerRuntime& timer = *_activeTimer;
  // With 2 moves, the first swap that leaves the row incomplete shows 1, and the second shows 0
  // and fails the timer.
  --timer.MovesLeft;
  if (timer.View) {
    timer.View->SetMovesLeft(std::max(timer.MovesLeft, 0));
    timer.View->PlayTickAnimation();
  }
  _audioService->PlaySoundOneShot(AudioId::CoinTimerTick);
  // Has to be last: failing resets `_activeTimer`, to which `timer` refers.
  if (timer.MovesLeft <= 0) HandleTimerFail();
}

// The swap that completes the coin's row wins it, and is stored in one commit with the board, while
// its match and the reward's flight follow later.
void CoinTimerCoreModule::OweRewardIfWon() {
  if (!_activeToken || _activeToken->IsCollected ||
      !IsRowComplete(_activeToken->WordId, _activeToken->CategoryId))
    return;
  const CoinTimerTierConfig config = _settings->GetTierConfig(_tierProgress);
  OwedRewardKey.Set(*_progressService, {config.Reward, config.Amount});
}

// The swap that completes the row is free: its match pays the coin.
bool CoinTimerCoreModule::IsTimerCategoryComplete() const {
  return IsRowComplete(_activeTimer->WordId, _activeTimer->CategoryId);
}

// Empty cells and locked tiles do not count against the row, so a row of two matching free tiles
// and a locked one is complete. A word whose tile is gone gives false.
bool CoinTimerCoreModule::IsRowComplete(const std::string& wordId, const std::string& categoryId) const {
  const Ref<DraggableWidget> tile = _wordGridCoreSystem->GetDraggableWidget(wordId);
  if (!tile) return false;
  for (const Ref<DraggableWidget>& other : _wordGridCoreSystem->Grid().Row(tile->GridIndices().row)) {
    if (other && !other->IsLocked() && _wordGridCoreSystem->ParentOf(other->Id()) != categoryId) return false;
  }
  return true;
}

void CoinTimerCoreModule::OnCoinCollected(const CoinTimerTierConfig& config, const CoinCollectedInfo& info) {
  _activeToken = nullptr;
  _consumedCategoryId = info.CategoryId;
  // The bubble goes first, since DestroyBadge would move a living one to the badge's parent to
  // save it.
  DestroyBubble();
  DestroyBadge();
  _activeTimer.reset();
  _spawnState = SpawnState::Idle;
  ++_tierProgress;
  _bronzeRetryThreshold = -1;
  ReadyNextCoin();

  // The coin system pays coins itself, in the commit that this is part of.
  if (config.Reward == ResourceType::Coins) return OwedRewardKey.Clear(*_progressService);
  // Paid as the icons land, or at once without a button to fly to; the reward stays owed until then,
  // and a flight cut short pays it too. Like the board's coins, it is paid without a reason.
  const auto pay = [wallet = _resourcesService, progress = _progressService, config,
                    paid = std::make_shared<bool>(false)] {
    // Completion, a kill and the check below may each call this; the first call sets the shared
    // flag and pays. If the services are gone by then, the entry stays stored for PayOwedReward to
    // pay later.
    if (std::exchange(*paid, true) || !wallet || !progress) return;
    const Preferences::Batch batch;
    wallet->Add(config.Reward, config.Amount);
    OwedRewardKey.Clear(*progress);
  };
  const Ref<Node> button = _uiService->ShibariContext().Find(NameOf(config.Reward) + "ButtonHud");
  if (!button) return pay();
  OwedRewardKey.Set(*_progressService, {config.Reward, config.Amount});
  Sequence flight = _animationService->CollectResource(config.Reward, config.Amount,
                                                       info.CollectWorldPosition, button, false);
  flight.OnComplete([button, pay] {
    pay();
    if (button) Tweens::PunchScale(*button, Vec2(RewardPunch), RewardPunchDuration, 1, 0);
  });
  flight.OnKill(pay);
  if (!flight.IsActive()) pay();
}

void CoinTimerCoreModule::HandleTimerFail() {
  UnregisterCoin();
  DestroyBubble();
  _audioService->PlaySoundOneShot(AudioId::CoinTimerEnd);
  const CoinTimerTier tier = _activeTimer->Tier;
  _badgeTapped.Dispose();
  if (const Ref<CoinTimerView> view = std::exchange(_activeTimer->View, nullptr))
    view->PlayDestroyAnimation();
  _activeTimer.reset();
  if (tier == CoinTimerTier::Bronze) {
    // Failing at 4 matches sets 5, so the next match can bring bronze again. Saturation keeps the
    // largest count from wrapping to a negative, which would read as no retry. A failed silver or
    // gold ends the timers for this level.
    _bronzeRetryThreshold = SaturatingAdd(_totalCategoriesCompleted, 1);
    _spawnState = SpawnState::Idle;
  } else {
    _spawnState = SpawnState::Disabled;
  }
}

void CoinTimerCoreModule::UnregisterCoin() {
  if (const auto token = std::exchange(_activeToken, nullptr); token && _coinCoreSystem) {
    _coinCoreSystem->Unregister(token);
  }
}

void CoinTimerCoreModule::DestroyBadge() {
  if (!_activeTimer || !_activeTimer->View) return;
  _badgeTapped.Dispose();
  Node& badge = _activeTimer->View->GetNode();
  // The bubble is a child of the badge and would be destroyed with it, so it first moves to the
  // badge's parent.
  if (_activeBubble && badge.Parent()) _activeBubble->SetParent(*badge.Parent());
  badge.Destroy();
  _activeTimer->View = nullptr;
}

void CoinTimerCoreModule::ShowBubble() {
  if (!_activeTimer || !_activeTimer->View) return;
  CoinTimerView& view = *_activeTimer->View;
  if (!_activeBubble) SpawnBubble(view);
  if (!_activeBubble) return;
  PositionBubble(view);
  Node& bubble = *_activeBubble;
  bubble.SetScale(0);
  bubble.SetActive(true);
  Tweens::Scale(bubble, 1, BubblePopDuration);
}

void CoinTimerCoreModule::SpawnBubble(CoinTimerView& view) {
  if (!_settings->BubbleTemplate) return;
  _activeBubble = _settings->BubbleTemplate(view.GetNode());
  _bubbleArrow = _activeBubble ? _activeBubble->Find("Pipka") : nullptr;
  // The arrow's shifts are added to this stored position, so they do not pile up over several
  // taps.
  _pipkaBasePosition = _bubbleArrow ? _bubbleArrow->AnchoredPosition() : Vec2();
}

void CoinTimerCoreModule::PositionBubble(CoinTimerView& view) {
  // On the right edge with a shift of 40, the bubble moves 40 left and its arrow 40 right, so the
  // arrow still points at the badge. Away from the edges both shifts are 0.
  Vec2 shift(_settings->EdgeArrowShiftX * static_cast<float>(GetTimerEdgeDirection(view)), 0);
  _activeBubble->SetAnchoredPosition(view.GetNode().AnchoredPosition() + BubbleLift - shift);
  shift.x = KeepBubbleOnCanvas(shift.x);
  if (_bubbleArrow) _bubbleArrow->SetAnchoredPosition(_pipkaBasePosition + shift);
}

// The bubble and its shadow stay on the canvas, which every window shows whole. Takes and returns the
// arrow's shift, which goes back by as far as the bubble moved in and its edge allows.
float CoinTimerCoreModule::KeepBubbleOnCanvas(float arrowShift) {
  const Ref<Node> body = _activeBubble->Find("BubbleBody");
  const Node* parent = _activeBubble->Parent();
  if (!body || !parent || parent->WorldScale().x <= 0) return arrowShift;
  const Vec2 scale = _activeBubble->Scale();
  // Measured at full size, since a repeated tap may find the bubble still growing.
  _activeBubble->SetScale(1);
  const Rect bounds = body->WorldRect();
  _activeBubble->SetScale(scale);
  const float left = CanvasRect.min.x + BubbleEdgeMargin, right = CanvasRect.max.x - BubbleEdgeMargin;
  // Negative moves the bubble left, positive right. One wider than the free width stays where it
  // is, as no move would fit it.
  const float inward = bounds.Width() > right - left ? 0
                       : bounds.max.x > right        ? right - bounds.max.x
                       : bounds.min.x < left         ? left - bounds.min.x
                                                     : 0;
  if (inward == 0) return arrowShift;
  // World units become the parent's units: 30 past the right limit under a scale of 0.5 gives -60.
  // An arrow shift of 40 then becomes 100, which a body 400 wide allows, its reach being 200 - 50
  // = 150.
  const float local = inward / parent->WorldScale().x;
  _activeBubble->SetAnchoredPosition(_activeBubble->AnchoredPosition() + Vec2(local, 0));
  // The arrow stays on the bubble's straight edge, between its rounded corners.
  const float reach = body->Size().x / 2 - BubbleArrowInset;
  return std::clamp(arrowShift - local, -reach, reach);
}

// -1 on the board's leftmost column, 1 on its rightmost, else 0.
int CoinTimerCoreModule::GetTimerEdgeDirection(const CoinTimerView& view) const {
  const Node* tile = view.GetNode().Parent();
  const Tiles tiles = _wordGridCoreSystem->Grid().All();
  if (!tile || tiles.empty()) return 0;
  const auto [least, most] =
      std::ranges::minmax(tiles | std::views::transform([](const Ref<DraggableWidget>& other) {
                            return other->GetNode().AnchoredPosition().x;
                          }));
  const float x = tile->AnchoredPosition().x;
  // Compared with a tolerance of 1, so tiny differences in position do not matter. On a board of
  // one column the left edge wins.
  return x <= least + 1 ? -1 : x >= most - 1 ? 1 : 0;
}

void CoinTimerCoreModule::DestroyBubble() {
  if (const Ref<Node> bubble = std::exchange(_activeBubble, nullptr)) bubble->Destroy();
  _bubbleArrow = nullptr;
}

}  // namespace Lexora
