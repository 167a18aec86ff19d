/*
 * Builds the popup that sells hints or lenses for coins, with an extra sale beneath it, and
 * connects it on opening. The builder collects the controls and hands them to the view with the
 * resource type. The view then reads amounts and prices from the model's settings and passes
 * button presses and added resources back to the model.
 */
#include "monetisation/api/resources_view.h"

#include "kit/kit.h"
#include "kit/widgets/resources_bar.h"
#include "monetisation/modules/extra_sale_module.h"
#include "monetisation/modules/extra_sale_sub_view.h"
#include "monetisation/offers/showcase.h"
#include "monetisation/shop/product_elements.h"
#include "monetisation/shop/shop_templates.h"
#include "player_data/api/project_resources_settings.h"

namespace Lexora {

Ref<ResourcesUIView> BuildResourcesPopup(Node& parent, ResourceType resourceType) {
  using namespace Kit;
  // The title ribbon stands out above the card.
  constexpr float RibbonRoom = 70;
  // The word forms the text keys and the art path, as in "more_hints_title" and "shop/hints". Any
  // type other than Hints is shown as lenses.
  const std::string goods = resourceType == ResourceType::Hints ? "hints" : "lenses";
  // Filled through pointers while the card and the extra sale are built, so it must be passed to
  // Add after both.
  ResourcesUIView::Controls c;
  const Widget card = Card(
      {.title = Ui("more_" + goods + "_title"), .close = &c.closeButton},
      Column({.gap = Space::M}, Showcase::Stage(Sprite::Art("shop/" + goods), 290).Plate("ResourcesStage"),
             Label(Ui("more_" + goods + "_text"), TextStyle::Body)
                 .FontSize(40)
                 .MaxSize({Metrics::PopupContentWidth, 110}),
             BuildChoiceShopElement(&c.shopElement)));
  // The top and bottom insets keep the column clear of the top bar, the ribbon and the banner.
  return Screen(parent, Layer::Popup, Dim(),
                Column({.gap = Space::XS}, card, BuildExtraSale(&c.extraSaleSubView))
                    .Stretch({0, Metrics::TopBarHeight + RibbonRoom, 0, Metrics::BannerHeight}))
      .Add<ResourcesUIView>(resourceType, c);
}

void ResourcesUIViewModel::Construct(Ref<IUIService> uiService,
                                     std::shared_ptr<Lexora::ProjectResourcesSettings> resourcesSettings,
                                     Ref<IGenericService> genericService, Ref<IHapticService> hapticService) {
  // Has to run first: the service pointer is moved into the base, and the bar below is raised
  // through _uiService.
  PopupViewModel::Construct(std::move(uiService), std::move(hapticService));
  _resourcesSettings = std::move(resourcesSettings);
  _extraSaleModule = genericService->GetServiceModule<Lexora::ExtraSaleModule>();
  _raisedBar = ResourcesBar::Raise(*_uiService);
}

Task<> ResourcesUIView::OnOpenAsync(CancellationToken) {
  ResourcesUIViewModel& model = DerivedModel();
  _disposables += _controls.closeButton->OnClick().Subscribe([&model] { model.OnClosePressed(); });

  const ProjectResourcesSettings& economy = model.ProjectResourcesSettings();
  // Must make the same choice as the builder, or the art and text would not match the goods sold.
  const bool hints = _resourceType == ResourceType::Hints;
  // The price covers the whole pack and is not multiplied here: a count of 3 and a price of 100
  // sell three hints for 100 coins.
  _controls.shopElement->Initialize(
      ProductData{.Type = ProductType::Soft,
                  .Reward = {_resourceType, hints ? economy.PopupHintsCount : economy.PopupLensCount},
                  .Price = {ResourceType::Coins, hints ? economy.CoinsForHint : economy.CoinsForLens}});
  _disposables += _controls.shopElement->OnResourceAdded().Subscribe(
      [&model](ResourceType resource) { model.OnResourceAdded(resource); });
  // What Initialize returns is kept with the view's other subscriptions, so it is released along
  // with them.
  _disposables += _controls.extraSaleSubView->Initialize(model.ExtraSaleModule());
  return {};
}

}  // namespace Lexora
