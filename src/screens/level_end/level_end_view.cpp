/*
 * Lays out the screen that follows a won level and fills it when it opens. BuildLevelEndScreen
 * collects references to the controls while it builds the widgets, then hands them to the view it
 * adds. On opening, the view reads the finished level from its view model, writes the title and
 * the word panel, and hooks up the continue button. A press travels from the button through the
 * view to the view model, which moves the level flow on.
 */
#include "screens/level_end/level_end_view.h"

#include "kit/kit.h"
#include "kit/motion.h"
#include "kit/widgets/resources_bar.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "screens/level_end/gift_progress.h"
#include "screens/level_end/word_panel.h"

namespace Lexora {
namespace {

constexpr Vec2 LaurelSize{440, 330};
constexpr float TrophySize = 210, RaysSize = 1100;

}  // namespace

// The sizes are the constants the layout below draws with, so a changed size reaches both places.
// Without a primer the list is empty, and the screen builds all the same.
std::vector<ArtPrimer::Hold> ReadyLevelEndArt() {
  ArtPrimer* primer = ArtPrimer::Find();
  if (!primer) return {};
  return {primer->Keep(Sprite::Art("effects/rays"), Vec2(RaysSize)),
          primer->Keep(Sprite::Art("illustrations/laurel"), LaurelSize),
          primer->Keep(Sprite::Art("icons/trophy"), Vec2(TrophySize))};
}

Ref<LevelEndUIView> BuildLevelEndScreen(Node& parent) {
  using namespace Kit;
  LevelEndUIView::Controls c;
  const Widget trophy =
      Picture("illustrations/laurel", LaurelSize).Holding(Icon("trophy", TrophySize).With<PopIn>(0, 0.15f));
  const Widget title = Box({860, 150}, Label(Fixed(""), TextStyle::Button, &c.levelText)
                                           .Named("Title")
                                           .FontSize(66)
                                           .Stretch({40, 10, 40, 22}));
  const Widget button = Button("Continue", Ui("continue"), ButtonStyle::Primary, &c.continueButton)
                            .Size({600, 168})
                            .FontSize(72);
  // The sunburst, a large turned picture, comes up once the screen has: faded with it, it made every
  // frame of the screen's fade the dearest of the level.
  const Widget crest = Box({440, 310}, Rays(RaysSize).With<FadeIn>(FadeIn::Seconds), trophy.With<PopIn>(0.3f),
                           Confetti().OnLayer(Layer::Popup));
  const Widget summary =
      Column({.gap = Space::S}, crest, title.Plate("Ribbon").Tagged(BannerTag).With<PopIn>(0.5f),
             WordPanel(930, &c.wordPanel));
  return Screen(parent, Layer::Popup, Backdrop(), summary.At(Anchor::Top, {0, -830}),
                GiftProgress(&c.giftProgress).At(Anchor::Bottom, {0, 420}).Hidden(),
                button.At(Anchor::Bottom, {0, Metrics::BannerHeight + 110}))
      .With<FadeIn>()
      .Add<LevelEndUIView>(c);
}

Task<> LevelEndUIView::OnOpenAsync(CancellationToken) {
  const LevelEndUIViewModel& model = DerivedModel();
  _disposables += _controls.continueButton->OnClick().Subscribe([this] { OnContinuePressed(); });
  model.PlayStartingSound(AudioId::LevelWin);

  // Without execution data the title stays blank and the word panel gets no rows, but the button
  // still works.
  if (const auto level = model.LevelExecutionCoreSystem().ExecutionData().Value()) {
    // The title counts from one: index 4 is shown as 5.
    _controls.levelText->SetString(Kit::Ui("level_complete", {std::to_string(level->LevelIndex + 1)}));
    _controls.wordPanel->SetInfo(level->LevelSettings->LogicalLevelData, level->LevelSettings->FullName());
  }
  _disposables += ResourcesBar::Raise(model.UIService());
  return {};
}

void LevelEndUIView::OnContinuePressed() {
  // Switched off before the model hears of the press, so that a quick second tap cannot continue
  // twice. Nothing in this view switches it on again.
  _controls.continueButton->SetInteractable(false);
  DerivedModel().OnContinuePressed();
}

}  // namespace Lexora
