#pragma once

#include <functional>
#include <memory>

#include "framework/core_systems/core_system.h"
#include "kit/views/ui_view.h"
#include "utility/async/task_utility.h"

namespace Corvane {
class IAdsService;
class ISystemService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

class AdBreakUIViewModel;
class IGameGenericService;
class ILevelExecutionCoreSystem;
class IWordGridCoreSystem;

class IAdsCoreSystem : public virtual ICoreSystem {
 public:
  // `action` runs when the ad is over, or at once when there is none.
  virtual void ShowInterstitial(std::function<void()> action) = 0;
};

// Once enough of a level has been played, the next solved category starts an ad break.
class AdsCoreSystem : public Initializable, public IAdsCoreSystem {
 public:
  explicit AdsCoreSystem(ViewTemplate adBreakUIView) : _adBreakUIView(std::move(adBreakUIView)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IAdsService> adsService,
                 Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                 Ref<IWordGridCoreSystem> gridCoreSystem, Ref<IGameGenericService> gameService,
                 Ref<ISystemService> systemService);

  void ShowInterstitial(std::function<void()> action) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  void SetAdTimer();
  void OnCategoryDone();

  ViewTemplate _adBreakUIView;
  Ref<IUIService> _uiService;
  Ref<IAdsService> _adsService;
  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  Ref<IWordGridCoreSystem> _gridCoreSystem;
  Ref<IGameGenericService> _gameService;
  Ref<ISystemService> _systemService;
  bool _canShowInterstitial = false;
  std::shared_ptr<AdBreakUIViewModel> _adBreakUiViewModel;
  CancellableTask _timerDisposable;
};

}  // namespace Lexora
