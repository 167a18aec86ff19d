/*
 * Declares the system that owns the running level and the way out of it. Other systems follow it
 * through the observables and the ExecutionData property, while the public calls either start a
 * level or pass through CanLeaveLevel into ProcessLevel. Construct has to run before StartLevel,
 * which uses the injected services without checking them. At most one level and one pending action
 * exist at a time, held in _executionData and _executionAction.
 */
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "framework/core_systems/execution_core_system.h"
#include "framework/execution/execution_action.h"
#include "kit/views/ui_view.h"
#include "puzzle/api/i_level_execution_core_system.h"

namespace Corvane {
class CoreSystemsContainer;
class IAdsService;
class ICloudSaveService;
class ICoreSceneReferences;
class IHapticService;
class INetworkService;
class IProgressService;
class IRateMeService;
class ISceneManagementService;
class IUIService;
enum class SceneName;
}  // namespace Corvane

namespace Lexora {

class IGameGenericService;
class IResourcesService;
class IUICoreSystem;
class LevelView;

// Starts levels, settles a win, and leads on to the next level or the menu.
class LevelExecutionCoreSystem : public ExecutionCoreSystem, public ILevelExecutionCoreSystem {
 public:
  // The view factories come in through the constructor, apart from the injected services, and stay
  // the same for the life of the system.
  struct Templates {
    ViewTemplate levelWin;
    Template<LevelView> defaultLevelView;
    // By the key that a level gives as its LevelViewTemplate.
    std::map<std::string, Template<LevelView>> levelViews;
  };
  explicit LevelExecutionCoreSystem(Templates templates) : _templates(std::move(templates)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> container, Ref<IProgressService> progressService, Ref<IUIService> uiService,
                 Ref<ICoreSceneReferences> sceneReferences,
                 Ref<ISceneManagementService> sceneManagementService, Ref<INetworkService> networkService,
                 Ref<IHapticService> hapticService, Ref<ICloudSaveService> cloudSaveService,
                 Ref<IResourcesService> resourcesService, Ref<IGameGenericService> gameGenericService,
                 Ref<IUICoreSystem> uiCoreSystem, Ref<IAdsService> adsService,
                 Ref<IRateMeService> rateMeService, Ref<CoreSystemsContainer> coreSystemsContainer);

  // Holds null while no level runs, including the short gap between two levels, so subscribers
  // have to accept null.
  const ReactiveProperty<Level>& ExecutionData() const override { return _executionData; }
  const std::vector<std::shared_ptr<LevelSettings>>& Levels() const override;
  Modules ExecutionModules() const override;

  const Observable<Level>& OnLevelStarted() const override { return _onLevelStarted; }
  const Observable<Level>& OnLevelStartedStream() const override { return _onLevelStartedStream; }
  const Observable<LevelEndReason>& OnLevelCompleted() const override { return _onLevelCompleted; }
  const Observable<LevelEndReason>& OnLevelCompletedStream() const override {
    return _onLevelCompletedStream;
  }
  const Observable<int>& OnCycleCompleted() const override { return _onCycleCompleted; }

  // The action stays registered across levels until the returned subscription ends, and runs once
  // per win.
  Subscription RegisterPreWinAction(std::function<Task<>()> action) override;
  void StartLevel(int levelIndex) override;
  void Continue() override;
  // Quit goes to the menu without passing through ConvertNextAction.
  void ExitLevel(LevelEndReason reason) override { LeaveLevel(FlowAction::Quit, reason); }
  // The argument is ignored; a restart is reported with the reason Retry.
  void RestartLevel(bool) override { LeaveLevel(FlowAction::Restart, LevelEndReason::Retry); }
  // Has to be called after the level has started, because StartLevel resets the flag, and before
  // ProcessLevel reads it.
  void SetShouldSkipAd(bool shouldSkip) override { _shouldSkipAd = shouldSkip; }

 protected:
  // Cancels the waits and disposes the pending action as well, not just the view.
  void OnRelease() override { DestroyLevel(); }

 private:
  Ref<LevelView> CreateView(const LevelSettings& level) const;
  void DestroyLevel();
  void PersistStart(int index);
  Task<> CloseLoadingScreenAsync(CancellationToken token);
  void RaiseCompleted(LevelEndReason reason);

  Task<> WinAsync(int index, CancellationToken token);
  void PersistWin(int index);
  void PersistLevelRewards();
  int CompleteCycle();
  void AfterLevelEnd(int index);

  // Guards Continue and LeaveLevel. Without the first test GetLevelIndex would throw when no level
  // is running, and without the second a new chain could start during a scene change.
  bool CanLeaveLevel() const { return _executionData.Value() && !_isLeavingScene; }
  void LeaveLevel(FlowAction flow, LevelEndReason reason);
  // Needs a running level, since it asks for the level index to number the ad action.
  void ProcessLevel(FlowAction flow);
  void FinalizeFlow(FlowAction flow);
  // Asked just for Next; Restart and Quit are carried out as given.
  FlowAction ConvertNextAction() const;
  Task<> LoadScene(SceneName scene);

  Templates _templates;
  // Set by StartLevel and emptied by DestroyLevel. The won level stays here until then, so
  // GetLevelIndex still answers with its index while the saved progress already points to the next
  // one.
  ReactiveProperty<Level> _executionData;
  Subject<Level> _onLevelStarted;
  Subject<Level> _onLevelStartedStream;
  Subject<LevelEndReason> _onLevelCompleted;
  Subject<LevelEndReason> _onLevelCompletedStream;
  Subject<int> _onCycleCompleted;

  Ref<Container> _container;
  Ref<CoreSystemsContainer> _coreSystemsContainer;
  Ref<IProgressService> _progressService;
  Ref<IUIService> _uiService;
  Ref<ICoreSceneReferences> _sceneReferences;
  Ref<ISceneManagementService> _sceneManagementService;
  Ref<INetworkService> _networkService;
  Ref<IHapticService> _hapticService;
  Ref<ICloudSaveService> _cloudSaveService;
  Ref<IResourcesService> _resourcesService;
  Ref<IGameGenericService> _gameGenericService;
  Ref<IUICoreSystem> _uiCoreSystem;
  Ref<IAdsService> _adsService;
  Ref<IRateMeService> _rateMeService;

  // These two end with the running level.
  Subscription _winWatch;
  CancellationTokenSource _levelLife;
  // DestroyLevel leaves this list alone, as its entries belong to whoever registered them.
  std::list<std::function<Task<>()>> _preWinActions;
  // Either the rate-me action that follows a win or the chain that leaves the level. Null means
  // that nothing has been begun, which AfterLevelEnd relies on.
  std::shared_ptr<IExecutionAction<FlowAction>> _executionAction;
  bool _shouldSkipAd = false;
  // Turned on by LoadScene and not turned off again by this class.
  bool _isLeavingScene = false;
};

}  // namespace Lexora
