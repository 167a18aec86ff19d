/*
 * Declares the system that owns the level's HUD views and the input block. Callers share two
 * independent counters, one for the board and one for the resource buttons, and pair each call
 * with true with one with false. The open views that add to the first counter are remembered, so
 * that closing them gives back what they took.
 */
#pragma once

#include <memory>
#include <vector>

#include "kit/views/ui_view.h"
#include "puzzle/api/i_ui_core_system.h"

namespace Corvane {
class ISceneContextsService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

class CommonHudUIViewModel;
class CoreDebugUIViewModel;
class CoreHudUIViewModel;
class IGameGenericService;
class IInputCoreSystem;
class ILevelExecutionCoreSystem;

// Opens the level's HUD and decides whether the player may touch the board.
class UICoreSystem : public Initializable, public IUICoreSystem {
 public:
  struct Templates {
    ViewTemplate commonHud;
    ViewTemplate coreHud;
    // Opened only while the Debug switch is on.
    ViewTemplate coreDebug;
  };
  explicit UICoreSystem(Templates templates) : _templates(std::move(templates)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<ISceneContextsService> sceneContextsService,
                 Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem, Ref<IUIService> uiService,
                 Ref<IInputCoreSystem> inputCoreSystem, Ref<IGameGenericService> gameGenericService);

  const ReactiveProperty<bool>& IsResourceButtonsBlocked() const override { return _resourceButtonsBlocked; }
  // Pass true to add a block and false to give back one's own; false does not force the input
  // open.
  void BlockUI(bool shouldBlock) override;
  void BlockResourceButtons(bool shouldBlock) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  void CreateUI();
  void BlockWhileOpen(const Ref<IUIViewModel>& model);

  Templates _templates;
  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  Ref<IInputCoreSystem> _inputCoreSystem;
  Ref<IUIService> _uiService;
  Ref<IGameGenericService> _gameGenericService;
  // The last state sent out, compared with the counter to find real changes.
  bool _isUIBlocked = false;
  int _blockCounter = 0;
  ReactiveProperty<bool> _resourceButtonsBlocked;
  // Above zero means blocked; the property beside it publishes the result.
  int _resourceButtonsBlockCounter = 0;
  // The open views that hold a block.
  std::vector<Ref<IUIViewModel>> _blockingViews;
  // The models are kept because OnRelease closes the views through them. The debug model stays
  // null unless that panel was opened.
  std::shared_ptr<CommonHudUIViewModel> _hudViewModel;
  std::shared_ptr<CoreHudUIViewModel> _coreViewModel;
  std::shared_ptr<CoreDebugUIViewModel> _debugViewModel;
};

}  // namespace Lexora
