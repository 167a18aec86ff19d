/*
 * Builds the language tutorial popup and leads the player through its panels one at a time. Each
 * panel is a hidden node carrying a LanguageTutorial component, and the view activates the current
 * one, listens to its answers and saves how far the player got. Once the last step is accepted, or
 * a step is rejected, the view model takes over and closes the popup. The order in which the
 * panels are built is the order of the step indices, which is also what the saved progress refers
 * to.
 */
#include "platform_services/languages/language_view.h"

#include "engine/platform/preferences.h"
#include "kit/kit.h"
#include "platform_services/api/language_keys.h"
#include "platform_services/languages/language_steps.h"
#include "puzzle/api/draggable_widget.h"
#include "screens/api/language_popup_view.h"
#include "tutorials/api/tutorial_base.h"
#include "tutorials/api/tutorial_hand.h"
#include "tutorials/api/tutorial_widgets.h"

namespace Lexora {
namespace {

using namespace Kit;

constexpr Vec2 ContentSize{Metrics::PopupContentWidth, 440};

Widget Panel(const Widget& content, const std::string& textKey, const Widget& buttons) {
  return Column({.gap = Space::M}, content, Label(Ui(textKey), TextStyle::Body).Size({ContentSize.x, 240}),
                buttons)
      .Hidden();
}

// Its buttons take the place of the last step's, so a double tap must not reach them.
Widget FollowingPanel(const Widget& content, const std::string& textKey, const Widget& buttons) {
  return Panel(content, textKey, buttons).With<CanvasGroup>().With<TimedCanvasGroupBlock>(0.3f);
}

// Writes both buttons into the step, so it has to run before the step is handed to With.
Widget LaterOrNext(LanguageTutorial::Step& step) {
  return Row({.gap = Space::M},
             Button("Close", Ui("later"), ButtonStyle::Quiet, &step.rejectButton).Width(340),
             Button("Next", Ui("next"), ButtonStyle::Primary, &step.acceptButton).Width(400));
}

// Either answer saves, so the stored index becomes 1 and the offer is not the starting step next
// time.
Widget OfferStep() {
  LanguageTutorial::Step step{.shouldSaveOnExit = true};
  const Widget panel =
      Panel(Picture("illustrations/languages", ContentSize), "language_offer", LaterOrNext(step));
  return panel.With<LanguageTutorial>(step);
}

// It does not save: the next step makes no sense until a language has been chosen.
Widget ChoiceStep() {
  LanguageTutorial::Step step;
  LanguageTutorial3::Controls c{.languagePopupUIView = &BuildLanguagePopup};
  const auto choice = [](std::string name, Ref<ButtonControl>* button, Ref<Text>* text) {
    return Button(std::move(name), ButtonLabel(Fixed(""), ButtonStyle::Secondary, text).FontSize(52),
                  ButtonStyle::Secondary, button)
        .Size({560, 120});
  };
  const Widget foreign = choice("ForeignLanguage", &c.foreignLanguageButton, &c.foreignLanguageText);
  // The skin is given the foreign label, which exists only once choice has built the button.
  c.foreignLanguageSkin =
      foreign.Add<CustomButton>(ChoiceSkins(ButtonStyle::Secondary, c.foreignLanguageText));
  const Widget choices =
      Column({.gap = Space::S}, Label(Ui("language_yours"), TextStyle::Caption).Tint("Ink"),
             choice("Language", &c.languageButton, &c.languageText),
             Label(Ui("word_language"), TextStyle::Caption).Tint("Ink"),
             foreign.Holding(Hand(&c.hand).At(Anchor::Right, {-130, 30})));
  const Widget panel =
      FollowingPanel(Box(ContentSize, choices).Plate("DemoField"), "language_choose", LaterOrNext(step));
  return panel.With<LanguageTutorial3>(step, c);
}

// Has no reject button, which the base step allows, so this panel can only be accepted.
Widget SwitchStep() {
  LanguageTutorial::Step step{.shouldSaveOnExit = true};
  const Widget board = DemoBoard(DemoRows(3, 2)).At(Anchor::Top, {0, -152});
  LanguageTutorial4::Demo demo{.words = {"Owl", "Honey", "Cloud", "Ship", "Fox", "Wheel"},
                               .localizationTable = TutorialTable,
                               .elements = board.GetNode().GetAllInChildren<DraggableWidget>(),
                               .switchTime = 1.4f};
  // Building the switcher fills demo.languageSwitcher, so the demo must not be passed to With
  // before this.
  const Widget field =
      Box(ContentSize, board, BuildTutorialSwitcher(&demo.languageSwitcher).At(Anchor::Bottom, {0, 82}));
  const Widget panel =
      FollowingPanel(field.Plate("DemoField"), "language_switch",
                     Button("Continue", Ui("continue"), ButtonStyle::Primary, &step.acceptButton));
  return panel.With<LanguageTutorial4>(step, demo);
}

}  // namespace

// The offer, the choice and the switch get the indices 0, 1 and 2. Inserting or reordering panels
// changes what an already saved index means.
Ref<LanguageUIView> BuildLanguageTutorial(Node& parent) {
  const Widget root = Popup(parent, {.title = Ui("word_language"), .layer = Layer::Tutorial}, OfferStep(),
                            ChoiceStep(), SwitchStep());
  return root.Add<LanguageUIView>(root.GetNode().GetAllInChildren<LanguageTutorial>());
}

// The saved value is used directly as an index. SetCurrentStep throws when it lies past the last
// panel, so the popup must not be opened once the tutorial is finished.
Task<> LanguageUIView::OnOpenAsync(CancellationToken) {
  _stepIndex = GetLanguageTutorial(*DerivedModel().ProgressService);
  SetCurrentStep();
  return {};
}

void LanguageUIView::SetCurrentStep() {
  // Drops the subscriptions to the previous step, so an answer is never handled twice. The bag is
  // filled again just below.
  _disposables.Dispose();
  for (const Ref<LanguageTutorial>& step : _steps) step->GetNode().SetActive(false);
  LanguageTutorial& current = *_steps.at(_stepIndex);
  _disposables += current.OnAccept().Subscribe([this] { OnAccept(); });
  _disposables += current.OnReject().Subscribe([this] { OnReject(); });
  // The answers are subscribed to before the panel is activated, and OnStep comes last, so its
  // listeners find the step already on screen.
  current.GetNode().SetActive(true);
  DerivedModel().OnStep.OnNext(_stepIndex);
}

// Saving comes before the increment because SaveStep refers to the step just answered. With three
// steps, accepting index 0 shows index 1, while accepting index 2 raises it to 3 and calls the
// view model with (3, 3).
void LanguageUIView::OnAccept() {
  SaveStep();
  const int count = static_cast<int>(_steps.size());
  ++_stepIndex < count ? SetCurrentStep() : DerivedModel().OnAccept(_stepIndex, count);
}

void LanguageUIView::OnReject() {
  SaveStep();
  DerivedModel().OnReject(_stepIndex);
}

// Records the current level as one where a tutorial was shown, whichever step is left. The
// progress mark moves only for steps that ask for it, and holds the index of the step to resume
// at: leaving index 0 stores 1.
void LanguageUIView::SaveStep() const {
  const Preferences::Batch batch;
  const LanguageUIViewModel& model = DerivedModel();
  SetTutorialShownOnLevel(*model.ProgressService, model.LevelNumber());
  if (_steps[_stepIndex]->ShouldSaveOnExit()) SetLanguageTutorial(*model.ProgressService, _stepIndex + 1);
}

}  // namespace Lexora
