/*
 * Runs paged tutorial popups. BuildTutorialPopup stacks the pages' screens in one box and collects
 * the controls of each page in a StepInfo; TutorialUIView shows one step at a time and changes
 * page on the next button. After the last page, or when the close button is pressed, the view
 * model stores the progress, signals OnStepDone, hands the banner state back and closes the view.
 */
#include "tutorials/tutorial_view.h"

#include "framework/progress/progress_keys.h"
#include "kit/kit.h"
#include "kit/motion.h"
#include "monetisation/api/i_ads_service.h"
#include "platform_services/api/i_analytics_service.h"

namespace Lexora {

void TutorialUIViewModel::Construct(Ref<IUIService> uiService, Ref<IProgressService> progressService,
                                    Ref<IAdsService> adsService) {
  _uiService = std::move(uiService);
  _progressService = std::move(progressService);
  _adsService = std::move(adsService);
  // The result is kept and handed back to ShowBanner in OnNextPressed.
  _areBannersShown = _adsService->ShowBanner(false);
}

void TutorialUIViewModel::OnNextPressed() {
  // Stored before the signal, because TutorialCoreSystem rereads progress in its OnStepDone
  // handler to choose the next popup.
  SetTutorialProgress(*_progressService, _tutorialPostfix, 1);
  _stepDone.OnNext();
  _adsService->ShowBanner(_areBannersShown);
  _uiService->CloseViewAsync(this).Forget();
}

Task<> TutorialViewBase::OnOpenAsync(CancellationToken) {
  _disposables += _buttons.next->OnClick().Subscribe([this] { OnNextPressed(); });
  if (_buttons.close) {
    _buttons.close->GetNode().SetActive(DerivedModel().IsSkippable());
    // Skipping goes straight to the model, past the remaining pages, and stores the same progress
    // as finishing.
    _disposables += _buttons.close->OnClick().Subscribe([this] { DerivedModel().OnNextPressed(); });
  }
  return {};
}

Ref<TutorialUIView> BuildTutorialPopup(Node& parent, const LocalizedString& title, std::string analyticsName,
                                       const std::vector<TutorialPage>& pages) {
  using namespace Kit;
  TutorialUIView::Controls c{.defaultColor = Color::Hex(0x8b89a6).WithAlpha(0.45f),
                             .chosenColor = Color::Hex(0x35b653)};
  const Widget screens = Box(TutorialScreenSize), dots = Row({.gap = Space::S});
  for (const TutorialPage& page : pages) {
    StepInfo step{.Description = page.description, .ButtonText = page.buttonText};
    screens.Holding(page.screen.Hidden().With<PopIn>(0.94f).Bind(&step.Screen));
    // A single page gets no dot, and its step.Dot stays empty. The step is copied into c only
    // after the pointers into it have been filled.
    if (pages.size() > 1) dots.Holding(Picture(Plate::Flat(Color::White(), 100), {26, 26}, &step.Dot));
    c.steps.push_back(step);
  }
  return PopupRoot(parent,
                   {.title = title,
                    .close = &c.buttons.close,
                    .layer = Layer::Tutorial,
                    .coversPopups = true,
                    .handsOnDim = true},
                   Column({.gap = Space::M}, screens,
                          Label(Fixed(""), TextStyle::Body, &c.description)
                              .Named("Description")
                              .Size({Metrics::PopupContentWidth, 190}),
                          dots,
                          Button("Next", ButtonLabel(Fixed(""), ButtonStyle::Primary, &c.buttonText),
                                 ButtonStyle::Primary, &c.buttons.next)))
      .Add<TutorialUIView>(c, std::move(analyticsName));
}

Task<> TutorialUIView::OnOpenAsync(CancellationToken token) {
  co_await TutorialViewBase::OnOpenAsync(token);
  SetCurrentStep();
}

void TutorialUIView::OnNextPressed() {
  // With 3 pages, the first two presses show pages 1 and 2, counted from 0; the third makes
  // _stepIndex 3, so completion is logged as Step_3, one past the last page's index.
  if (++_stepIndex < _controls.steps.size()) return SetCurrentStep();
  LogStep("complete");
  DerivedModel().OnNextPressed();
}

void TutorialUIView::SetCurrentStep() {
  // For a popup built without pages, at() throws. The address comparison below works because
  // current refers into the same vector.
  const StepInfo& current = _controls.steps.at(_stepIndex);
  for (const StepInfo& step : _controls.steps) {
    step.Screen->SetActive(false);
    if (step.Dot) step.Dot->SetColor(&step == &current ? _controls.chosenColor : _controls.defaultColor);
  }
  current.Screen->SetActive(true);
  if (_controls.description) _controls.description->SetString(current.Description);
  _controls.buttonText->SetString(current.ButtonText);
  LogStep("start");
}

void TutorialUIView::LogStep(const char* state) const {
  const EventParams step = {{"Step_" + std::to_string(_stepIndex), state}};
  _analyticsService->LogEvent("CommonData", {{"Tutorial_" + _tutorialAnalyticsName, step}});
}

}  // namespace Lexora
