#pragma once

#include "kit/audio/i_audio_service.h"
#include "kit/widget.h"
#include "kit/widgets/toggles.h"
#include "platform_services/api/i_custom_localization_service.h"

namespace Lexora {

// Slides between the player's own language and the second one, and is hidden while there is none.
class LanguageToggle : public DirectionToggle {
 public:
  using DirectionToggle::DirectionToggle;

  INJECT_CONSTRUCT
  void Construct(Ref<ICustomLocalizationService> localizationService, Ref<IAudioService> audioService) {
    _localizationService = std::move(localizationService);
    _audioService = std::move(audioService);
  }

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnStart() override;
  void OnValueChanged(bool isOn) override;
  virtual const ReactiveProperty<LanguageState>& State() const = 0;
  virtual void Forward(bool isOn) = 0;

  Ref<ICustomLocalizationService> _localizationService;

 private:
  Ref<IAudioService> _audioService;
};

// Switches the words of the level.
class LanguageSwitcher : public LanguageToggle {
 public:
  using LanguageToggle::LanguageToggle;

 protected:
  const ReactiveProperty<LanguageState>& State() const override { return _localizationService->State(); }
  void Forward(bool isOn) override { _localizationService->SetOverrideEnabled(isOn); }
};

// Switches only the words of the language tutorial.
class TutorialSwitcher : public LanguageToggle {
 public:
  using LanguageToggle::LanguageToggle;

 protected:
  const ReactiveProperty<LanguageState>& State() const override {
    return _localizationService->TutorialState();
  }
  void Forward(bool isOn) override { _localizationService->SetTutorialOverrideEnabled(isOn); }
};

Kit::Widget BuildLanguageSwitcher();
Kit::Widget BuildTutorialSwitcher(Ref<TutorialSwitcher>* out);

}  // namespace Lexora
