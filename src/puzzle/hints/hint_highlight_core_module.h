#pragma once

#include "engine/tween/tween.h"
#include "framework/core_systems/core_system.h"

namespace Corvane {
class IAdsService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

class IGameGenericService;
class IHintCoreSystem;
class ILevelExecutionCoreSystem;
class IWordGridCoreSystem;
class ResourceButton;

// Nudges a player who has made no progress for a while by pulsing the hint or the lens button.
class HintHighlightCoreModule : public IExecutionModule {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> ui, Ref<IHintCoreSystem> hints, Ref<IWordGridCoreSystem> wordGrid,
                 Ref<ILevelExecutionCoreSystem> levelExecution, Ref<IGameGenericService> game,
                 Ref<IAdsService> ads);

  void Initialize() override;
  void Release() override;

 private:
  void Stop();
  void ResetState();
  void ShowHint();

  Ref<IUIService> _ui;
  Ref<IHintCoreSystem> _hints;
  Ref<IWordGridCoreSystem> _wordGrid;
  Ref<ILevelExecutionCoreSystem> _levelExecution;
  Ref<IGameGenericService> _game;
  Ref<IAdsService> _ads;
  DisposableBag _disposables;
  Tween _timerTween;
  Ref<ResourceButton> _highlighted;
};

}  // namespace Lexora
