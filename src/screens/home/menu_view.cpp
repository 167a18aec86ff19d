/*
 * Opens the home screen's views and coordinates them with a pending offer. The menu view passes
 * its builders to OpenHome, which requests the start page, the bars and, where configured, the
 * live-ops strip before it turns to the offer. One completion signal, offerShown, is shared by the
 * start page and the strip and is set when the offer task ends.
 */
#include "screens/api/menu_view.h"

#include "engine/async/waits.h"
#include "kit/kit.h"
#include "liveops/api/i_live_ops_service.h"
#include "liveops/api/live_ops_container_view_model.h"
#include "liveops/api/live_ops_settings.h"
#include "monetisation/api/i_offer_service.h"
#include "monetisation/api/offer_keys.h"
#include "screens/bars/bottom_bar_view.h"
#include "screens/bars/common_hud_view.h"
#include "screens/home/start_menu_view.h"

namespace Lexora {

Ref<MenuUIView> BuildMenu(Node& parent) {
  // The builders are matched by position, so they must stay in the order HomeTemplates expects.
  return Kit::Screen(parent, Kit::Layer::Views)
      .Add<MenuUIView>(HomeTemplates{&BuildTopBar, &BuildBottomBar, &BuildStartMenu});
}

Task<> MenuUIView::OnOpenAsync(CancellationToken token) {
  // Not awaited, so a pending offer does not hold up the menu's own opening.
  DerivedModel().OpenHome(_templates, token).Forget();
  return {};
}

void MenuUIViewModel::Construct(Ref<IUIService> uiService, Ref<IOfferService> offerService,
                                Ref<IProgressService> progressService,
                                std::optional<Ref<LiveOps::ILiveOpsService>> liveOpsService) {
  _uiService = std::move(uiService);
  _offerService = std::move(offerService);
  _progressService = std::move(progressService);
  if (liveOpsService) _liveOpsService = *liveOpsService;
}

Task<> MenuUIViewModel::OpenHome(HomeTemplates templates, CancellationToken token) {
  const CompletionSource<> offerShown;
  _uiService->OpenViewAsync(templates.startView, std::make_shared<StartMenuUIViewModel>(offerShown), token)
      .Forget();
  _uiService
      ->OpenViewAsync(templates.commonHudUIView,
                      std::make_shared<CommonHudUIViewModel>(SettingsType::Menu, false), token)
      .Forget();
  _uiService->OpenViewAsync(templates.bottomBarUIView, std::make_shared<BottomBarUIViewModel>(), token)
      .Forget();
  // The strip's pass waits for the offer too, and for the start page's end at the latest.
  if (_liveOpsService && _liveOpsService->Settings().ContainerTemplate) {
    _uiService
        ->OpenViewAsync(_liveOpsService->Settings().ContainerTemplate,
                        std::make_shared<LiveOps::LiveOpsContainerViewModel>(offerShown.GetTask()), token)
        .Forget();
  }
  // The level's reward waits for the signal, so it is given even when the offer fails.
  const Task<> offer = ShowPendingOffer(token);
  // It only tries to set the signal, because the start page also sets it on closing and may have
  // been first.
  offer.WhenDone([offerShown] { offerShown.TrySetResult(); });
  return offer;
}

Task<> MenuUIViewModel::ShowPendingOffer(CancellationToken token) {
  // Without a pending offer the task ends here, so the signal comes without a frame's delay.
  if (!GetPendingOffer(*_progressService)) co_return;
  co_await NextFrame(token);
  co_await _offerService->ShowOffer(NameOf(Placement::LevelComplete));
}

}  // namespace Lexora
