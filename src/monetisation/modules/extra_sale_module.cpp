/*
 * Turns the extra sale settings into pages under a parent node, and tracks the largest coin pack
 * bought so that the flexible pack list can follow it. Initialize resolves the services and loads
 * the stored number, later purchases raise it, and CreateExtraSale reads it. Packs and bundles
 * both get their node from CreatePage and then fill it with shop data. Initialize must run before
 * pages are made, since they need the shop service and the container.
 */
#include "monetisation/modules/extra_sale_module.h"

#include "monetisation/api/i_iap_service.h"
#include "monetisation/api/i_shop_service.h"
#include "monetisation/api/offer_keys.h"
#include "monetisation/modules/extra_sale_pages.h"
#include "utility/text/string_extensions.h"

namespace Lexora {

void ExtraSaleModule::Initialize(Container& container) {
  _diContainer = container;
  _progressService = container.Resolve<IProgressService>();
  _shopService = container.Resolve<IShopService>();
  // A negative number would turn huge when CreateExtraSale converts it to size_t, and would pick
  // the last list instead of the first.
  _coinsIndex = std::max(0, GetTopCoinsPurchased(*_progressService));
  _purchases = container.Resolve<IIapService>()->OnPurchaseSuccess().Subscribe(
      [this](const std::string& key) { OnPurchase(key); });
}

void ExtraSaleModule::OnPurchase(const std::string& key) {
  constexpr std::string_view Prefix = "coins";
  // "coins3" gives 3. A key without the prefix, or without a readable number after it, gives 0 and
  // is dropped by the next check.
  const int number = key.starts_with(Prefix) ? TryParseInt(key.substr(Prefix.size())).value_or(0) : 0;
  // The number only rises: after "coins4", buying "coins2" changes nothing.
  if (number <= _coinsIndex) return;
  _coinsIndex = number;
  SetTopCoinsPurchased(*_progressService, number);
}

void ExtraSaleModule::CreateExtraSales(Node& parent) const {
  for (const std::string& entry : _settings->SaleList) CreateExtraSale(entry, parent);
}

void ExtraSaleModule::CreateExtraSale(const std::string& entry, Node& parent) const {
  if (entry == PacksPage) {
    CreatePacks(_settings->Packs, parent);
  } else if (entry == "packs_flex") {
    // A player beyond the last list gets that one.
    const auto& lists = _settings->FlexPacks;
    // With three lists, 0 picks the first and 5 is cut to 2, the last. The empty check keeps
    // size() - 1 from wrapping round.
    if (!lists.empty()) CreatePacks(lists[std::min<size_t>(_coinsIndex, lists.size() - 1)], parent);
  } else if (entry == "bundle_flex") {
    const auto id = _settings->Bundles.find(GetRarity(*_progressService));
    if (id != _settings->Bundles.end()) CreateBundle(id->second, parent);
  } else if (entry.starts_with("bundle")) {
    // "bundle_flex" has this prefix too, so it must be tested before this branch.
    CreateBundle(entry, parent);
  }
}

void ExtraSaleModule::CreatePacks(const ExtraSaleSettings::Keys& keys, Node& parent) const {
  const ShopSettings& shop = _shopService->ShopSettings();
  std::vector<const ProductData*> products;
  // An unknown key adds a null instead of being skipped, so later products stay in line with their
  // labels.
  for (const std::string& key : keys) products.push_back(shop.FindProduct(key));
  std::vector<Sprite> labels;
  for (const InfoType label : _settings->Labels) labels.push_back(shop.InfoIcon(label));
  if (const Ref<Node> page = CreatePage(PacksPage, parent))
    page->Get<PacksElement>()->Initialize(products, labels);
}

void ExtraSaleModule::CreateBundle(const std::string& id, Node& parent) const {
  const ShopOfferData* bundle = _shopService->ShopSettings().FindBundle(id);
  if (const Ref<Node> page = bundle ? CreatePage(id, parent) : nullptr) {
    page->Get<BaseShopElement>()->Initialize(*bundle);
  }
}

Ref<Node> ExtraSaleModule::CreatePage(const std::string& visual, Node& parent) const {
  const auto build = _settings->Visuals.find(visual);
  if (build == _settings->Visuals.end()) return {};
  const Ref<Node> page = build->second(parent);
  // Injection comes before the callers fetch the page's element and initialize it.
  page->InjectTree(*_diContainer);
  return page;
}

}  // namespace Lexora
