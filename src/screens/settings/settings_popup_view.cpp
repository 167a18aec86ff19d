/*
 * Builds the settings popup and ties its controls to the view model. BuildSettingsPopup lays out
 * the switches, language choices and actions for both the menu and a running level, and stores
 * references to the controls. On opening, the view sets the starting states, hides what does not
 * suit the model's Type, and subscribes in both directions: taps go to the model, while changed
 * languages, cloud save state and player info come back to the controls. The subscriptions made
 * here are kept in `_disposables`.
 */
#include "screens/settings/settings_popup_view.h"

#include "engine/platform/device.h"
#include "kit/audio/control_feedback.h"
#include "kit/kit.h"
#include "kit/themes/visual_theme_service.h"
#include "kit/widgets/shared_text_size.h"
#include "screens/api/language_popup_view.h"

namespace Lexora {
namespace {

using namespace Kit;

// Puts rows on one inset plate as wide as its parent; the switches and the languages each get
// their own.
Widget Group(const std::vector<Widget>& rows) {
  return Column({.padding = {Space::M, Space::S, Space::S, Space::S}}, rows).Plate("Inset").FillWidth();
}

Widget LanguageChoice(std::string name, Ref<ButtonControl>* button, Ref<Text>* text) {
  return Button(std::move(name), ButtonLabel(Fixed(""), ButtonStyle::Secondary, text).FontSize(42),
                ButtonStyle::Secondary, button)
      .Size({290, 96});
}

// The text may take the width less 140, which leaves room for the icon, the gap and the edges: a
// button 370 wide gives its text at most 230.
Widget Action(std::string name, const std::string& icon, const LocalizedString& text, ButtonStyle style,
              float width, Ref<ButtonControl>* out) {
  const Widget face = Row({.gap = Space::S}, Icon(icon, 56).Tint(LookOf(style).color),
                          ButtonLabel(text, style).FontSize(46).MaxSize({width - 140, 100}));
  return Button(std::move(name), face, style, out).Size({width, 128});
}

}  // namespace

Ref<SettingsPopupUIView> BuildSettingsPopup(Node& parent) {
  SettingsPopupUIView::Controls c{.languagePopupUIView = &BuildLanguagePopup};
  // Built ahead of its row because the skin has to be added to the button itself, and the skin in
  // turn needs the text that LanguageChoice fills in.
  const Widget foreign = LanguageChoice("ForeignLanguage", &c.foreignLanguageButton, &c.foreignLanguageText);
  c.foreignLanguageSkin =
      foreign.Add<CustomButton>(ChoiceSkins(ButtonStyle::Secondary, c.foreignLanguageText));

  const Widget switches =
      Group({SettingRow("sound", Ui("sounds"), Switch("Sounds", &c.soundsToggle)),
             SettingRow("music", Ui("music"), Switch("Music", &c.musicToggle)),
             SettingRow("vibration", Ui("vibration"), Switch("Haptics", &c.hapticsToggle)),
             SettingRow("moon", Ui("dark_theme"), Switch("Theme", &c.themeToggle)),
             SettingRow("cloud", Ui("cloud_save"), Switch("CloudSave", &c.cloudSaveToggle))});
  // The foreign row gets a canvas group so that BindLanguages can dim its icon, label and button
  // as one.
  const Widget languages = Group(
      {SettingRow("globe", Ui("language"), LanguageChoice("Language", &c.languageButton, &c.languageText)),
       SettingRow("swap", Ui("word_language"), foreign).With<CanvasGroup>().Bind(&c.foreignLanguageRow)});
  const Widget levelActions =
      Row({.gap = Space::M},
          Action("Restart", "restart", Ui("restart"), ButtonStyle::Secondary, 370, &c.restartButton),
          Action("Quit", "home", Ui("quit_level"), ButtonStyle::Danger, 370, &c.backButton));
  const Widget playerInfo = Row(
      {.gap = Space::S}, Label(Fixed(""), TextStyle::Caption, &c.playerInfo).FontSize(28).MaxSize({680, 64}),
      Icon("copy", 40).Tint("InkSoft"));
  const Widget footer =
      Column({}, Label(Ui("version", {Application::Version()}), TextStyle::Caption, &c.versionText),
             Pressable(playerInfo.Height(64), "CopyPlayerInfo", &c.copyPlayerInfo));

  // One text size is shared by the labels tagged SettingLabelTag. It is attached to the outer
  // column because those labels sit in two separate groups.
  return PopupRoot(parent, {.title = Ui("settings"), .close = &c.closeButton},
                   Column({.gap = Space::M}, switches, languages,
                          Action("Restore", "restore", Ui("restore_purchases"), ButtonStyle::Quiet,
                                 Metrics::PopupContentWidth, &c.restoreButton),
                          levelActions.Bind(&c.levelActions), footer)
                       .With<SharedTextSize>(SettingLabelTag))
      .Add<SettingsPopupUIView>(c);
}

Task<> SettingsPopupUIView::OnOpenAsync(CancellationToken) {
  BindSwitches();
  BindLanguages();
  BindActions();
  return {};
}

// Sets a switch to its stored state and only then listens to it. The toggle's node must carry a
// ToggleAudio, which is used without a test.
void SettingsPopupUIView::BindSwitch(Toggle& toggle, bool isOn, std::function<void(bool)> onChanged) {
  // The starting state is not a tap, and must not sound like one.
  const Ref<ToggleAudio> audio = toggle.GetNode().Get<ToggleAudio>();
  audio->SetEnabled(false);
  toggle.SetIsOn(isOn);
  audio->SetEnabled(true);
  // Subscribed after SetIsOn, so the starting state does not reach the model as a change; there it
  // would write the setting again and could set off a haptic.
  _disposables += toggle.OnValueChanged().Subscribe(std::move(onChanged));
}

void SettingsPopupUIView::BindSwitches() {
  SettingsPopupUIViewModel& model = DerivedModel();
  const SettingsPopupUIViewModel::SystemInfo info = model.GetSystemInfo();
  BindSwitch(*_controls.soundsToggle, info.sounds, [&model](bool isOn) { model.OnSoundsPressed(isOn); });
  BindSwitch(*_controls.musicToggle, info.music, [&model](bool isOn) { model.OnMusicPressed(isOn); });
  BindSwitch(*_controls.hapticsToggle, info.haptics, [&model](bool isOn) { model.OnHapticsPressed(isOn); });
  // The switch stands for the dark theme: on means Dark, and any other theme shows as off.
  BindSwitch(*_controls.themeToggle, model.GetCurrentVisualTheme() == VisualThemeName::Dark,
             [&model](bool isOn) { model.OnThemeChanged(isOn); });

  Toggle& cloud = *_controls.cloudSaveToggle;
  // Acts on the switch's parent node, not the switch alone, and leaves it active only in the
  // menu's popup.
  cloud.GetNode().Parent()->SetActive(model.Type == SettingsType::Menu);
  BindSwitch(cloud, model.IsCloudSaveEnabled().Value(),
             [&model](bool isOn) { model.OnCloudSaveToggled(isOn).Forget(); });
  // The model can also move this switch. If enabling ends with the service still off, the model
  // publishes false and the switch goes back.
  _disposables += model.IsCloudSaveEnabled().Subscribe([&cloud](bool isOn) { cloud.SetIsOn(isOn); });
}

void SettingsPopupUIView::BindLanguages() {
  SettingsPopupUIViewModel& model = DerivedModel();
  // When language settings are off, the foreign row stays in view at half strength and its button
  // takes no taps. The player's own language can still be changed.
  if (!model.LanguagesSettings().Enabled) {
    _controls.foreignLanguageRow->SetAlpha(0.5f);
    _controls.foreignLanguageButton->SetInteractable(false);
  }
  // Makes one handler for each button. Both open the same popup, and the type alone tells it which
  // language is being chosen.
  const auto opens = [this](LocaleType type) {
    return [this, type] { DerivedModel().OnLanguagePressed(_controls.languagePopupUIView, type); };
  };
  _disposables += _controls.languageButton->OnClick().Subscribe(opens(LocaleType::Yours));
  _disposables += _controls.foreignLanguageButton->OnClick().Subscribe(opens(LocaleType::Foreign));
  _disposables += model.Locale().Subscribe(
      [this](const LocaleModel& locale) { _controls.languageText->SetText(locale.LocalizedString); });
  _disposables += model.OverrideLocale().Subscribe(
      [this](const std::optional<LocaleModel>& locale) { OnLocaleOverriden(locale); });
}

// Two cases count as not set: no value at all, and a value whose own Locale is empty. Both show
// the "none" text and turn the chosen skin off.
void SettingsPopupUIView::OnLocaleOverriden(const std::optional<LocaleModel>& locale) {
  const bool isSet = locale && locale->Locale;
  _controls.foreignLanguageText->SetString(isSet ? Fixed(locale->LocalizedString) : Ui("none"));
  _controls.foreignLanguageSkin->SetActive(isSet);
}

void SettingsPopupUIView::BindActions() {
  SettingsPopupUIViewModel& model = DerivedModel();
  // Restart and quit need a running level, so they show only for Game, and restoring purchases
  // shows only for Menu.
  _controls.levelActions->SetActive(model.Type == SettingsType::Game);
  _controls.restoreButton->GetNode().SetActive(model.Type == SettingsType::Menu);
  _disposables += _controls.closeButton->OnClick().Subscribe([&model] { model.OnClosePressed(); });
  _disposables += _controls.restoreButton->OnClick().Subscribe([&model] { model.OnRestorePressed(); });
  _disposables += _controls.restartButton->OnClick().Subscribe([&model] { model.OnRestartPressed(); });
  _disposables += _controls.backButton->OnClick().Subscribe([&model] { model.OnQuitPressed(); });

  // The language is set at every update and not just once, because a press on the copy button
  // below clears it.
  _disposables += model.PlayerInfo().Subscribe([this](const std::string& info) {
    // An id to copy and quote, in the digits it is copied in.
    _controls.playerInfo->SetLanguage("en");
    _controls.playerInfo->SetText(info);
  });
  // The copied text comes from the model, not from the label, so a second press while the label
  // reads "copied" still copies the id.
  _disposables += _controls.copyPlayerInfo->OnClick().Subscribe([this] {
    DerivedModel().CopyPlayerInfoToClipboard();
    // Said to the player, in the player's language; the id comes back with the next change of it.
    _controls.playerInfo->SetLanguage({});
    _controls.playerInfo->SetString(Kit::Ui("copied"));
  });
}

}  // namespace Lexora
