/*
 * Drives the store from connection to confirmed delivery. Init starts a chain in which fetched
 * products lead to fetched purchases, and that last answer marks the module initialised. New
 * orders and restored ones meet in ProcessOrder, which grants each order once per run. Two
 * properties, the purchase in flight and the running restore, decide together with initialisation
 * whether a new request is accepted.
 */
#include "monetisation/purchases/store_purchasing_module.h"

#include <algorithm>

#include "engine/assets/string_tables.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "utility/platform/mobile_toast.h"
#include "utility/text/conversions.h"

namespace Corvane {
namespace {

constexpr auto Environment = "production";

// The platform prefix keeps equal transaction ids from different stores apart: id 42 gives
// "Apple-42" or "Google-42".
std::string OrderKey(const Sdk::Order& order) {
  const char* store = order.platform == Sdk::OrderPlatform::Ios       ? "Apple"
                      : order.platform == Sdk::OrderPlatform::Android ? "Google"
                                                                      : "Unknown";
  return fmt::format("{}-{}", store, order.transactionId);
}

}  // namespace

void StorePurchasingModule::Init(const std::vector<IapOffer>& offers) {
  if (_isInitialized.Value()) return;
  std::vector<Sdk::ProductDefinition> definitions;
  for (const IapOffer& offer : offers) {
    // Filled before connecting, because ProcessOrder checks arriving orders against this set.
    _knownStoreIds.insert(offer.GetStoreID());
    definitions.push_back({offer.GetStoreID(), offer.ProductType});
  }

  // Readiness is recomputed whenever one of its three inputs changes. While "coins_1" is in flight
  // it is false, and clearing the id makes it true again if no restore is running.
  const auto updateReadiness = [this] {
    _isReady.SetValue(_isInitialized.Value() && _purchaseInProgress.Value().empty() &&
                      !_restoreInProgress.Value());
  };
  _disposables += _isInitialized.Subscribe(updateReadiness);
  _disposables += _purchaseInProgress.Subscribe(updateReadiness);
  _disposables += _restoreInProgress.Subscribe(updateReadiness);
  ConnectAsync(std::move(definitions)).Forget();
}

Task<> StorePurchasingModule::ConnectAsync(std::vector<Sdk::ProductDefinition> definitions) {
  using enum InitializationFailureReason;
  try {
    co_await _store->InitializeAsync(Environment);
    // Subscribed before connecting, so that an order handed over during the connection already has
    // a listener.
    _disposables += _store->OnPurchasePending().Subscribe(
        [this](const Sdk::Order& order) { ProcessOrder(order, false); });
    WatchFailure(_store->OnStoreDisconnected(), StoreDisconnect, "OnStoreDisconnected");
    WatchFailure(_store->OnProductsFetchFailed(), ProductsFetchFailed, "OnProductsFetchFailed");
    WatchFailure(_store->OnPurchasesFetchFailed(), PurchasesFetchFailed, "OnPurchasesFetchFailed");

    co_await _store->ConnectAsync();
    // Purchases are requested after the products have arrived, and their answer is what sets
    // _isInitialized.
    _disposables += _store->OnProductsFetched().Subscribe([this] { _store->FetchPurchases(); });
    _disposables += _store->OnPurchasesFetched().Subscribe(
        [this](const std::vector<Sdk::Order>& confirmed) { OnPurchasesFetched(confirmed); });
    _disposables += _store->OnPurchaseFailed().Subscribe(
        [this](const Sdk::Order& order, Sdk::PurchaseFailureReason reason) { OnOrderFailed(order, reason); });
    // Comes last, since its answer sets off the chain subscribed to above.
    _store->FetchProducts(definitions);
  } catch (const std::exception& error) {
    // Init does not await this task, so the error is logged here instead of reaching a caller.
    Log::Error("Iap {}", error.what());
  }
}

void StorePurchasingModule::WatchFailure(const Observable<std::string>& failure,
                                         InitializationFailureReason reason, std::string name) {
  _disposables += failure.Subscribe([this, reason, name = std::move(name)](const std::string& message) {
    // Readiness drops with it, and requests are refused until a later purchase fetch succeeds.
    _isInitialized.SetValue(false);
    _onInitializationFailed.SetValue(reason);
    Log::Error("IAP {} {}", name, message);
    // No answer will come, and the loading view would block the game for good.
    _purchaseInProgress.SetValue("");
  });
}

void StorePurchasingModule::OnPurchasesFetched(const std::vector<Sdk::Order>& confirmed) {
  _isInitialized.SetValue(true);
  // Outside a restore, a fetch just marks the module initialised and grants nothing from the
  // confirmed orders.
  if (!_restoreInProgress.Value()) return;
  for (const Sdk::Order& order : confirmed) {
    // Without this skip ProcessOrder would report an order already granted in this run as a failed
    // purchase.
    if (_grantedOrders.contains(OrderKey(order))) continue;
    const std::string id = order.cart.empty() ? "" : order.cart.front().id;
    if (_knownStoreIds.contains(id)) {
      ProcessOrder(order, true);
    } else {
      Log::Info("IAP Skip restore of unknown product: {}", id);
    }
  }
  // Cleared after the loop, so no new purchase or restore is accepted until the restored orders
  // have been handled.
  _restoreInProgress.SetValue(false);
}

void StorePurchasingModule::BuyProduct(const std::string& storeId) {
  if (!_isReady.Value()) return Log::Info("IAP BuyProductID FAIL. Not initialized.");
  // Set before the store is called, so that an immediate answer can clear it and a second purchase
  // is refused meanwhile.
  _purchaseInProgress.SetValue(storeId);
  const auto product = GetProductDetail(storeId);
  Log::Info("IAP Trying to find product with Id: '{}'", storeId);
  if (product && product->availableToPurchase) {
    Log::Info("IAP Purchasing product: '{}'", product->id);
    return _store->PurchaseProduct(*product);
  }
  Log::Info(
      "IAP BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  _purchaseInProgress.SetValue("");
}

void StorePurchasingModule::ProcessOrder(const Sdk::Order& order, bool isRestore) {
  Log::Info("IAP ProcessPurchase. Is Restore Purchase: {}", BoolText(isRestore));
  // One unknown item holds back the whole order: a cart with a known and an unknown product grants
  // neither.
  const auto unknown =
      std::ranges::find_if(order.cart, [&](const auto& item) { return !_knownStoreIds.contains(item.id); });
  if (!isRestore && unknown != order.cart.end()) {
    // A later version may know the product; failing that, the store refunds the order.
    Log::Error("IAP Order of unknown product left unconfirmed: {}", unknown->id);
  } else if (_grantedOrders.insert(OrderKey(order)).second) {
    // The insert above succeeds for the first sighting of an order, so its key is recorded before
    // any subscriber runs.
    Grant(order, isRestore);
  } else {
    OnOrderFailed(order, Sdk::PurchaseFailureReason::ValidationFailure);
  }
  // Runs for every outcome, including an order left unconfirmed, so the purchase does not stay in
  // flight.
  _purchaseInProgress.SetValue("");
}

// All of the grant or none of it is stored, and until it is the order stays pending: a kill at any
// point leaves the player with the goods, or with an order that the next start delivers.
void StorePurchasingModule::Grant(const Sdk::Order& order, bool isRestore) {
  {
    // The inner braces end the batch before Checkpoint is called below.
    const Preferences::Batch batch;
    for (const Sdk::StoreProduct& item : order.cart)
      isRestore ? _onPurchaseRestored.OnNext(item.id) : _onPurchaseSuccess.OnNext(item);
  }
  // Restored orders come from the confirmed list and need no second confirmation.
  if (isRestore) return;
  if (Preferences::Get().Checkpoint()) return _store->ConfirmPurchase(order);
  Log::Error("IAP Order left unconfirmed, its grant is not saved: {}", OrderKey(order));
}

void StorePurchasingModule::OnOrderFailed(const Sdk::Order& order, Sdk::PurchaseFailureReason reason) {
  // An order with several items raises one failure for each of them.
  for (const Sdk::StoreProduct& item : order.cart) _onPurchaseFailed.OnNext({item.id, reason});
  _purchaseInProgress.SetValue("");
}

void StorePurchasingModule::RestorePurchases() {
  if (!_isReady.Value()) return Log::Info("IAP RestorePurchases FAIL. Not initialized.");
  Log::Info("IAP RestorePurchases Started ...");
  // Must be set before the request, because OnPurchasesFetched hands out confirmed orders just
  // while this flag is true.
  _restoreInProgress.SetValue(true);
  // Captures the store and not this, so the callback does not depend on the module still being
  // alive.
  _store->RestoreTransactions([store = _store](bool restored, const std::string&) {
    Log::Info("IAP Transactions restored. {}", BoolText(restored));
    // Fetches even when the restore was refused, since the answer is what ends the restore.
    store->FetchPurchases();
    if (restored) MobileToast::Show(LocalizedString{"UI", "purchases_restored_toast"}.Resolve(), true);
  });
}

std::optional<Sdk::StoreProduct> StorePurchasingModule::GetProductDetail(const std::string& storeId) const {
  return _store->GetProductById(storeId);
}

bool StorePurchasingModule::HasAnyPurchases() const { return !_store->GetPurchases().empty(); }

void StorePurchasingModule::Dispose() {
  // Drops the subscriptions first, as their callbacks capture this.
  _disposables.Dispose();
  _onDispose.Dispose();
}

}  // namespace Corvane
