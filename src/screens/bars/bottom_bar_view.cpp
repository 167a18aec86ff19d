/*
 * Builds the home screen's tab bar and keeps the selected tab in step with the shop view. A tap
 * goes from the view to SwitchToAsync in the model, which opens or closes the shop and then
 * announces the section; the view answers by restyling its tabs and raising or lowering the bar.
 * The shop can also close by itself, and the model watches for that to return to Home.
 */
#include "screens/bars/bottom_bar_view.h"

#include "kit/kit.h"
#include "monetisation/api/shop_view.h"
#include "screens/settings/settings_popup_view.h"

namespace Lexora {
namespace {

using namespace Kit;

// Behaviour is the component class that the tab gets, so the shop tab can have a badge rule of its
// own while the layout is shared.
template <class Behaviour>
Widget Tab(const std::string& name, const std::string& icon, const LocalizedString& text,
           Ref<BottomBarButton>* out) {
  // When selected, the icon grows from 84 to 104 and rises by 52, and the plate gains 4 on either
  // side, 4 below and 54 above.
  BottomBarButton::Controls parts{.selectedBackground = "TabSelected",
                                  .normalBackground = "TabNormal",
                                  .selectedIconSize = Vec2(104),
                                  .selectedIconOffsetY = 52,
                                  .selectedVisualOffsetMin = {-4, -4},
                                  .selectedVisualOffsetMax = {4, 54}};
  const Widget tab =
      Box({320, 116}, Widget().Stretch().Plate(parts.normalBackground).Blocking().Bind(&parts.visual),
          Icon(icon, 84).Bind(&parts.icon),
          Label(text, TextStyle::Button)
              .FontSize(38)
              .Size({280, 50})
              .At(Anchor::Bottom, {0, 36})
              .Hidden()
              .Bind(&parts.label),
          Badge(Fixed("!")).Scaled(0.8f).At(Anchor::Center, {78, 40}).Hidden().Bind(&parts.notification));
  // Fills the last handle in parts. It has to run before Add, which passes parts to the component,
  // whose constructor reads the visual and the icon.
  Pressable(tab, name, &parts.button);
  *out = tab.Add<Behaviour>(parts);
  return tab;
}

}  // namespace

Ref<BottomBarUIView> BuildBottomBar(Node& parent) {
  BottomBarUIView::TabBinding home{MainMenuSection::Home},
      shop{.Section = MainMenuSection::Shop, .BringToFront = true};
  // Building the row fills home.Button and shop.Button, so it must come before the two bindings
  // are copied into the view's vector below.
  const Widget dock = Row({.gap = Space::XS, .padding = {16, 12, 16, 22}},
                          Tab<BottomBarButton>("Home", "home", Ui("home"), &home.Button),
                          Tab<BottomBarMenuButton>("Shop", "shop", Ui("shop"), &shop.Button));
  return Screen(parent, Layer::Views,
                dock.Plate("Dock").Blocking().Pinned(Anchor::Bottom, {0, Metrics::BannerHeight + Space::XS}))
      .Add<BottomBarUIView>(std::vector{home, shop}, dock.Add<Canvas>(Layer::AboveBars + 1, false),
                            &BuildSettingsPopup);
}

void BottomBarUIViewModel::Construct(Ref<IUIService> uiService, Ref<IShopService> shopService) {
  _uiService = std::move(uiService);
  _shopService = std::move(shopService);
  // Covers a shop that is closed from within. Switching to Home closes the shop too, so Home may
  // be announced here and again by SwitchToAsync; SetSelected ignores the repeat.
  _shopWatch = _uiService->OnAfterCloseView().Subscribe([this](const Ref<IUIViewModel>& model) {
    if (model.As<ShopUIViewModel>() && _currentSection == MainMenuSection::Shop)
      Select(MainMenuSection::Home);
  });
}

Task<bool> BottomBarUIViewModel::SwitchToAsync(MainMenuSection section, CancellationToken token) {
  if (section != MainMenuSection::Home && section != MainMenuSection::Shop)
    throw std::out_of_range("section");
  const bool toShop = section == MainMenuSection::Shop;
  // Shop counts as showing only while its model is open, so a tap on the selected shop tab can
  // open it again. On the first call there is no current section and Home passes through.
  if (section == _currentSection && (!toShop || _uiService->TryGetModel<ShopUIViewModel>())) co_return false;
  if (toShop) {
    // The shop keeps this callback, so the handle to the model is tested when the button is
    // pressed, not when the shop opens.
    const auto openSettings = [self = Ref(this)] {
      if (self) self->OpenSettingsPopup();
    };
    _shopService->ShowShop(ShopPlacementText(ShopPlacement::Menu, NameOf(ShopPlacement::Shop)),
                           {.hasBottomOffset = true, .onSettingsPressed = openSettings});
  } else {
    // Waits for the shop to close before Home is selected, so the bar keeps its raised sorting
    // until then.
    co_await _uiService->TryCloseViewAsync<ShopUIViewModel>(token);
  }
  Select(section);
  co_return true;
}

void BottomBarUIViewModel::Select(MainMenuSection section) {
  // The very first selection has no previous section, which makes animate false: the bar opens
  // with Home already in its final pose. Later selections animate.
  const bool animate = std::exchange(_currentSection, section).has_value();
  _sectionChanged.OnNext(section, animate);
}

void BottomBarUIViewModel::OpenSettingsPopup() {
  // The template arrives through SetSettingsView when the bar's view opens; before that a request
  // does nothing.
  if (!_settingsUIView) return;
  _uiService->OpenViewAsync(_settingsUIView, std::make_shared<SettingsPopupUIViewModel>(SettingsType::Menu))
      .Forget();
}

BottomBarUIView::BottomBarUIView(std::vector<TabBinding> buttons, Ref<Canvas> frontCanvas,
                                 ViewTemplate settingsUIView)
    : _buttons(std::move(buttons)),
      _frontCanvas(std::move(frontCanvas)),
      _settingsUIView(std::move(settingsUIView)) {
  // Drops bindings without a button here, so the loops below can use tab.Button unchecked.
  std::erase_if(_buttons, [](const TabBinding& tab) { return !tab.Button; });
}

Task<> BottomBarUIView::OnOpenAsync(CancellationToken token) {
  BottomBarUIViewModel& model = DerivedModel();
  model.SetSettingsView(_settingsUIView);
  // Must precede the SwitchToAsync call at the end, which announces Home; a later subscriber would
  // miss it and no tab would look selected.
  _disposables += model.OnSectionChanged().Subscribe(
      [this](MainMenuSection section, bool animate) { ApplySelection(section, animate); });
  for (const TabBinding& tab : _buttons) {
    tab.Button->UpdateNotification();
    // Copies the section into the handler, since the loop variable is gone by the time of a tap.
    _disposables += tab.Button->Button().OnClick().Subscribe(
        [this, section = tab.Section] { OnSectionPressed(section); });
  }
  co_await model.SwitchToAsync(MainMenuSection::Home, token);
}

void BottomBarUIView::ApplySelection(MainMenuSection section, bool animate) {
  bool toFront = false;
  for (const TabBinding& tab : _buttons) {
    tab.Button->SetSelected(tab.Section == section, animate);
    toFront |= tab.Section == section && tab.BringToFront;
  }
  // Home has no BringToFront, so selecting it puts the bar back in its normal order; Shop lifts it
  // above the view it opened.
  _frontCanvas->SetOverrideSorting(toFront);
}

}  // namespace Lexora
