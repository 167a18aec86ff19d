/*
 * Plays the owned pre-boosts at the start of a level. Initialize registers the module with the
 * level intro, CanPlay collects what can act on this board, and PlayAsync shows the start view,
 * flies the units to their targets and applies them there. An effect and the unit it costs are
 * written in one preferences batch. A coin on the board is tracked twice: by _coinToken while the
 * module runs, and by PreboostsPlacedCoins in the progress store, from which the next Initialize
 * refunds it. CleanUp runs both at level end and at Release.
 */
#include "events/preboosts/preboosts_core_module.h"

#include "engine/async/waits.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"
#include "events/api/collectable_word_picker.h"
#include "events/preboosts/preboosts.h"
#include "events/preboosts/preboosts_start_view.h"
#include "kit/audio/i_audio_service.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/i_live_ops_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/i_hint_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"

namespace Lexora {
namespace {

constexpr auto ActivateReason = "PreboostActivate";
// Length of one half of the bounce: a hint takes 0.15 to shrink and 0.15 to spring back.
constexpr float TileBounce = 0.15f;

// Both tiles shrink, change, and spring back, as a hint does.
Task<> Squeeze(std::vector<Ref<DraggableWidget>> tiles, float scale, Ease ease, CancellationToken token) {
  std::vector<Task<>> tweens;
  for (const Ref<DraggableWidget>& tile : tiles) {
    // A tile that is gone is passed over, and the other one still animates.
    if (tile) tweens.push_back(Tweens::Scale(tile->GetNode(), scale, TileBounce).SetEase(ease).AsTask(token));
  }
  co_await WhenAll(std::move(tweens));
}

}  // namespace

void PreboostsCoreModule::Construct(Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                                    Ref<IWordGridCoreSystem> wordGridCoreSystem,
                                    Ref<IHintCoreSystem> hintCoreSystem, Ref<ICoinCoreSystem> coinCoreSystem,
                                    Ref<IResourcesService> resourcesService,
                                    Ref<IProgressService> progressService,
                                    Ref<LiveOps::ILiveOpsService> liveOpsService, Ref<IUIService> uiService,
                                    Ref<IAudioService> audioService,
                                    Ref<ILevelIntroCoreSystem> levelIntroCoreSystem) {
  _levelExecutionCoreSystem = levelExecutionCoreSystem;
  _wordGridCoreSystem = wordGridCoreSystem;
  _hintCoreSystem = hintCoreSystem;
  _coinCoreSystem = coinCoreSystem;
  _resourcesService = resourcesService;
  _progressService = progressService;
  _liveOpsService = liveOpsService;
  _uiService = uiService;
  _audioService = audioService;
  _levelIntroCoreSystem = levelIntroCoreSystem;
}

// The refund comes before the check that the event is enabled, so a coin left from an earlier
// level is returned even if the event has been switched off since. When the event is missing or
// disabled, nothing is registered and the module stays idle for this level.
void PreboostsCoreModule::Initialize() {
  _disposables = DisposableBag();
  _cancellationTokenSource = CancellationTokenSource();
  GiveBackPlacedCoins();
  const Ref<Preboosts> preboosts =
      _liveOpsService ? _liveOpsService->GetLiveOps<Preboosts>() : Ref<Preboosts>();
  if (!preboosts || !preboosts->Enabled()) return;
  _settings = preboosts->TypedData().Settings;
  _levelIntroCoreSystem->Register(Ref<ILevelIntroBlock>(this));
  _registered = true;
  // The callback holds a plain this, so the subscription must end in Release, before the module
  // goes away.
  _disposables +=
      _levelExecutionCoreSystem->OnLevelCompletedStream().Subscribe([this](LevelEndReason reason) {
        const Preferences::Batch batch;
        // A retry has the same level index, which CanPlay would refuse as already played; -1 lets
        // the pre-boosts play again.
        if (reason == LevelEndReason::Retry) PreboostsLastPlayedLevel.Set(*_progressService, -1);
        // A level that ends takes its coin with it, paid or not.
        PreboostsPlacedCoins.Clear(*_progressService);
        CleanUp();
      });
}

// Nothing stored means no refund. At most one unit is returned, since a level places one coin: a
// stored 3 still adds 1, and a stored 0 only clears the key. Adding and clearing share a batch, so
// that the refund is not repeated at the next start.
void PreboostsCoreModule::GiveBackPlacedCoins() {
  const std::optional<int> placed = PreboostsPlacedCoins.Find(*_progressService);
  if (!placed) return;
  const Preferences::Batch batch;
  if (*placed > 0) _resourcesService->Add(ResourceType::PreCoin, std::min(*placed, 1));
  PreboostsPlacedCoins.Clear(*_progressService);
}

void PreboostsCoreModule::Release() {
  if (_registered && _levelIntroCoreSystem) _levelIntroCoreSystem->Unregister(Ref<ILevelIntroBlock>(this));
  _registered = false;
  // Stops a sequence that still waits or flies, before CleanUp takes away the coin and marker it
  // works with. The new source leaves the module ready for another Initialize.
  _cancellationTokenSource.Cancel();
  _cancellationTokenSource = CancellationTokenSource();
  _disposables.Dispose();
  CleanUp();
}

// Not a plain query: it resets and refills the fields that PlaySequence reads, so nothing from an
// earlier board survives. A unit counts only if it is owned and has a target here; an owned
// pre-hint without a complete pair leaves _hasHint false and is not spent. One usable unit is
// enough to play.
bool PreboostsCoreModule::CanPlay() {
  _hasHint = _hasLens = false;
  _hintFirst = _hintSecond = _coinWidget = {};
  _lensTargets.clear();
  if (!_settings) return false;
  const auto& level = _levelExecutionCoreSystem->ExecutionData().Value();
  if (!level) return false;
  _levelIndex = level->LevelIndex;
  // ForcePlay lifts only the once-per-level limit; units must still be owned and find a target.
  if (!_settings->ForcePlay && PreboostsLastPlayedLevel.Get(*_progressService) == _levelIndex) return false;

  if (_resourcesService->HasAmount(ResourceType::PreHint, 1)) {
    if (const std::optional<HintPair> pair = _hintCoreSystem->TryGetHintPair();
        pair && pair->first && pair->second) {
      _hintFirst = pair->first;
      _hintSecond = pair->second;
      _hasHint = true;
    }
  }
  if (_resourcesService->HasAmount(ResourceType::PreLens, 1)) {
    _lensTargets = _hintCoreSystem->GetLensTargets();
    _hasLens = !_lensTargets.empty();
  }
  if (_resourcesService->HasAmount(ResourceType::PreCoin, 1)) {
    _coinWidget = CollectableWordPicker::Pick(*_wordGridCoreSystem, _levelExecutionCoreSystem.Get(),
                                              _coinCoreSystem.Get());
  }
  return _hasHint || _hasLens || _coinWidget;
}

Task<> PreboostsCoreModule::PlayAsync(CancellationToken token) {
  // Either the caller's token or Release can cancel the sequence. The linked source lives in this
  // coroutine until the sequence is over.
  const auto linked = CancellationTokenSource::Linked({token, _cancellationTokenSource.Token()});
  co_await PlaySequence(linked.Token());
}

Task<> PreboostsCoreModule::PlaySequence(CancellationToken token) {
  const Ref<PreboostsCoreModule> self(this);
  // Stored before the first wait, so a sequence that is cut short does not start again on the same
  // level index unless the level is retried.
  PreboostsLastPlayedLevel.Set(*_progressService, _levelIndex);
  co_await Delay(_settings->StartActivationDelay, token);

  if (_coinWidget && _coinCoreSystem) {
    const std::string& word = _coinWidget->Id();
    // The coin is registered with its word before anything flies, so FlyCoin can ask the token
    // whether it has been collected and PlaceCoinMarker has a token to attach the marker to.
    _coinToken =
        _coinCoreSystem->RegisterCoin(word, _wordGridCoreSystem->ParentOf(word), _settings->CoinRewardAmount,
                                      false, [self](const CoinCollectedInfo&) {
                                        if (self) self->OnPreCoinCollected();
                                      });
  }

  const auto& level = _levelExecutionCoreSystem->ExecutionData().Value();
  Ref<PreboostsStartView> view;
  if (_settings->StartViewTemplate && level && level->LevelView) {
    const Ref<Canvas> canvas = level->LevelView->GetLevelReference<Ref<Canvas>>("Canvas");
    view = _settings->StartViewTemplate(canvas ? canvas->GetNode() : level->LevelView->GetNode());
  }
  // Without a start view the effects are applied at once, and the units are paid for just the
  // same.
  if (!view) {
    ApplyInstantly();
    co_return;
  }
  try {
    co_await view->PlayOpenAsync(_audioService, _hasHint, _hasLens, static_cast<bool>(_coinWidget), token);
    std::vector<Task<>> flights;
    const auto flight = [&](Task<> (PreboostsCoreModule::*fly)(Ref<PreboostsStartView>, CancellationToken)) {
      // The wait grows with the flights already queued, not with the kind of unit. With an
      // interval of 0.2, hint, lens and coin start at 0, 0.2 and 0.4; without a lens the coin
      // starts at 0.2.
      const float wait = static_cast<float>(flights.size()) * view->FlyStartInterval();
      // Everything is passed as a parameter, because parameters are copied into the coroutine's
      // frame, while captures would die with this temporary lambda at its first suspension.
      flights.push_back([](Ref<PreboostsCoreModule> module, auto fly, Ref<PreboostsStartView> view,
                           float wait, CancellationToken token) -> Task<> {
        if (wait > 0) co_await Delay(wait, token);
        co_await ((*module).*fly)(view, token);
      }(self, fly, view, wait, token));
    };
    if (_hasHint) flight(&PreboostsCoreModule::FlyHint);
    if (_hasLens) flight(&PreboostsCoreModule::FlyLens);
    if (_coinWidget) flight(&PreboostsCoreModule::FlyCoin);
    co_await WhenAll(std::move(flights));
    co_await view->CloseAsync(token);
  } catch (...) {
    // Cancellation also arrives here, so the view does not stay over the board; the exception then
    // goes on to the caller.
    if (view) view->GetNode().Destroy();
    throw;
  }
  view->GetNode().Destroy();
}

void PreboostsCoreModule::ApplyInstantly() {
  if (_hasHint) ApplyHint();
  if (_hasLens) ApplyLens();
  if (_coinWidget) PlaceCoin();
}

Task<> PreboostsCoreModule::FlyHint(Ref<PreboostsStartView> view, CancellationToken token) {
  // With a tile missing there is no pair to colour, so the unit is kept.
  if (!_hintFirst || !_hintSecond) co_return;
  co_await view->FlyHintAsync(_hintFirst->GetNode().Position(), _hintSecond->GetNode().Position(), token);
  const std::vector<Ref<DraggableWidget>> pair{_hintFirst, _hintSecond};
  // Read before the squeeze, which leaves both tiles at scale 0 and so loses the size to return
  // to.
  const Vec2 firstScale = _hintFirst->GetNode().Scale(), secondScale = _hintSecond->GetNode().Scale();
  co_await Squeeze(pair, 0, Ease::InBack, token);
  // Applied while the tiles are at scale 0, so the change itself is not seen.
  ApplyHint();
  std::vector<Task<>> back;
  if (_hintFirst)
    back.push_back(
        Tweens::Scale(_hintFirst->GetNode(), firstScale, TileBounce).SetEase(Ease::OutBack).AsTask(token));
  if (_hintSecond)
    back.push_back(
        Tweens::Scale(_hintSecond->GetNode(), secondScale, TileBounce).SetEase(Ease::OutBack).AsTask(token));
  co_await WhenAll(std::move(back));
}

Task<> PreboostsCoreModule::FlyLens(Ref<PreboostsStartView> view, CancellationToken token) {
  // Without the panel only the flight is left out; the lens still acts.
  if (const Ref<Node> panel = _uiService->ShibariContext().Find("InfoPanel"))
    co_await view->FlyLensAsync(panel->Position(), token);
  ApplyLens();
}

Task<> PreboostsCoreModule::FlyCoin(Ref<PreboostsStartView> view, CancellationToken token) {
  // A missing token counts as collected. The question is asked again after each wait, because the
  // coin's state can change in the meantime; once collected, the unit is paid for but no marker is
  // placed.
  const auto collected = [this] { return !_coinToken || _coinToken->IsCollected; };
  if (collected() || !_coinWidget) {
    Spend(ResourceType::PreCoin);
    co_return;
  }
  co_await view->FlyCoinAsync(_coinWidget->GetNode().Position(), token);
  if (collected() || !_coinWidget) {
    Spend(ResourceType::PreCoin);
    co_return;
  }
  Tweens::PunchScale(_coinWidget->GetNode(), Vec2(0.15f), 0.25f, 1, 0);
  co_await Delay(view->PreCoinSpawnDelay(), token);
  collected() ? Spend(ResourceType::PreCoin) : PlaceCoin();
}

// The coin left on the board is stored with its price, until it is paid or its level ends.
void PreboostsCoreModule::PlaceCoin() {
  const Preferences::Batch batch;
  // This may draw nothing, for want of a template or a tile. The unit is still spent, because the
  // coin itself was registered in PlaySequence.
  PlaceCoinMarker();
  Spend(ResourceType::PreCoin);
  if (_coinToken && !_coinToken->IsCollected) PreboostsPlacedCoins.Set(*_progressService, 1);
}

// The effect and its price are stored together: a kill can neither give it free nor take it unused.
void PreboostsCoreModule::ApplyHint() {
  if (!_hintFirst || !_hintSecond) return;
  const Preferences::Batch batch;
  _hintCoreSystem->ApplyHintEffect(*_hintFirst, *_hintSecond);
  Spend(ResourceType::PreHint);
}

void PreboostsCoreModule::ApplyLens() {
  const Preferences::Batch batch;
  // The unit is paid for only when the hint system reports that the lens took effect.
  if (_hintCoreSystem->ApplyLensEffect(_lensTargets)) Spend(ResourceType::PreLens);
}

void PreboostsCoreModule::PlaceCoinMarker() {
  if (!_settings->PreCoinViewTemplate || !_coinWidget) return;
  _preCoinView = _settings->PreCoinViewTemplate(_coinWidget->GetNode());
  if (!_preCoinView) return;
  _preCoinView->GetNode().SetAnchoredPosition({});
  _preCoinView->PlaySpawnAnimation();
  // The coin system receives the marker's node, so CleanUp unregisters the coin before it destroys
  // the marker.
  if (_coinToken) _coinCoreSystem->SetCoinView(_coinToken, &_preCoinView->GetNode());
}

void PreboostsCoreModule::Spend(ResourceType type) {
  _resourcesService->Subtract(type, 1, ActivateReason, ResourceAcquireType::Free);
}

// In the commit that pays the coin.
void PreboostsCoreModule::OnPreCoinCollected() {
  // Otherwise the next Initialize would refund a coin that has already paid its reward.
  PreboostsPlacedCoins.Clear(*_progressService);
  MarkerGone();
}

void PreboostsCoreModule::MarkerGone() {
  // The field is emptied before the node is destroyed, so a second call, as when CleanUp follows a
  // collected coin, finds nothing to do.
  if (const Ref<PreCoinView> marker = std::exchange(_preCoinView, {})) marker->GetNode().Destroy();
}

void PreboostsCoreModule::CleanUp() {
  // Taking the token out of the field first means that the coin is unregistered once, although
  // both level end and Release come here.
  if (const std::shared_ptr<CoinToken> token = std::exchange(_coinToken, nullptr); token && _coinCoreSystem)
    _coinCoreSystem->Unregister(token);
  MarkerGone();
}

}  // namespace Lexora
