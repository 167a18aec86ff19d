/*
 * Lays out the in-level HUD and connects it to the view model and the board's events. One area at
 * the top is shared by the level title, the category card and the lens panel, and the model's
 * priority switcher decides which of them shows. Opening binds that area, then the buttons, then
 * the board. From there board events fill a panel first and raise its state after, and a panel
 * that closes lowers its state again. A new level resets the panels, the button locks and the
 * pictures held ready.
 */
#include "screens/hud/core_hud_view.h"

#include "kit/kit.h"
#include "kit/widgets/progress_bars.h"
#include "platform_services/api/language_switcher.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_drag_widget_core_system.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_hint_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_ui_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "screens/api/resource_button.h"
#include "screens/hud/category_panel_component.h"
#include "screens/hud/lens_hint_component.h"
#include "screens/level_end/level_end_view.h"

namespace Lexora {
namespace {

using namespace Kit;

Widget StepsBar(Ref<UIProgressBar>* out) {
  // The fill starts with no width inside a 346-wide track; UIProgressBar is given both nodes so
  // that it can size one against the other.
  const Widget fill = Box({0, 28}).Plate("BarFill").Pinned(Anchor::Left);
  const Widget track = Box({346, 28}, fill);
  return Box({360, 42}, track)
      .Plate("BarTrack")
      .With<UIProgressBar>(track.GetNode(), fill.GetNode())
      .Bind(out);
}

// A state that shows a node, or only keeps the panel clear.
std::shared_ptr<PriorityState> StateShowing(UpperPanelState state, Ref<Node> content) {
  const auto enable = [content](PriorityState&) {
    if (content) content->SetActive(true);
  };
  const auto disable = [content](PriorityState& self) {
    if (content) content->SetActive(false);
    // Hiding takes no time here, so the end is reported within the same call and the switcher
    // enables the next state at once. Without this signal the switcher would wait forever and the
    // area would stay empty.
    self.EndStateCallback.OnNext();
  };
  return std::make_shared<PriorityState>(NameOf(state), enable, disable, state == UpperPanelState::Default);
}

}  // namespace

// Both info panels start hidden because their states enable them later. The controls are bound
// while the tree is built and are handed to the view at the end.
Ref<CoreHudUIView> BuildCoreHud(Node& parent) {
  // The first-play tutorial has the hint button tapped while the top bar's blocker is up.
  constexpr int AboveBlocker = Layer::Bars + 1;
  constexpr float ButtonsY = Metrics::BannerHeight + 138;
  CoreHudUIView::Controls c;
  return Screen(
             parent, Layer::Views,
             Box({1040, 220},
                 Column({.gap = Space::XS}, Label(Fixed(""), TextStyle::Title, &c.levelInfo).Named("Level"),
                        Row({.gap = Space::S}, StepsBar(&c.progressBar),
                            Label(Fixed(""), TextStyle::Body, &c.progressInfo).Named("Steps")))
                     .Bind(&c.levelDescriptionContainer),
                 BuildHudCategoryPanel(&c.categoryPanel).Hidden(), BuildHudLensPanel(&c.lensPanel).Hidden())
                 .Pinned(Anchor::Top, {0, -Metrics::TopBarHeight})
                 .Anchored("InfoPanel"),
             BuildResourceButton("Hint", "hint", ResourceType::Hints, &c.hintButton)
                 .At(Anchor::Bottom, {-136, ButtonsY})
                 .OnLayer(AboveBlocker),
             BuildResourceButton("Lens", "lens", ResourceType::Lens, &c.lensButton)
                 .At(Anchor::Bottom, {136, ButtonsY}),
             Box({250, 120}, BuildLanguageSwitcher())
                 .Named("LanguageSwitchSlot")
                 .At(Anchor::BottomRight, {-150, ButtonsY}))
      .Add<CoreHudUIView>(c);
}

Task<> CoreHudUIView::OnOpenAsync(CancellationToken) {
  // Buttons are bound before the board because ResourceButton::Initialize unlocks them, which
  // would undo a lock already set by OnLevelStarted.
  BindUpperPanel();
  BindButtons();
  BindBoard();
  return {};
}

Task<> CoreHudUIView::OnCloseAsync(CancellationToken) {
  // These two subscriptions come and go with the panels during play, so they are held outside
  // _disposables and are ended here.
  _closeCategoryOnMove.Dispose();
  _lensEnd.Dispose();
  return {};
}

void CoreHudUIView::BindUpperPanel() {
  CoreHudUIViewModel& model = DerivedModel();
  // The order is the priority, highest first. A category card covers an active lens, and the lens
  // returns when the card closes. The last entry is the fallback and must stay last.
  model.PriorityStateSwitcher.Initialize({
      StateShowing(UpperPanelState::AdBreak, nullptr),
      StateShowing(UpperPanelState::Category, _controls.categoryPanel->GetNode()),
      StateShowing(UpperPanelState::Lens, _controls.lensPanel->GetNode()),
      StateShowing(UpperPanelState::Default, _controls.levelDescriptionContainer),
  });
  _disposables +=
      model.LevelText.Subscribe([this](const std::string& text) { _controls.levelInfo->SetText(text); });
  _disposables += model.ProgressText.Subscribe(
      [this](const std::string& text) { _controls.progressInfo->SetText(text); });
  _disposables +=
      model.ProgressValue.Subscribe([this](float value) { _controls.progressBar->AnimateProgress(value); });
  // Follows the subscription so that the opening value is set directly rather than left to the
  // animation.
  _controls.progressBar->SetProgress(model.ProgressValue.Value());
}

void CoreHudUIView::BindButtons() {
  const CoreHudUIViewModel& model = DerivedModel();
  for (const Ref<ResourceButton>& button : Buttons()) {
    button->Initialize(model.HintCoreSystem, model.UiService, model.HapticService);
    // The lambda holds its own Ref, since the vector returned by Buttons() is gone once the loop
    // ends.
    _disposables += model.UICoreSystem->IsResourceButtonsBlocked().Subscribe(
        [button](bool isBlocked) { button->SetClickBlocked(isBlocked); });
  }
}

void CoreHudUIView::BindBoard() {
  const CoreHudUIViewModel& model = DerivedModel();
  _disposables += model.LevelExecutionCoreSystem->ExecutionData().Subscribe([this](const auto& level) {
    if (level) OnLevelStarted(*level);
  });
  // Where a win ends without a last step (two rows that complete at once).
  _disposables += model.LevelExecutionCoreSystem->OnLevelCompleted().Subscribe([this](LevelEndReason reason) {
    if (reason == LevelEndReason::Win) ReadyLevelEnd();
  });
  // A picture tile names its category while it is dragged. A tile without one closes whatever card
  // is still open from the last collapse.
  _disposables += model.DragWidgetCoreSystem->OnWidgetDragStarted().Subscribe([this](const auto& tile) {
    tile->IsIcon() ? ShowCategoryPanel(tile->Id(), tile->Icon()) : CloseCategoryPanel();
  });
  _disposables +=
      model.DragWidgetCoreSystem->OnWidgetDragStopped().Subscribe([this] { CloseCategoryPanel(); });
  // No drag stop follows a collapse, so this card stays until widgets move, another drag starts or
  // stops, or a lens opens.
  _disposables += model.WordGridCoreSystem->OnCategoryCollapsedVisual().Subscribe(
      [this](const std::string& category, const Sprite& icon, const Ids&) {
        ShowCategoryPanel(category, icon);
      });
  _disposables += model.HintCoreSystem->OnLensHintUsed().Subscribe(
      [this](const Ids& categories, const std::vector<TileColor>& colors) { ShowLens(categories, colors); });
  _disposables += model.HintCoreSystem->OnLensHintRowCompleted().Subscribe(
      [this](const std::string& category) { _controls.lensPanel->Complete(category); });
}

// Needs a running level with its settings set, as neither pointer is checked.
std::string CoreHudUIView::LevelName() const {
  return DerivedModel().LevelExecutionCoreSystem->ExecutionData().Value()->LevelSettings->GetLevelFullName();
}

void CoreHudUIView::OnLevelStarted(const LevelExecutionData& level) {
  const int levelIndex = level.LevelIndex;
  // Letting go of the old level's pictures also re-arms ReadyLevelEnd, which does nothing while
  // _levelEndArt is filled.
  _cardIcons.clear();
  _levelEndArt.clear();
  // From the last step on, while the player looks for it, so that the level end opens on its pictures.
  const auto onLastStep = [this](const LevelStateData* state) {
    // With 8 steps in total this first holds at 7 done, and it stays true at 8.
    if (state->StepsTotal() - state->StepsDone() <= 1) ReadyLevelEnd();
  };
  // Assigning drops the watch on the previous level. The direct call after it covers a level that
  // starts with one step or none left, where waiting for a change would be too late.
  _lastStepWatch = level.LevelStateData.OnDataChanged().Subscribe(onLastStep);
  onLastStep(&level.LevelStateData);
  // Without a primer the level still starts; its card pictures are just not prepared ahead.
  if (ArtPrimer* primer = ArtPrimer::Find(); primer && level.LevelSettings) {
    for (const LogicalElement& element : level.LevelSettings->LogicalLevelData.Elements) {
      if (element.Data.Icon) _cardIcons.push_back(primer->Keep(element.Data.Icon, CategoryCardIcon));
    }
  }
  // Ends the old lens before the panels are reset, so its completion can't lower the state of a
  // lens opened in this level. The lens button that ShowLens disabled is set again by
  // SetLevelLocked below.
  _lensEnd.Dispose();
  DerivedModel().PriorityStateSwitcher.DisableAll();
  const int unlockIndex = DerivedModel().GameService->GameplaySettings().HintsUnlockLevelIndex;
  for (const Ref<ResourceButton>& button : Buttons()) {
    // The index counts from zero and the caption from one. An unlock index of 4 shows 5 and locks
    // levels 0 to 3. Saturating keeps a largest-possible index from overflowing.
    button->SetLockCaption(Kit::Ui("level_number", {std::to_string(SaturatingAdd(unlockIndex, 1))}));
    button->SetLevelLocked(levelIndex < unlockIndex);
  }
}

void CoreHudUIView::ReadyLevelEnd() {
  if (_levelEndArt.empty()) _levelEndArt = ReadyLevelEndArt();
}

// Fills the card before raising its state, so it never appears with the previous content. The
// callback holds the model by reference, so the model has to outlive the open card.
void CoreHudUIView::ShowCategoryPanel(const std::string& id, const Sprite& icon) {
  CoreHudUIViewModel& model = DerivedModel();
  _controls.categoryPanel->SetInfo(id, LevelName(), icon,
                                   [&model] { model.SetUpperPanelState(UpperPanelState::Category, false); });
  model.SetUpperPanelState(UpperPanelState::Category, true);
  // Replaces the watch of an earlier card, so one subscription at most waits for a move.
  _closeCategoryOnMove =
      model.WordGridCoreSystem->OnWidgetsMoved().Subscribe([this] { CloseCategoryPanel(); });
}

// Callable at any time: with no card open, the panel's TryClose returns without touching the
// state.
void CoreHudUIView::CloseCategoryPanel() {
  _closeCategoryOnMove.Dispose();
  _controls.categoryPanel->TryClose();
}

void CoreHudUIView::ShowLens(const Ids& categories, const std::vector<TileColor>& colors) {
  const auto setShown = [this](bool isShown) {
    DerivedModel().SetUpperPanelState(UpperPanelState::Lens, isShown);
    _controls.lensButton->SetInteractable(!isShown);
  };
  // The card of the last collapse would hide the lens until the next drag.
  CloseCategoryPanel();
  setShown(true);
  // Must come before SetInfo. With no categories SetInfo reports completion at once, and a later
  // subscription would miss it, leaving the Lens state raised and the button disabled.
  _lensEnd = _controls.lensPanel->OnComplete().Take(1).Subscribe([setShown] { setShown(false); });
  _controls.lensPanel->SetInfo(categories, LevelName(), colors);
}

}  // namespace Lexora
