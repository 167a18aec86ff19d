#include "screens/api/menu_view.h"

#include "engine/async/waits.h"
#include "kit/kit.h"
#include "monetisation/api/i_offer_service.h"
#include "monetisation/api/offer_keys.h"
#include "screens/bars/bottom_bar_view.h"
#include "screens/bars/common_hud_view.h"
#include "screens/home/start_menu_view.h"

namespace Lexora {

Ref<MenuUIView> BuildMenu(Node& parent) {
  return Kit::Screen(parent, Kit::Layer::Views)
      .Add<MenuUIView>(HomeTemplates{&BuildTopBar, &BuildBottomBar, &BuildStartMenu});
}

Task<> MenuUIView::OnOpenAsync(CancellationToken token) {
  DerivedModel().OpenHome(_templates, token).Forget();
  return {};
}

void MenuUIViewModel::Construct(Ref<IUIService> uiService, Ref<IOfferService> offerService,
                                Ref<IProgressService> progressService) {
  _uiService = std::move(uiService);
  _offerService = std::move(offerService);
  _progressService = std::move(progressService);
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
  // The level's reward waits for the signal, so it is given even when the offer fails.
  const Task<> offer = ShowPendingOffer(token);
  offer.WhenDone([offerShown] { offerShown.TrySetResult(); });
  return offer;
}

Task<> MenuUIViewModel::ShowPendingOffer(CancellationToken token) {
  if (!GetPendingOffer(*_progressService)) co_return;
  co_await NextFrame(token);
  co_await _offerService->ShowOffer(NameOf(Placement::LevelComplete));
}

}  // namespace Lexora
