#include "monetisation/api/shop_view.h"

#include "engine/ui/graphic.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "kit/widgets/resources_bar.h"
#include "kit/widgets/shared_text_size.h"
#include "monetisation/shop/shop_section.h"
#include "monetisation/shop/shop_templates.h"

namespace Lexora {
namespace {

using namespace Kit;

// The counter's height. The banner lies on it, and in the menu so do the tabs.
constexpr float MinBottomOffset = Metrics::BannerHeight;
constexpr float MaxBottomOffset = 330;
// The awning's picture is one stripe of this size.
constexpr float AwningHeight = 105;

Widget Awning() {
  return Widget("Awning")
      .Size({CanvasSize.x, AwningHeight})
      .With<Image>(Sprite::Art("shop/awning"), Image::Mode::Tiled)
      .Tint("ShopFurniture")
      .SpanningWidth();
}

Widget Counter() {
  return Widget("Counter")
      .Size(Sprite::Art("shop/counter").NativeSize())
      .With<Image>(Sprite(), Image::Mode::Tiled)
      .Plate("ShopCounter")
      .SpanningWidth();
}

}  // namespace

Ref<ShopUIView> BuildShop(Node& parent) {
  constexpr Vec2 CornerButton{-98, -104};
  constexpr float CounterShadow = 20;
  ShopUIView::Controls c;
  const Widget sections =
      Column({.gap = Space::L, .padding = {.top = AwningHeight + Space::S, .bottom = Space::L}})
          .With<SharedTextSize>(FreeLabelTag);
  const Widget header =
      Box({CanvasSize.x, Metrics::TopBarHeight},
          // Narrower than the room between the coin counter and the gear, so that a long word, which
          // shrinks to fit, still stands clear of them.
          Label(Ui("shop"), TextStyle::Button).FontSize(60).Size({224, 96}).At(Anchor::Top, {0, -100}),
          CloseButton(&c.closeButton).At(Anchor::TopRight, CornerButton),
          IconButton("Settings", "gear", ButtonStyle::Secondary, &c.settingsButton)
              .At(Anchor::TopRight, CornerButton));
  const Widget counter = Box({}, Counter().Pinned(Anchor::Top, {0, CounterShadow}));
  // The backdrop hides the screen below, whose idle loops would otherwise have every frame repaint the
  // shop over them.
  return Screen(parent, Layer::AboveBars, Backdrop().With<Cover>(),
                Scroll(sections.Width(CanvasSize.x).Bind(&c.content)).Bind(&c.window),
                Awning().Pinned(Anchor::Top, {0, 1 - Metrics::TopBarHeight}),
                header.Plate("ShopHeader").SpanningWidth().Pinned(Anchor::Top),
                counter.At(Anchor::Bottom).Bind(&c.counter))
      .Add<ShopUIView>(c);
}

void ShopUIViewModel::Construct(Ref<Container> diContainer, Ref<IUIService> uiService,
                                Ref<IShopService> shopService) {
  _diContainer = std::move(diContainer);
  _uiService = std::move(uiService);
  _shopService = std::move(shopService);
  _raisedBar = ResourcesBar::Raise(*_uiService);
}

void ShopUIViewModel::OnClosePressed() {
  _onClose.OnNext();
  _onClose.Dispose();
  _uiService->CloseViewAsync(this).Forget();
}

void ShopUIViewModel::OnSettingsPressed() const {
  if (_options.onSettingsPressed) _options.onSettingsPressed();
}

Task<> ShopUIView::OnOpenAsync(CancellationToken) {
  ShopUIViewModel& model = DerivedModel();
  const ShopOptions& options = model.Options();
  // As a menu tab it lies under the popups; with a close button it may be opened from one.
  if (options.hasCloseButton) GetNode().Get<Canvas>()->SetSortingOrder(Layer::Popup);
  _controls.closeButton->GetNode().SetActive(options.hasCloseButton);
  _controls.settingsButton->GetNode().SetActive(!options.hasCloseButton);
  _disposables += _controls.closeButton->OnClick().Subscribe([&model] { model.OnClosePressed(); });
  _disposables += _controls.settingsButton->OnClick().Subscribe([&model] { model.OnSettingsPressed(); });

  const float bottom = options.hasBottomOffset ? MaxBottomOffset : MinBottomOffset;
  _controls.window->Stretch({.top = Metrics::TopBarHeight, .bottom = bottom});
  _controls.counter->SetAnchoredPosition({0, bottom});
  for (const SectionData& section : model.ShopSettings().Sections)
    BuildShopSection(*_controls.content, section.SectionTemplate)->Initialize(model.DiContainer(), section);
  return {};
}

}  // namespace Lexora
