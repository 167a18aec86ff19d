/*
 * Runs a level from its start to the step that follows it. StartLevel tears down the previous
 * level, builds the view and publishes the data; a watch on the level state then sends a win
 * through WinAsync, which records the result before any waiting and later opens the level-end
 * screen. Continue, ExitLevel and RestartLevel meet in ProcessLevel, whose chain of actions ends
 * in FinalizeFlow, where a level starts or the menu loads. DestroyLevel ends what is still pending
 * through _winWatch, _levelLife and _executionAction, so that late steps of an old level do not
 * act on a new one.
 */
#include "puzzle/flow/level_execution_core_system.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "framework/core_systems/core_systems_installer.h"
#include "framework/level/core_scene_references.h"
#include "framework/progress/progress_keys.h"
#include "framework/scenes/scene_services.h"
#include "framework/system/game_start_settings.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/i_ads_service.h"
#include "player_data/api/i_cloud_save_service.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/project_resources_settings.h"
#include "puzzle/api/game_messages.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_ui_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "puzzle/api/levels_table.h"
#include "puzzle/flow/after_level_actions.h"
#include "screens/api/common_hud_view_model.h"
#include "screens/api/level_end_view_model.h"

namespace Lexora {
namespace {

constexpr float LoadingScreenDelay = 0.1f;
constexpr float WinDelay = 0.5f;

// A failing action must not keep the player from the level-end screen.
Task<> RunGuarded(std::function<Task<>()> action) {
  try {
    // The callable was taken by value, so it lives in this coroutine's frame until the task ends,
    // even if its registration is erased meanwhile.
    co_await SuppressCancellation(action());
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace

void LevelExecutionCoreSystem::Construct(
    Ref<Container> container, Ref<IProgressService> progressService, Ref<IUIService> uiService,
    Ref<ICoreSceneReferences> sceneReferences, Ref<ISceneManagementService> sceneManagementService,
    Ref<INetworkService> networkService, Ref<IHapticService> hapticService,
    Ref<ICloudSaveService> cloudSaveService, Ref<IResourcesService> resourcesService,
    Ref<IGameGenericService> gameGenericService, Ref<IUICoreSystem> uiCoreSystem, Ref<IAdsService> adsService,
    Ref<IRateMeService> rateMeService, Ref<CoreSystemsContainer> coreSystemsContainer) {
  _container = container;
  _coreSystemsContainer = coreSystemsContainer;
  _progressService = progressService;
  _uiService = uiService;
  _sceneReferences = sceneReferences;
  _sceneManagementService = sceneManagementService;
  _networkService = networkService;
  _hapticService = hapticService;
  _cloudSaveService = cloudSaveService;
  _resourcesService = resourcesService;
  _gameGenericService = gameGenericService;
  _uiCoreSystem = uiCoreSystem;
  _adsService = adsService;
  _rateMeService = rateMeService;
}

const LevelsTable::List& LevelExecutionCoreSystem::Levels() const {
  return _gameGenericService->LevelsTable().Levels();
}

// Gives an empty list while no level runs, and also once LevelExecutionData::Release has taken the
// view out of the data.
ExecutionCoreSystem::Modules LevelExecutionCoreSystem::ExecutionModules() const {
  const Level& level = _executionData.Value();
  return level && level->LevelView ? level->LevelView->LevelModules() : Modules();
}

Subscription LevelExecutionCoreSystem::RegisterPreWinAction(std::function<Task<>()> action) {
  // A std::list keeps this iterator valid while other actions come and go, so the subscription can
  // erase exactly its own entry later. Ending it after this system is gone does nothing, because
  // self is then null.
  const auto position = _preWinActions.insert(_preWinActions.end(), std::move(action));
  return Subscription([self = Ref(this), position] {
    if (self) self->_preWinActions.erase(position);
  });
}

void LevelExecutionCoreSystem::StartLevel(int levelIndex) {
  const int index = _gameGenericService->LevelsTable().ValidIndex(levelIndex);
  const std::shared_ptr<LevelSettings> settings = Levels().at(index);
  // The old level goes before the new view is created, so two levels' modules do not run side by
  // side.
  DestroyLevel();
  // A request to skip the ad holds for one level and must not carry over to the next.
  _shouldSkipAd = false;

  const auto level = std::make_shared<LevelExecutionData>(settings, CreateView(*settings), index);
  // Published before the modules are initialised, since ExecutionModules finds them through this
  // value.
  _executionData.SetValue(level);
  const auto isWon = [](const LevelStateData* state) { return state->LevelState() == LevelState::Won; };
  // Once the state is Won, any later change, such as another step done, would pass the filter
  // again. Take(1) keeps a level from being rewarded twice.
  _winWatch = level->LevelStateData.OnDataChanged().Where(isWon).Take(1).Subscribe(
      [this, index] { WinAsync(index, _levelLife.Token()).Forget(); });
  InitializeModules(*_container);

  MessagesUtility::Invoke(MessageType::StartLevel, StartLevelMessageData(index));
  _onLevelStarted.OnNext(level);
  _onLevelStartedStream.OnNext(level);
  PersistStart(index);
  _adsService->ShowBanner(true);
  CloseLoadingScreenAsync(_levelLife.Token()).Forget();
}

Ref<LevelView> LevelExecutionCoreSystem::CreateView(const LevelSettings& level) const {
  // A level whose key is not in the map gets the default view, so a new level needs an entry only
  // if it has a view of its own.
  const auto own = _templates.levelViews.find(level.LevelViewTemplate);
  const auto& build = own == _templates.levelViews.end() ? _templates.defaultLevelView : own->second;
  return build(*_sceneReferences->LevelParent());
}

// Runs before each start and on release, and copes with there being no level. The local copy of
// the pointer keeps the data alive after the property is set to null.
void LevelExecutionCoreSystem::DestroyLevel() {
  if (const Level level = _executionData.Value()) {
    level->Release();
    _executionData.SetValue(nullptr);
  }
  _winWatch.Dispose();
  // A fresh source takes the place of the one whose token the win sequence and the loading-screen
  // delay were given.
  _levelLife = {};
  // The member is emptied before Dispose runs, so code reached from there already finds no action
  // pending.
  if (const auto action = std::exchange(_executionAction, nullptr)) action->Dispose();
  // Release can come before Construct has supplied the service.
  if (_uiService) _uiService->TryCloseViewAsync<LevelEndUIViewModel>().Forget();
}

// Also puts the saved level back on a restart after a win. For example, winning index 4 saves 5 as
// the next level; restarting then writes 4 again, and "5" as the visual progress, which counts
// from one.
void LevelExecutionCoreSystem::PersistStart(int index) {
  const Preferences::Batch batch;
  IProgressService& progress = *_progressService;
  SetLevelProgress(progress, index);
  SetVisualProgress(progress, std::to_string(index + 1));
  if (GetIsPrestige(progress)) SetPrestigeProgress(progress, index);
}

Task<> LevelExecutionCoreSystem::CloseLoadingScreenAsync(CancellationToken token) {
  co_await DelayRealtime(LoadingScreenDelay, token);
  // Checked after the delay, because LoadScene may have put up a loading screen of its own in the
  // meantime, and that one has to stay.
  if (!_isLeavingScene) co_await _sceneManagementService->CloseLoadingScreen({});
}

void LevelExecutionCoreSystem::RaiseCompleted(LevelEndReason reason) {
  // Subscribers of OnLevelCompleted hear of the end before those of the stream.
  _onLevelCompleted.OnNext(reason);
  _onLevelCompletedStream.OnNext(reason);
}

Task<> LevelExecutionCoreSystem::WinAsync(int index, CancellationToken token) {
  // Recorded ahead of the first wait, so leaving the level during the delay does not cost the
  // player the win. The cloud save follows so that it is started with the new progress in place.
  PersistWin(index);
  _cloudSaveService->SaveAsync().Forget();

  _uiCoreSystem->BlockUI(true);
  // Gives the block back on every way out of the coroutine. If the token is cancelled during a
  // wait, the exception unwinds through here; without this the block counter would stay raised for
  // the next level.
  Subscription unblock([ui = _uiCoreSystem] {
    if (ui) ui->BlockUI(false);
  });
  co_await Delay(WinDelay, token);
  std::vector<Task<>> actions;
  // Iterates over a copy, because an action may end its own registration while the loop is
  // running. The actions are awaited together, not one after another.
  for (const auto& action : std::list(_preWinActions)) actions.push_back(RunGuarded(action));
  co_await WithCancellation(WhenAll(std::move(actions)), token);
  // Lifted before the level-end screen opens, as the player has to be able to use it.
  unblock.Dispose();

  AfterLevelEnd(index);
}

// One commit, with what the live-ops count for the win: after a kill the level is either won and
// paid, or neither.
void LevelExecutionCoreSystem::PersistWin(int index) {
  const Preferences::Batch batch;
  IProgressService& progress = *_progressService;
  // Raised while the batch is open, so that what subscribers write in response belongs to the same
  // commit.
  RaiseCompleted(LevelEndReason::Win);
  PersistLevelRewards();
  SetPendingLevelComplete(progress, index);

  // With 10 levels, index 8 gives 9 >= 10, which is false, so 9 comes next. Index 9 gives 10 >=
  // 10, and CompleteCycle picks the level instead.
  const bool wasLast = index + 1 >= std::ssize(Levels());
  const int next = wasLast ? CompleteCycle() : index + 1;
  SetLevelProgress(progress, next);
  // Left out after the last level because CompleteCycle settles the prestige progress itself.
  if (!wasLast && GetIsPrestige(progress)) SetPrestigeProgress(progress, next);
  CleanLevelSaveData(progress);
  MessagesUtility::Invoke(MessageType::EndLevel, EndLevelMessageData(index));
}

void LevelExecutionCoreSystem::PersistLevelRewards() {
  const ProjectResourcesSettings& economy = *_gameGenericService->GameplaySettings().ProjectResourcesSettings;
  // Leaves before the freeze, so the display is not held back when nothing will be paid.
  if (economy.LevelRewardsSettings.empty()) return;
  // The coins are shown flying in later.
  if (const auto hud = _uiService->TryGetModel<CommonHudUIViewModel>()) {
    // Must read the amount before the rewards are added. With 100 coins and a reward of 20, the
    // HUD goes on showing 100 until FinalizeFlow or another caller releases it.
    hud->FreezeCoinsDisplay(_resourcesService->GetAmount(ResourceType::Coins));
  }
  for (const ProductReward& reward : economy.LevelRewards()) {
    _resourcesService->Add(reward.Resource, reward.Amount, "LevelReward", ResourceAcquireType::Free);
  }
}

// Answers the level with which the new cycle begins.
int LevelExecutionCoreSystem::CompleteCycle() {
  IProgressService& progress = *_progressService;
  const int cycles = UpdateCyclesProgress(progress);
  int next = 0;
  // A negative value means that no prestige progress is stored, and the new cycle starts at level
  // 0 with the flag untouched. With 4 stored, the first completed cycle leads to level 4; after
  // later cycles the stored value returns to 0 and so does the level.
  if (const int prestige = GetPrestigeProgress(progress); prestige >= 0) {
    SetIsPrestige(progress, true);
    if (cycles == 1) {
      next = prestige;
    } else {
      SetPrestigeProgress(progress, 0);
    }
  }
  _onCycleCompleted.OnNext(cycles);
  return next;
}

void LevelExecutionCoreSystem::AfterLevelEnd(int index) {
  // The player may have left while the win played out.
  if (!_executionAction) {
    _uiService->OpenViewAsync(_templates.levelWin, std::make_shared<LevelEndUIViewModel>()).Forget();
    _executionAction =
        RunExecute(std::make_shared<RateMeExecutionAction>(_rateMeService, index), FlowAction::Next);
  }
}

// Raises no completion event, unlike LeaveLevel, since PersistWin has done so for the win.
void LevelExecutionCoreSystem::Continue() {
  if (!CanLeaveLevel()) return;
  ProcessLevel(_gameGenericService->GameStartSettings().AutoRestartLevel ? FlowAction::Restart
                                                                         : FlowAction::Next);
  _cloudSaveService->SaveAsync().Forget();
}

void LevelExecutionCoreSystem::LeaveLevel(FlowAction flow, LevelEndReason reason) {
  if (!CanLeaveLevel()) return;
  RaiseCompleted(reason);
  ProcessLevel(flow);
}

void LevelExecutionCoreSystem::ProcessLevel(FlowAction flow) {
  // The flow is still Next here for a win that ConvertNextAction later turns into Quit, so
  // NoAdsOnQuit covers the player's own exit but not a win that ends in the menu.
  const bool skipAd =
      _shouldSkipAd || (flow == FlowAction::Quit && _gameGenericService->GameplaySettings().NoAdsOnQuit);
  const auto chain = ExecutionAction<FlowAction>::Composite({
      std::make_shared<NetworkExecutionAction>(_networkService),
      std::make_shared<AdsExecutionAction>(_adsService, GetLevelIndex() + 1, skipAd),
      std::make_shared<OfferExecutionAction>(_progressService),
      std::make_shared<CallbackExecutionAction<FlowAction>>([this](FlowAction next) { FinalizeFlow(next); }),
  });
  // Two chains that both reached their end would skip a level.
  if (const auto previous = std::exchange(_executionAction, chain)) previous->Dispose();
  // The local pointer keeps the chain alive during this call: its last action can reach
  // DestroyLevel, which clears _executionAction.
  chain->Execute(ExecutionState::True, flow);
}

void LevelExecutionCoreSystem::FinalizeFlow(FlowAction flow) {
  switch (flow == FlowAction::Next ? ConvertNextAction() : flow) {
    case FlowAction::Restart:
      CleanLevelSaveData(*_progressService);
      // The index is read before StartLevel destroys the level that holds it.
      StartLevel(GetLevelIndex());
      break;
    case FlowAction::Next:
      StartNextLevel();
      break;
    case FlowAction::Quit:
      _uiService->TryCloseViewAsync<LevelEndUIViewModel>().Forget();
      // Returns without releasing the coin display, as the scene is being left.
      return LoadScene(SceneName::Menu).Forget();
  }
  // The top bar stays, and may still show the coins from before the win.
  const auto hud = _uiService->TryGetModel<CommonHudUIViewModel>();
  if (hud && hud->IsCoinsDisplayFrozen()) hud->ReleaseCoinsDisplay();
}

// Goes straight on if the coming level's index is listed in the settings and prestige is off;
// otherwise a win ends in the menu.
FlowAction LevelExecutionCoreSystem::ConvertNextAction() const {
  const auto& inPlace = _gameGenericService->GameplaySettings().SkipMenuRedirectOnLevelComplete;
  const bool skipsMenu = std::ranges::count(inPlace, GetNextLevelIndex()) > 0;
  return skipsMenu && !GetIsPrestige(*_progressService) ? FlowAction::Next : FlowAction::Quit;
}

Task<> LevelExecutionCoreSystem::LoadScene(SceneName scene) {
  // Set before the first wait, so that further requests to leave are refused while the loading
  // screen is being created.
  _isLeavingScene = true;
  _hapticService->PlayHaptic(HapticType::LightImpact);
  co_await _sceneManagementService->CreateLoadingScreen({}, false);
  // Waits for the loading screen, which covers the level while its systems are released.
  _coreSystemsContainer->Release();
  _sceneManagementService->LoadSceneAsync(scene, {}, false, false).Forget();
}

}  // namespace Lexora
