#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/views/i_ui_service.h"
#include "kit/widget.h"
#include "tutorials/api/tutorial_base.h"

namespace Corvane {
class IAdsService;
class IAnalyticsService;
class IProgressService;
}  // namespace Corvane

namespace Lexora {

// The banner stays away while its popup is open.
class TutorialUIViewModel : public IUIViewModel {
 public:
  // The postfix is the feature's name, and empty for the first-play tutorial.
  TutorialUIViewModel(std::string tutorialPostfix, bool isSkippable)
      : _tutorialPostfix(std::move(tutorialPostfix)), _isSkippable(isSkippable) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IProgressService> progressService,
                 Ref<IAdsService> adsService);

  bool IsSkippable() const { return _isSkippable; }
  const Observable<>& OnStepDone() const { return _stepDone; }
  // Marks the tutorial as seen and closes it.
  void OnNextPressed();

 private:
  std::string _tutorialPostfix;
  bool _isSkippable;
  bool _areBannersShown = false;
  Subject<> _stepDone;
  Ref<IUIService> _uiService;
  Ref<IProgressService> _progressService;
  Ref<IAdsService> _adsService;
};

class TutorialViewBase : public FadingView<TutorialUIViewModel> {
 public:
  struct Buttons {
    Ref<ButtonControl> next;
    // May be missing; shown only when the tutorial can be skipped.
    Ref<ButtonControl> close;
  };
  explicit TutorialViewBase(Buttons buttons) : _buttons(std::move(buttons)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  virtual void OnNextPressed() = 0;

 private:
  Buttons _buttons;
};

struct StepInfo {
  Ref<Node> Screen;
  // May be missing.
  Ref<Image> Dot;
  LocalizedString Description;
  LocalizedString ButtonText;
};

struct TutorialControls {
  TutorialViewBase::Buttons buttons;
  std::vector<StepInfo> steps;
  Color defaultColor;
  Color chosenColor;
  // May be missing.
  Ref<Text> description;
  Ref<Text> buttonText;
};

// A tutorial of one or more pages.
class TutorialUIView : public ViewWith<TutorialViewBase, TutorialControls> {
 public:
  TutorialUIView(Controls controls, std::string tutorialAnalyticsName)
      : ViewWith(controls, controls.buttons), _tutorialAnalyticsName(std::move(tutorialAnalyticsName)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IAnalyticsService> analyticsService) { _analyticsService = std::move(analyticsService); }

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;
  void OnNextPressed() override;

 private:
  void SetCurrentStep();
  void LogStep(const char* state) const;

  std::string _tutorialAnalyticsName;
  Ref<IAnalyticsService> _analyticsService;
  size_t _stepIndex = 0;
};

struct TutorialPage {
  Kit::Widget screen;
  LocalizedString description;
  LocalizedString buttonText;
};

// The popup of every paged tutorial. A page's screen has TutorialScreenSize to itself.
Ref<TutorialUIView> BuildTutorialPopup(Node& parent, const LocalizedString& title, std::string analyticsName,
                                       const std::vector<TutorialPage>& pages);

}  // namespace Lexora
