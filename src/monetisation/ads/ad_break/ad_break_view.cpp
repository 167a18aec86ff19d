/*
 * Runs the short countdown that comes before an interstitial. Opening the view starts a timer that
 * redraws the seconds left and, at its end, calls the model, which asks the ads system for the ad.
 * The ad's callback then gives the upper panel back, closes the view and raises `AdBreakCommand`.
 * `_running` guards that path: closing clears it, so a late timer or ad callback does nothing.
 */
#include "monetisation/ads/ad_break/ad_break_view.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/ads/ad_break/ads_core_system.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "screens/api/core_hud_view_model.h"

namespace Lexora {
namespace {
constexpr float StartDelay = 0.2f;
}

Ref<AdBreakUIView> BuildAdBreak(Node& parent) {
  using namespace Kit;
  AdBreakUIView::Controls c;
  const Widget panel =
      Box({820, 170}, Picture("illustrations/ad_break", {180, 135}).At(Anchor::Left, {130, 6}),
          Label(Fixed(""), TextStyle::Button, &c.text)
              .Named("Countdown")
              .Size({540, 130})
              .At(Anchor::Right, {-310, 6}))
          .Plate(LookOf(ButtonStyle::Secondary).plate)
          .Bind(&c.panel);
  // The current format is read, changed and set back, so the rest of the button style stays.
  // Markup must be on for the bold tags that `ShowTimeLeft` writes.
  TextFormat format = c.text->Format();
  format.markup = true;
  format.weight = 500;
  c.text->SetFormat(format);
  return Screen(parent, Layer::Views, panel.Pinned(Anchor::Top, {0, -Metrics::TopBarHeight - 20}))
      .Add<AdBreakUIView>(c);
}

void AdBreakUIViewModel::Construct(Ref<IUIService> uiService, Ref<IAdsCoreSystem> adsCoreSystem) {
  _uiService = std::move(uiService);
  _adsCoreSystem = std::move(adsCoreSystem);
  _running = true;
  // The lookup may find no HUD model, so each use is checked first.
  _coreHudViewModel = _uiService->TryGetModel<CoreHudUIViewModel>();
  if (_coreHudViewModel) _coreHudViewModel->SetUpperPanelState(UpperPanelState::AdBreak, true);
}

void AdBreakUIViewModel::OnTimerDone() {
  if (!_running) return;
  // The ad may end after an abort or after the model is gone, so both are checked again in the
  // callback.
  _adsCoreSystem->ShowInterstitial([self = Ref(this)] {
    if (!self || !self->_running) return;
    if (self->_coreHudViewModel) self->_coreHudViewModel->SetUpperPanelState(UpperPanelState::AdBreak, false);
    self->Close(true);
    // Raised after `Close`, so listeners find the break already over.
    self->AdBreakCommand.OnNext();
  });
}

void AdBreakUIViewModel::Abort() {
  if (_running) Close(false);
}

void AdBreakUIViewModel::Close(bool fade) {
  _running = false;
  if (_uiService) _uiService->CloseViewAsync(this, {}, fade).Forget();
}

Task<> AdBreakUIView::OnOpenAsync(CancellationToken) {
  // Must exist before the first `ShowTimeLeft`, which reads its text.
  _textLocalization.emplace("UI", "ad_break_in");
  const auto timer = TaskTimer::CreateWithDelay(Duration, Interval, StartDelay);
  ShowTimeLeft(Duration);
  // The full duration is already on the label, so the timer's first value is skipped.
  _disposables += timer->OnTimeLeft().Skip(1).Subscribe([this](float seconds) { ShowTimeLeft(seconds); });
  _disposables += timer->OnTimerDone().Subscribe([this] { DerivedModel().OnTimerDone(); });
  _disposables += Subscription([this, timer] {
    timer->Dispose();
    _textLocalization->Dispose();
  });
  return {};
}

void AdBreakUIView::ShowTimeLeft(float seconds) {
  // Rounds to the nearest second: a tick at 1.98 shows 2, where cutting off the fraction would
  // show 1.
  const long whole = std::lrint(seconds);
  _controls.text->SetText(fmt::format("{} <b>{}</b>", _textLocalization->CurrentText(), whole));
  if (whole == 1) Tweens::PunchScale(*_controls.panel, Vec2(0.08f), 0.5f, 4, 0.4f);
}

void AdHintsUIExtraView::Construct(Ref<IGameGenericService> gameService) {
  const int hints = gameService->GameplaySettings().HintsForDisableAd;
  _localization.emplace("UI", "hints", [this, hints](const std::string& text) {
    _hintsText->SetText(fmt::format("+{} {}", hints, text));
  });
}

}  // namespace Lexora
