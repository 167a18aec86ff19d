/*
 * Sells the catalogue's offers through the store module and grants what was paid for. A request
 * goes out through Buy, and the answer returns through the signals wired in ListenToStore. Grant
 * then marks the player as a payer, passes the items to their handlers and counts the purchase,
 * before the service's own signals tell views and modules. _placement remembers where the current
 * purchase began until the answer arrives. Construct creates the store module, so it must precede
 * OnInitializeAsync.
 */
#include "monetisation/purchases/iap_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/progress/monetisation_keys.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/purchases/iap_views.h"

namespace Corvane {

void IapService::Construct(Ref<Container> container, Ref<IProgressService> progressService,
                           Ref<IAdsService> adsService, Ref<IUIService> uiService, Ref<Sdk::IStore> store) {
  _diContainer = std::move(container);
  _progressService = std::move(progressService);
  _adsService = std::move(adsService);
  _uiService = std::move(uiService);
  _purchasingModule = std::make_shared<StorePurchasingModule>(std::move(store));
}

Task<> IapService::OnInitializeAsync(CancellationToken) {
  // Comes first, so that a bad catalogue throws before anything is subscribed or the store is
  // started.
  CheckStoreIds();
  ListenToStore();
  _purchasingModule->Init(Settings().Products);
  for (const auto& handler : _setup.handlers) {
    // Precedes registration, so that Dispatch cannot reach a handler that still lacks its
    // services.
    handler->Initialize(*_diContainer);
    RegisterHandler(handler);
  }
  _modules.push_back(std::make_unique<IapAnalyticsModule>(*_diContainer));
  _modules.push_back(std::make_unique<IapExtraModule>(*this, _adsService));
  _iapShowProgress = GetIapShowProgress(*_progressService);
  return {};
}

void IapService::CheckStoreIds() const {
  for (const IapOffer& offer : Settings().Products) {
    // The store reports an order by its id alone, so each id must lead back to one offer. If two
    // share an id, the lookup returns the first, and the second fails this comparison of
    // addresses.
    if (offer.GetStoreID().empty() || GetOfferInfoByStoreId(offer.GetStoreID()) != &offer)
      throw std::invalid_argument("The offer " + offer.Key + " needs a store id of its own");
  }
}

void IapService::ListenToStore() {
  const IPurchasingModule& store = *_purchasingModule;
  _disposables += store.OnPurchaseSuccess().Subscribe([this](const Sdk::StoreProduct& product) {
    Log::Info("IAP OnProductPurchaseSuccess {}", product.id);
    const IapOffer* offer = Grant(product.id);
    if (!offer) return;
    // Raised before the plain signal, so purchases are reported to analytics before popups start
    // to close. By now the payer flag and the purchase count are up to date, though a handler that
    // waits may still be at work.
    _onPurchaseSuccessDetailed.OnNext(product, offer->Key, _placement);
    _onPurchaseSuccess.OnNext(offer->Key);
  });
  _disposables += store.OnProductPurchaseFailed().Subscribe([this](const PurchaseFailArgs& failure) {
    Log::Error("IAP OnProductPurchaseFailed {} {}", failure.IapId, NameOf(failure.Reason));
    _onPurchaseFailed.OnNext(failure);
  });
  _disposables += store.OnPurchaseRestored().Subscribe([this](const std::string& storeId) {
    Log::Info("IAP OnPurchaseRestored {}", storeId);
    if (Grant(storeId)) _onPurchaseRestored.OnNext(storeId);
  });
  _disposables += store.IsInitialized().Subscribe([this](bool initialized) {
    // Either source is enough: the saved flag, or purchases that the store itself knows of. Only
    // the copy in memory is set here.
    if (initialized) _isPayer = GetIsPayer(*_progressService) || _purchasingModule->HasAnyPurchases();
  });
  _disposables +=
      store.OnPurchaseInProgress().Subscribe([this](const std::string& id) { ShowLoading(!id.empty()); });
}

void IapService::SetIsPayer(bool value) {
  _isPayer = value;
  // The qualified name is needed: a plain SetIsPayer would find this method and hide the helper.
  ProgressServiceExtensions::SetIsPayer(*_progressService, value);
}

void IapService::RegisterHandler(std::shared_ptr<IIapHandler> handler) {
  // Keeps one handler for each product type. A later one takes the place of the earlier, so the
  // order of registration decides which is used.
  const auto previous = std::ranges::find(_handlers, handler->GetProductType(), &IIapHandler::GetProductType);
  (previous == _handlers.end() ? _handlers.emplace_back() : *previous) = std::move(handler);
}

const IapOffer* IapService::FindOrReport(const std::string& key) const {
  const IapOffer* offer = GetOfferInfoById(key);
  if (!offer) Log::Error("can't find offer with key [{}]!", key);
  return offer;
}

void IapService::BuyProduct(const std::string& key, PurchasePlacement placement) {
  if (const IapOffer* offer = FindOrReport(key)) Buy(*offer, std::move(placement));
}

// A request that the store module will refuse must leave the running purchase's placement alone.
void IapService::Buy(const IapOffer& offer, PurchasePlacement placement) {
  if (_purchasingModule->IsReady().Value()) _placement = std::move(placement);
  _purchasingModule->BuyProduct(offer);
}

void IapService::RestoreProducts() {
  // Restored items carry no placement. As in Buy, a request made while the store is not ready
  // leaves the running purchase's placement in place.
  if (_purchasingModule->IsReady().Value()) _placement.reset();
  _purchasingModule->RestorePurchases();
}

const IapOffer* IapService::Grant(const std::string& storeId) {
  const IapOffer* offer = GetOfferInfoByStoreId(storeId);
  if (!offer) return nullptr;
  SetIsPayer(true);
  // Not awaited, so the caller goes on at the handler's first wait. Dispatch takes its arguments
  // by value and is therefore unaffected when the next purchase changes _placement.
  Dispatch(offer->Products, _placement).Forget();
  AddPurchase(*_progressService);
  return offer;
}

Task<> IapService::Dispatch(IapProducts products, PurchasePlacement placement) {
  for (const auto& item : products) {
    const IIapProduct& product = *item;
    const auto found =
        std::ranges::find(_handlers, std::type_index(typeid(product)), &IIapHandler::GetProductType);
    if (found == _handlers.end()) continue;
    // A copy of the pointer, not a reference into _handlers: it keeps the handler alive across the
    // wait even if RegisterHandler replaces it meanwhile.
    const std::shared_ptr<IIapHandler> handler = *found;
    try {
      if (!handler->CanHandle(product)) continue;
      co_await handler->Handle(product, placement);
      _onIapHandle.OnNext(handler);
    } catch (const std::exception& error) {
      // The other items are paid for too.
      Log::Error("IAP Cannot grant {}: {}", product.ProductId(), error.what());
    }
  }
}

void IapService::ShowLoading(bool shown) {
  // A store that never answers must not block the game for good. A late order is still granted.
  constexpr float LongestWaitSeconds = 30;
  // The old timer is let go before a new one is set; one begun 25 seconds ago would otherwise
  // close this screen after 5.
  _loadingTimeout = {};
  if (shown) {
    _loadingTimeout = TaskUtility::Delay(LongestWaitSeconds, [this] { ShowLoading(false); });
    _uiService->OpenViewAsync(_setup.loadingView, std::make_shared<IapLoadingViewModel>()).Forget();
  } else {
    _uiService->TryCloseViewAsync<IapLoadingViewModel>().Forget();
  }
}

std::optional<Sdk::StoreProduct> IapService::GetProductInfo(const std::string& key) const {
  const IapOffer* offer = FindOrReport(key);
  // An unknown key is logged and gives no value, the same result as an offer without store
  // details.
  return offer ? GetProductInfoByStoreId(offer->GetStoreID()) : std::nullopt;
}

std::optional<Sdk::StoreProduct> IapService::GetProductInfoByStoreId(const std::string& storeId) const {
  return _purchasingModule->GetProductDetail(storeId);
}

const IapOffer* IapService::GetOfferInfoByStoreId(const std::string& storeId) const {
  const std::vector<IapOffer>& offers = Settings().Products;
  const auto found = std::ranges::find(offers, storeId, &IapOffer::GetStoreID);
  return found == offers.end() ? nullptr : &*found;
}

// The callback runs at once if no popup is due, and otherwise just before the popup closes, so the
// caller can continue from it in both cases.
void IapService::ShowOnLevel(int level, std::function<void()> callback) {
  // Calling an empty std::function would throw.
  if (!callback) callback = [] {};
  if (GetAdsDisabled(*_progressService) || !_setup.showSettings->ShouldShowIapOffer(level) ||
      std::ranges::count(_iapShowProgress, level) > 0 || _uiService->TryGetModel<NoAdsPopupViewModel>()) {
    return callback();
  }
  // Saved before the popup opens, so a level that has shown it once does not show it again, even
  // if the game quits while it is open.
  _iapShowProgress.push_back(level);
  SetIapShowProgress(*_progressService, _iapShowProgress);

  const std::map<std::string, std::string> placement{{"Level", fmt::format("Level_{}", level)}};
  // Subscribed ahead of the opening so that the close cannot be missed. Take(1) keeps later
  // closings of such a popup from running this callback again.
  _disposables +=
      _uiService->OnBeforeCloseView()
          .Where([](const Ref<IUIViewModel>& model) { return bool(model.As<NoAdsPopupViewModel>()); })
          .Take(1)
          .Subscribe(std::move(callback));
  _uiService
      ->OpenViewAsync(_setup.noAdsPopupView, std::make_shared<NoAdsPopupViewModel>(ToJsonText(placement, 2)))
      .Forget();
}

}  // namespace Corvane
