/*
 * Builds a bare menu screen that, once opened, requests the start menu, top bar and bottom bar as
 * separate views. None of these openings is awaited, so OnOpenAsync can return before they are
 * finished.
 */
#include "ui/screens/home/menu_view.h"

#include "ui/kit/kit.h"
#include "ui/screens/bars/bottom_bar_view.h"
#include "ui/screens/bars/common_hud_view.h"
#include "ui/screens/home/start_menu_view.h"

namespace Lexora {

Ref<MenuUIView> BuildMenu(Node& parent) {
  return Kit::Screen(parent, Kit::Layer::Views)
      .Add<MenuUIView>(HomeTemplates{&BuildTopBar, &BuildBottomBar, &BuildStartMenu});
}

Task<> MenuUIView::OnOpenAsync(CancellationToken token) {
  DerivedModel().OpenHome(_templates, token).Forget();
  return {};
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
  // The start menu's model is given this source, which is completed only after all three openings
  // have been requested.
  offerShown.TrySetResult();
  return {};
}

}  // namespace Lexora
