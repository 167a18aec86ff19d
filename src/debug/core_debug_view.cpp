/*
 * Builds the level's debug panel and connects its controls to the view model. The builders write
 * each control they create into one Controls struct, which the finished view then receives. On
 * opening, the view first copies the current settings into the switches and only then subscribes
 * to them. Clicks and switch changes go to the model, and the model's visibility event comes back
 * to show or hide the content. The subscriptions are kept in the view's disposables.
 */
#include "debug/core_debug_view.h"

#include "debug/debug_widgets.h"
#include "framework/system/game_start_settings.h"
#include "kit/mirroring.h"
#include "puzzle/api/gameplay_settings.h"

namespace Lexora {
namespace {

using namespace DebugWidgets;

// The body scrolls within 1540 of the panel's 1760 units, which leaves 220 for the title, the
// close button and the spacing around it. Change the two together.
constexpr float PanelHeight = 1760;
constexpr float BodyHeight = 1540;

// Two of these fill a line of a section. The out pointer receives the button, and the view needs
// it later to subscribe to clicks.
Widget Half(std::string name, const std::string& text, ButtonStyle style, Ref<ButtonControl>* out) {
  return Action(std::move(name), text, style, HalfWidth, out);
}

// Each control is tied to its field by address, so a new cheat needs a field in CoreDebugControls,
// a widget here and a subscription in BindButtons. A field without a widget stays empty, and
// BindButtons uses all of them except forceCoinTimer without a check.
Widget Body(CoreDebugUIView::Controls& c) {
  constexpr auto Blue = ButtonStyle::Secondary;
  const Widget column = Column(
      {.gap = Space::S, .align = Anchor::Top},
      Section("Level", {Line({Field("LevelNumber", HalfWidth, &c.levelInputField),
                              Half("StartLevel", "Start level", ButtonStyle::Primary, &c.startLevelButton)}),
                        Line({Half("RestartLevel", "Restart level", Blue, &c.restartLevelButton),
                              Half("EndLevel", "Win level", ButtonStyle::Gold, &c.endLevel)})}),
      Section("Wallet", {Line({Half("AddHints", "+10 hints", Blue, &c.addHints),
                               Half("SubtractHints", "-10 hints", Blue, &c.subtractHints)}),
                         Line({Half("AddLens", "+10 lenses", Blue, &c.addLens),
                               Half("SubtractLens", "-10 lenses", Blue, &c.subtractLens)}),
                         Line({Half("AddCoins", "+100 coins", Blue, &c.addCoins),
                               Half("SubtractCoins", "-10 coins", Blue, &c.subtractCoins)}),
                         Line({Half("UseMaxHints", "Show 12 hints", Blue, &c.useMaxHints)})}),
      Section("Switches", {SwitchLine("Autoplay", "Autoplay", &c.autoplayToggle),
                           SwitchLine("Skip interstitials", "SkipAds", &c.skipAds),
                           SwitchLine("Payer", "Payer", &c.isPayer),
                           SwitchLine("Force coin timer", "ForceCoinTimer", &c.forceCoinTimer)}),
      Section("Reset",
              {Line({Half("ResetTutorial", "Tutorial", Blue, &c.resetTutorial),
                     Half("ResetLanguageTutorial", "Language tutorial", Blue, &c.resetLanguageTutorial)}),
               Line({Half("ResetRateMe", "Rate-me", Blue, &c.resetRateMe),
                     Half("ResetNoAds", "No-ads offer", Blue, &c.resetNoAds)}),
               Line({Half("ResetShopTimers", "Shop timers", Blue, &c.resetShopTimers),
                     Half("RewindShopTimers", "Rewind daily offer", Blue, &c.rewindShopTimers)})}),
      Section(
          "Other",
          {Line({Half("OpenRateMe", "Open rate-me", Blue, &c.openRateMe),
                 Half("DeleteCloudSave", "Delete cloud save", ButtonStyle::Danger, &c.deleteCloudSave)})}),
      Section("Level sequences", {Note("", &c.sequencesInfo)}));
  // The sections together may be taller than the panel, so the column keeps its natural height and
  // scrolls inside a window of fixed size.
  return Scroll(column.Width(SectionWidth)).Size({SectionWidth, BodyHeight});
}

// A second autoplay switch that stays at the screen's edge, outside the content node, so autoplay
// can be changed while the panel is hidden.
Widget HudAutoplay(Ref<Toggle>* out) {
  return Row({.gap = Space::XS, .padding = {Space::S, 6, 6, 6}},
             Label(Fixed("Auto"), TextStyle::Caption).FontSize(32), Switch("HudAutoplay", out))
      .Plate("Pill")
      .Blocking();
}

}  // namespace

Ref<CoreDebugUIView> BuildCoreDebugPanel(Node& parent) {
  // Filled through the pointers given to the builders. It has to outlive the building of the tree,
  // and is passed to the view last, once the controls exist.
  CoreDebugUIView::Controls c;
  const Widget panel =
      Panel("Level debug", Widget().Size({SectionWidth, 0}), Body(c), &c.closeButton).Height(PanelHeight);
  // The panel sits in its own node, the one ToggleVisibility switches on and off. The tab and the
  // autoplay switch are outside it and so stay on screen.
  const Widget content = Content(panel, &c.contentContainer);
  const Widget edge = Column({.gap = Space::S, .align = Anchor::Left}, OpenTab("OpenDebug", &c.openButton),
                             HudAutoplay(&c.hudAutoplayToggle));
  // At the left edge in every language: on the right it would lie under the log console's tab.
  return Screen(parent, Layer::AboveBars, edge.Pinned(Anchor::Left, {0, -560}).With<KeepsDirection>(),
                content)
      .Add<CoreDebugUIView>(c);
}

Task<> CoreDebugUIView::OnOpenAsync(CancellationToken) {
  CoreDebugUIViewModel& model = DerivedModel();
  // The switches are set before BindButtons subscribes, so loading them cannot run their handlers.
  // Otherwise a player who is already a payer could trigger SetIsPayer just by opening the view,
  // which writes the value back and flips the panel.
  SetSwitch(*_controls.autoplayToggle, model.GameplaySettings().IsAutoplayEnabled);
  // Both autoplay switches start from the same setting, and UpdateAutoplay keeps them equal
  // afterwards.
  SetSwitch(*_controls.hudAutoplayToggle, model.GameplaySettings().IsAutoplayEnabled);
  SetSwitch(*_controls.skipAds, model.StartSettings().SkipInters);
  SetSwitch(*_controls.isPayer, model.IsPayer());
  if (_controls.forceCoinTimer) SetSwitch(*_controls.forceCoinTimer, model.GameplaySettings().ForceCoinTimer);
  BindButtons();
  // The model cannot reach the view, so commands such as RestartLevel ask for the flip through
  // this event.
  _disposables += model.OnToggleVisibility().Subscribe([this](bool) { ToggleVisibility(); });
  const std::string sequences = model.SequencesInfo();
  // An empty text would look like a broken section, so a placeholder stands in when there are no
  // entries.
  _controls.sequencesInfo->SetText(sequences.empty() ? "No entries" : sequences);
  return {};
}

void CoreDebugUIView::BindButtons() {
  // The lambdas below capture the model object this reference is bound to, not the local name, so
  // they stay valid after this method returns, for as long as the model lives.
  CoreDebugUIViewModel& model = DerivedModel();
  // Storing the subscription in the disposables ties the handler's life to the view. The handlers
  // hold this or the model by plain reference, so a subscription made outside this helper needs
  // the same care.
  const auto bind = [this](const Ref<ButtonControl>& button, std::function<void()> action) {
    _disposables += button->OnClick().Subscribe(std::move(action));
  };
  // Open and close share one action: the tab also hides the panel if it is already shown.
  bind(_controls.openButton, [this] { ToggleVisibility(); });
  bind(_controls.closeButton, [this] { ToggleVisibility(); });
  bind(_controls.restartLevelButton, [&model] { model.RestartLevel(); });
  // The field is read at the moment of the click, so the number typed last counts. The model does
  // the parsing and ignores bad text.
  bind(_controls.startLevelButton,
       [this, &model] { model.StartLevel(_controls.levelInputField->GetText()); });
  bind(_controls.addHints, [&model] { model.AddHints(10); });
  bind(_controls.subtractHints, [&model] { model.AddHints(-10); });
  bind(_controls.useMaxHints, [&model] { model.UseMaxHints(); });
  bind(_controls.addLens, [&model] { model.AddLens(10); });
  bind(_controls.subtractLens, [&model] { model.AddLens(-10); });
  // The steps differ on purpose of the labels: 100 coins are added but 10 taken away. The amounts
  // here and the button texts in Body have to be changed together.
  bind(_controls.addCoins, [&model] { model.AddCoins(100); });
  bind(_controls.subtractCoins, [&model] { model.AddCoins(-10); });
  bind(_controls.resetTutorial, [&model] { model.ResetTutorial(); });
  bind(_controls.resetLanguageTutorial, [&model] { model.ResetLanguageTutorial(); });
  bind(_controls.resetRateMe, [&model] { model.ResetRateMe(); });
  bind(_controls.openRateMe, [&model] { model.OpenRateMe(); });
  bind(_controls.resetNoAds, [&model] { model.ResetNoAds(); });
  bind(_controls.resetShopTimers, [&model] { model.ResetShopTimers(); });
  bind(_controls.rewindShopTimers, [&model] { model.RewindShopTimers(); });
  bind(_controls.endLevel, [&model] { model.EndLevel(); });
  bind(_controls.deleteCloudSave, [&model] { model.DeleteCloudSave(); });

  _disposables += _controls.skipAds->OnValueChanged().Subscribe([&model](bool isOn) { model.SkipAds(isOn); });
  _disposables +=
      _controls.isPayer->OnValueChanged().Subscribe([&model](bool isOn) { model.SetIsPayer(isOn); });
  _disposables +=
      _controls.autoplayToggle->OnValueChanged().Subscribe([this](bool isOn) { UpdateAutoplay(isOn); });
  _disposables +=
      _controls.hudAutoplayToggle->OnValueChanged().Subscribe([this](bool isOn) { UpdateAutoplay(isOn); });
  // The one control that may be missing from a template; without this check an empty reference
  // would be used.
  if (_controls.forceCoinTimer) {
    _disposables += _controls.forceCoinTimer->OnValueChanged().Subscribe(
        [&model](bool isOn) { model.ForceCoinTimer(isOn); });
  }
}

// Each toggle that this moves runs it again, so one change announces the setting twice.
void CoreDebugUIView::UpdateAutoplay(bool isEnabled) {
  // The nested runs end because a switch already at the value does not move. Say the panel's
  // switch is turned on: this call moves the HUD switch, whose handler enters again with true,
  // finds both switches on and calls SetAutoplay; then the outer call does so too. SetAutoplay
  // flips the panel each time, so the two flips cancel out and the panel stays as it was.
  _controls.autoplayToggle->SetIsOn(isEnabled);
  _controls.hudAutoplayToggle->SetIsOn(isEnabled);
  DerivedModel().SetAutoplay(isEnabled);
}

// The node's own active flag is the sole record of whether the panel is shown, so there is no
// second state to keep in step.
bool CoreDebugUIView::IsContentShown() const { return _controls.contentContainer->ActiveSelf(); }

void CoreDebugUIView::ToggleVisibility() { _controls.contentContainer->SetActive(!IsContentShown()); }

}  // namespace Lexora
