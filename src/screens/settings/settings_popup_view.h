/*
 * Declares the settings popup's view and the set of controls its builder fills in. OnOpenAsync is
 * the entry point: it runs the three private Bind steps, which expect the control references to be
 * in place.
 */
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "kit/widgets/custom_button.h"
#include "screens/settings/settings_popup_view_model.h"

namespace Lexora {

struct SettingsPopupControls {
  Ref<ButtonControl> closeButton;
  Ref<Toggle> soundsToggle;
  Ref<Toggle> musicToggle;
  Ref<Toggle> hapticsToggle;
  Ref<Toggle> themeToggle;
  Ref<Toggle> cloudSaveToggle;
  Ref<ButtonControl> languageButton;
  Ref<Text> languageText;
  Ref<ButtonControl> foreignLanguageButton;
  Ref<Text> foreignLanguageText;
  Ref<CustomButton> foreignLanguageSkin;
  Ref<CanvasGroup> foreignLanguageRow;
  Ref<ButtonControl> restoreButton;
  Ref<ButtonControl> restartButton;
  Ref<ButtonControl> backButton;
  Ref<Node> levelActions;
  Ref<Text> versionText;
  Ref<Text> playerInfo;
  Ref<ButtonControl> copyPlayerInfo;
  // Handed to the view model when a language button is pressed, so the model can open the popup
  // without knowing how it is built.
  ViewTemplate languagePopupUIView;
};

class SettingsPopupUIView : public ViewWith<UIViewOf<SettingsPopupUIViewModel>, SettingsPopupControls> {
 public:
  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  // Takes the starting state apart from the callback, so that setting it is not reported as a
  // change.
  void BindSwitch(Toggle& toggle, bool isOn, std::function<void(bool)> onChanged);
  void BindSwitches();
  void BindLanguages();
  void BindActions();
  void OnLocaleOverriden(const std::optional<LocaleModel>& locale);
};

Ref<SettingsPopupUIView> BuildSettingsPopup(Node& parent);

}  // namespace Lexora
