/*
 * Installs the purchase service and then the shop service. A table of product kinds supplies both
 * the type names accepted when the catalogue is parsed and the handlers passed to the purchase
 * service. The catalogue and the show settings are handed out as shared pointers, so the remote
 * readers and the purchase service work on the same objects.
 */
#include "app/installers.h"
#include "events/word_pass/battle_pass_handler.h"
#include "liveops/piggy_bank/piggy_bank_product.h"
#include "monetisation/api/shop_view.h"
#include "monetisation/offers/restock_product.h"
#include "monetisation/purchases/iap_service.h"
#include "monetisation/purchases/iap_settings_serializable.h"
#include "monetisation/purchases/iap_views.h"
#include "monetisation/shop/resource_products.h"
#include "monetisation/shop/shop_service.h"
#include "sdk/local/account/local_store.h"

namespace Lexora {
namespace {

// Everything that can be bought: its name in documents, and the handler that grants it.
struct ProductKinds {
  AllowedTypesBinder types;
  std::vector<std::shared_ptr<IIapHandler>> handlers;

  ProductKinds() {
    // These strings must match the type names written in the documents. A product class can be
    // renamed freely, but changing its string makes documents with the old name stop matching.
    Add<DisableAdsProduct, NoAdsIapHandler>("DisableAdsProduct");
    Add<AddResourceProduct, AddResourceHandler>("AddResourceProduct");
    Add<RestockProduct, RestockHandler>("RestockProduct");
    Add<LiveOps::BattlePassProduct, LiveOps::BattlePassHandler>("BattlePassProduct");
    Add<LiveOps::PiggyBankProduct, LiveOps::PiggyBankIapHandler>("PiggyBankProduct");
  }

  // The constraint ties a handler to its product: a pair whose handler does not derive from
  // BaseIapHandler of that product fails to compile. Registering both in one call keeps a product
  // from being readable without having a handler.
  template <class Product, std::derived_from<BaseIapHandler<Product>> Handler>
  void Add(std::string name) {
    types.Allow<Product>(std::move(name));
    handlers.push_back(std::make_shared<Handler>());
  }
};

void InstallPurchases(Composition& app) {
  const ProductKinds kinds;
  const auto catalogue = std::make_shared<IapProductsSettings>();
  // The parsed value is assigned into the existing object, not to a new pointer, so the binding,
  // the remote reader and the service below refer to the catalogue that was read here.
  Assets::ReadDocument("settings/iap_products.json",
                       [&](const Json& json) { *catalogue = IapProductsSettings::Read(json, kinds.types); });
  app.container.Bind<IapProductsSettings>(catalogue);
  const auto showSettings = app.Settings<IapShowSettings>("iap_show");

  auto& remote = app.List<IRemoteSerializable>();
  // Takes the same type table as the local document, so remote products go by the same names.
  remote.push_back(std::make_shared<IapSettingsSerializable>(catalogue, kinds.types));
  remote.push_back(std::make_shared<IapShowSettingsSerializable>(showSettings));

  app.StandIn<Sdk::IStore>(
      std::make_shared<Sdk::LocalStore>(*app.Settings<Sdk::LocalStoreSettings>("local_store")));
  app.services.Add<IIapService>(ServiceSlot::Purchases,
                                std::make_shared<IapService>(IapService::Setup{
                                    .settings = *app.Settings<IapServiceSettings>("iap"),
                                    .catalogue = catalogue,
                                    .showSettings = showSettings,
                                    .noAdsPopupView = &BuildNoAdsPopup,
                                    .loadingView = &BuildIapLoadingView,
                                    .handlers = kinds.handlers,
                                }));
}

}  // namespace

void InstallShop(Composition& app) {
  InstallPurchases(app);
  app.services.Add<IShopService>(
      ServiceSlot::Shop, std::make_shared<ShopService>(app.Settings<ShopSettings>("shop"), &BuildShop));
}

}  // namespace Lexora
