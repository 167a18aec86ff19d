#pragma once

#include <string>
#include <vector>

#include "kit/views/i_ui_service.h"
#include "kit/views/ui_view.h"
#include "platform_services/api/language_switcher.h"
#include "puzzle/api/tile_grid.h"
#include "screens/api/settings_type.h"

namespace Corvane {
class CustomButton;
}  // namespace Corvane

namespace Lexora {

class TutorialHand;

// One step of the language tutorial.
class LanguageTutorial : public Component {
 public:
  struct Step {
    // Either may be missing.
    Ref<ButtonControl> acceptButton;
    Ref<ButtonControl> rejectButton;
    // Whatever the answer, the tutorial resumes after this step.
    bool shouldSaveOnExit = false;
  };
  explicit LanguageTutorial(Step step) : _step(std::move(step)) {}

  const Observable<>& OnAccept() const { return _accepted; }
  const Observable<>& OnReject() const { return _rejected; }
  bool ShouldSaveOnExit() const { return _step.shouldSaveOnExit; }

 protected:
  void OnEnable() override;
  void OnDisable() override { _disposables.Dispose(); }

  Step _step;
  DisposableBag _disposables;

 private:
  Subject<> _accepted;
  Subject<> _rejected;
};

struct LanguageTutorial3Controls {
  Ref<ButtonControl> languageButton;
  Ref<ButtonControl> foreignLanguageButton;
  Ref<CustomButton> foreignLanguageSkin;
  Ref<Text> languageText;
  Ref<Text> foreignLanguageText;
  ViewTemplate languagePopupUIView;
  Ref<TutorialHand> hand;
};

// The choice of the two languages. It can be accepted once there is a second one.
class LanguageTutorial3 : public ViewWith<LanguageTutorial, LanguageTutorial3Controls> {
 public:
  LanguageTutorial3(Step step, Controls controls) : ViewWith(std::move(controls), std::move(step)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<ICustomLocalizationService> localizationService) {
    _uiService = std::move(uiService);
    _localizationService = std::move(localizationService);
  }

  void OnLanguagePressed(LocaleType localeType);

 protected:
  void OnEnable() override;

 private:
  void ShowForeignLanguage(const LocaleModel& locale);

  Ref<IUIService> _uiService;
  Ref<ICustomLocalizationService> _localizationService;
};

// A few tiles that go back and forth between the two languages.
class LanguageTutorial4 : public LanguageTutorial {
 public:
  struct Demo {
    std::vector<std::string> words;
    std::string localizationTable;
    Tiles elements;
    Ref<TutorialSwitcher> languageSwitcher;
    float switchTime = 0.7f;
  };
  LanguageTutorial4(Step step, Demo demo) : LanguageTutorial(std::move(step)), _demo(std::move(demo)) {}

 protected:
  void OnEnable() override;

 private:
  Demo _demo;
};

}  // namespace Lexora
