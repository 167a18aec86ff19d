/*
 * Defines the contract between the purchase service and a store, and the implementation that
 * fulfils it. State such as readiness or the id in flight is exposed as properties, while results
 * arrive as events. Init must come first, and buying or restoring is refused until IsReady is
 * true. Event subscribers do the actual granting, so they have to be in place before Init can
 * deliver a pending order.
 */
#pragma once

#include <set>

#include "framework/lifecycle/initializable.h"
#include "monetisation/api/iap_catalogue.h"

namespace Corvane {

// Tells which of the watched store failures came last.
enum class InitializationFailureReason { StoreDisconnect, PurchasesFetchFailed, ProductsFetchFailed };

// The purchase service's connection to the store.
class IPurchasingModule : public virtual Object, public IDisposable {
 public:
  // Initialised, with no purchase or restore under way.
  virtual const ReactiveProperty<bool>& IsReady() const = 0;
  // Becomes true when the store delivers its purchases, false on a watched failure, and true again
  // if a later fetch succeeds.
  virtual const ReactiveProperty<bool>& IsInitialized() const = 0;
  // What the subscribers write is on disk before the store hears that the order was delivered.
  virtual const Observable<Sdk::StoreProduct>& OnPurchaseSuccess() const = 0;
  // Carries the store id alone, whereas a new purchase carries the whole product.
  virtual const Observable<std::string>& OnPurchaseRestored() const = 0;
  // The store id in flight, or "".
  virtual const ReactiveProperty<std::string>& OnPurchaseInProgress() const = 0;
  // True from the restore request until the fetched purchases have been gone through.
  virtual const ReactiveProperty<bool>& OnRestoreInProgress() const = 0;
  virtual const Observable<PurchaseFailArgs>& OnProductPurchaseFailed() const = 0;
  // Being a property, it has a value even before anything has failed, so the value alone does not
  // prove a failure.
  virtual const ReactiveProperty<InitializationFailureReason>& OnInitializationFailed() const = 0;

  // Translates a catalogue offer to its store id, which is what the store and the in-flight
  // property work with.
  void BuyProduct(const IapOffer& offer) { BuyProduct(offer.GetStoreID()); }
  virtual void BuyProduct(const std::string& storeId) = 0;
  // Empty when the store does not know the id.
  virtual std::optional<Sdk::StoreProduct> GetProductDetail(const std::string& storeId) const = 0;
  // Results come through OnPurchaseRestored, one event for each item.
  virtual void RestorePurchases() = 0;
  virtual bool HasAnyPurchases() const = 0;
  // Connects in the background. A failure is logged and not retried.
  virtual void Init(const std::vector<IapOffer>& offers) = 0;
};

class StorePurchasingModule : public IPurchasingModule {
 public:
  explicit StorePurchasingModule(Ref<Sdk::IStore> store) : _store(std::move(store)) {}

  const ReactiveProperty<bool>& IsReady() const override { return _isReady; }
  const ReactiveProperty<bool>& IsInitialized() const override { return _isInitialized; }
  const Observable<Sdk::StoreProduct>& OnPurchaseSuccess() const override { return _onPurchaseSuccess; }
  const Observable<std::string>& OnPurchaseRestored() const override { return _onPurchaseRestored; }
  const ReactiveProperty<std::string>& OnPurchaseInProgress() const override { return _purchaseInProgress; }
  const ReactiveProperty<bool>& OnRestoreInProgress() const override { return _restoreInProgress; }
  const Observable<PurchaseFailArgs>& OnProductPurchaseFailed() const override { return _onPurchaseFailed; }
  const ReactiveProperty<InitializationFailureReason>& OnInitializationFailed() const override {
    return _onInitializationFailed;
  }
  // Completes when the module is disposed.
  const Observable<>& OnDispose() const { return _onDispose; }

  using IPurchasingModule::BuyProduct;
  // An override hides the base overload that takes an offer; the using declaration above keeps it
  // callable on this class.
  void BuyProduct(const std::string& storeId) override;
  std::optional<Sdk::StoreProduct> GetProductDetail(const std::string& storeId) const override;
  void RestorePurchases() override;
  bool HasAnyPurchases() const override;
  void Init(const std::vector<IapOffer>& offers) override;
  // Ends the store subscriptions; events from the store no longer reach the module afterwards.
  void Dispose() override;

 private:
  Task<> ConnectAsync(std::vector<Sdk::ProductDefinition> definitions);
  void WatchFailure(const Observable<std::string>& failure, InitializationFailureReason reason,
                    std::string name);
  void OnPurchasesFetched(const std::vector<Sdk::Order>& confirmed);
  void ProcessOrder(const Sdk::Order& order, bool isRestore);
  void Grant(const Sdk::Order& order, bool isRestore);
  void OnOrderFailed(const Sdk::Order& order, Sdk::PurchaseFailureReason reason);

  Ref<Sdk::IStore> _store;
  // Derived from the three states below it and set by the readiness callback in Init, so do not
  // set it directly.
  ReactiveProperty<bool> _isReady;
  ReactiveProperty<bool> _isInitialized;
  ReactiveProperty<InitializationFailureReason> _onInitializationFailed;
  Subject<Sdk::StoreProduct> _onPurchaseSuccess;
  Subject<std::string> _onPurchaseRestored;
  Subject<PurchaseFailArgs> _onPurchaseFailed;
  // Doubles as a lock: a non-empty id keeps _isReady false and so blocks the next purchase.
  ReactiveProperty<std::string> _purchaseInProgress;
  ReactiveProperty<bool> _restoreInProgress;
  Subject<> _onDispose;
  // For this run only: an order that comes again after a restart is granted again rather than lost.
  std::set<std::string> _grantedOrders;
  // Store ids from the offers given to Init. New orders with other ids are left unconfirmed, and
  // restored ones are skipped.
  std::set<std::string> _knownStoreIds;
  DisposableBag _disposables;
};

}  // namespace Corvane
