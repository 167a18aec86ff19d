#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/progress/progress_service.h"
#include "kit/views/i_ui_service.h"
#include "puzzle/api/i_level_intro_core_system.h"
#include "tutorials/tutorial_settings.h"

namespace Lexora {

class ICustomLocalizationService;
class IDragWidgetCoreSystem;
class IHintCoreSystem;
class ILevelExecutionCoreSystem;
class IUICoreSystem;
class IWordGridCoreSystem;
class ResourceButton;
class TutorialHand;

class ITutorialCoreSystem : public virtual ICoreSystem {};

// Leads a new player through the first levels: the tutorial popups, then a hand over an easy board.
class TutorialCoreSystem : public Initializable, public ITutorialCoreSystem, public ILevelIntroBlock {
 public:
  struct Templates {
    // By stored tutorial progress.
    std::vector<ViewTemplate> screens;
    Template<TutorialHand> hand;
  };
  // Without settings, no level is arranged or guided.
  TutorialCoreSystem(Templates templates, std::shared_ptr<const TutorialSettings> settings)
      : _templates(std::move(templates)), _settings(std::move(settings)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progress, Ref<IUIService> uiService,
                 Ref<ILevelExecutionCoreSystem> levelExecution, Ref<IWordGridCoreSystem> wordGrid,
                 Ref<IDragWidgetCoreSystem> drag, Ref<ICustomLocalizationService> localization,
                 Ref<IUICoreSystem> ui, Ref<IHintCoreSystem> hints, Ref<ILevelIntroCoreSystem> levelIntro);

  // Both among the intro blocks and among the core systems.
  int Order() const override { return 10; }
  bool UnblockInputDuringPlay() const override { return false; }
  bool CanPlay() override;
  Task<> PlayAsync(CancellationToken token) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  void PrepareLevel();
  void OnNextStep();
  void StartHandTutorial();
  void StartHintIntro(ResourceButton& hintButton);
  void StartDragHints();
  Task<> PointAtButton(Ref<ResourceButton> button, CancellationToken token);
  Task<> PointAtMove(float delay, int hintsToSkip, CancellationToken token);
  void HideHand();
  void StopGuiding();
  void EndTutorialPhase();
  void ReleaseLevel();

  Templates _templates;
  std::shared_ptr<const TutorialSettings> _settings;
  Ref<IProgressService> _progress;
  Ref<IUIService> _uiService;
  Ref<ILevelExecutionCoreSystem> _levelExecution;
  Ref<IWordGridCoreSystem> _wordGrid;
  Ref<IDragWidgetCoreSystem> _drag;
  Ref<ICustomLocalizationService> _localization;
  Ref<IUICoreSystem> _ui;
  Ref<IHintCoreSystem> _hints;
  Ref<ILevelIntroCoreSystem> _levelIntro;

  // Set from the deal of a guided level until its categories are complete or it ends.
  std::optional<TutorialLevelSetup> _phase;
  size_t _currentHintIndex = 0;
  Ref<TutorialHand> _hand;
  Subscription _categoryCounter;
  Subscription _stepDone;
  // The handlers and blocks of the hand's guidance, and its wait for the next gesture.
  DisposableBag _guidance;
  CancellationTokenSource _handWait;
};

}  // namespace Lexora
