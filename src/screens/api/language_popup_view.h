/*
 * Declares a popup for picking one language from a list: the interface's or the second one of the
 * words, as the LocaleType given at construction decides. The model offers the choices and the
 * current pick and takes the new one, while a row pairs a locale with a callback to report it.
 */
#pragma once

#include <functional>

#include "engine/ui/scroll_view.h"
#include "kit/audio/i_audio_service.h"
#include "kit/views/ui_view.h"
#include "kit/widgets/custom_button.h"
#include "platform_services/api/i_custom_localization_service.h"
#include "screens/api/popup_view_model.h"
#include "screens/api/settings_type.h"

namespace Lexora {

class LanguagePopupUIViewModel : public PopupViewModel {
 public:
  explicit LanguagePopupUIViewModel(Lexora::LocaleType localeType) : LocaleType(localeType) {}

  // Hides the two-argument Construct of PopupViewModel. The base's services must still be set, or
  // PlayLightHaptic and Close would go through empty handles.
  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<ICustomLocalizationService> localizationService,
                 Ref<IHapticService> hapticService, Ref<IAudioService> audioService);

  // Inside this class the member hides the enum of the same name, so the type needs its Lexora::
  // prefix.
  const Lexora::LocaleType LocaleType;
  Ref<ICustomLocalizationService> LocalizationService;

  // The second language can be none, and never the player's own.
  std::vector<LocaleModel> Choices() const;
  LocaleModel Selected() const;
  void OnLocaleSelected(LocaleModel locale);

 private:
  Ref<IAudioService> _audioService;
};

struct LanguageButtonControls {
  Ref<ButtonControl> button;
  Ref<Text> text;
  Ref<CustomButton> customButton;
  Ref<Node> check;
};

class LanguageButton : public ViewWith<Component, LanguageButtonControls> {
 public:
  explicit LanguageButton(Controls controls);

  void SetInfo(LocaleModel locale, std::function<void(const LocaleModel&)> onLocaleSelected, bool isSelected);
  void OnButtonPressed() const;

 private:
  LocaleModel _locale;
  // Kept beside the locale because OnButtonPressed takes no arguments, yet the callback must be
  // told which language was meant.
  std::function<void(const LocaleModel&)> _onLocaleSelected;
};

struct LanguagePopupControls {
  Ref<ButtonControl> closeButton;
  Ref<Text> title;
  Ref<Node> foreignNote;
  Ref<ScrollView> scrollRect;
  Template<LanguageButton> rowTemplate;
};

class LanguagePopupUIView : public ViewWith<UIViewOf<LanguagePopupUIViewModel>, LanguagePopupControls> {
 public:
  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
};

Ref<LanguagePopupUIView> BuildLanguagePopup(Node& parent);

}  // namespace Lexora
