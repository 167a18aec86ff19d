#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "sdk/local/stand_in.h"
#include "sdk/store.h"

namespace Sdk {

// What a real store keeps in its console: settings/local_store.json.
struct LocalStoreSettings {
  std::string Currency = "USD";
  std::string Symbol = "$";
  // By store id. A product without a price is unknown to the store.
  std::map<std::string, double> Prices;

  void Bind(JsonFields& field);
};

// Sells through an on-screen payment sheet and keeps the account's orders in store.json.
// "cancel" and "fail" answer without the sheet, and "twice" delivers every order twice.
class LocalStore : public StandIn, public IStore {
 public:
  explicit LocalStore(LocalStoreSettings settings);

  Task<> InitializeAsync(std::string environment) override;
  Task<> ConnectAsync() override;
  void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
  void FetchPurchases() override;
  std::optional<StoreProduct> GetProductById(const std::string& id) const override;
  void PurchaseProduct(const StoreProduct& product) override;
  void ConfirmPurchase(const Order& order) override;
  void RestoreTransactions(std::function<void(bool, std::string)> onDone) override;
  std::vector<Order> GetPurchases() const override;

  const Observable<Order>& OnPurchasePending() const override { return _pending; }
  const Observable<Order, PurchaseFailureReason>& OnPurchaseFailed() const override { return _failed; }
  const Observable<>& OnProductsFetched() const override { return _productsFetched; }
  const Observable<std::vector<Order>>& OnPurchasesFetched() const override { return _purchasesFetched; }
  const Observable<std::string>& OnStoreDisconnected() const override { return _disconnected; }
  const Observable<std::string>& OnProductsFetchFailed() const override { return _productsFetchFailed; }
  const Observable<std::string>& OnPurchasesFetchFailed() const override { return _purchasesFetchFailed; }

 private:
  struct Receipt {
    std::string TransactionId;
    std::string ProductId;
    bool Confirmed = false;
    bool Consumed = false;

    void Bind(JsonFields& field);
  };
  struct Account {
    std::vector<Receipt> Orders;

    void Bind(JsonFields& field) { field("Orders", Orders); }
  };

  void Load();
  void Index();
  bool Save() const;
  Order ToOrder(const Receipt& receipt) const;
  std::optional<PurchaseFailureReason> Obstacle(const StoreProduct& product) const;
  void ShowPaymentSheet(const StoreProduct& product);
  void ShowFailureSheet(const StoreProduct& product);
  void Pay(const StoreProduct& product);
  void Fail(const StoreProduct& product, PurchaseFailureReason reason);

  LocalStoreSettings _settings;
  std::map<std::string, StoreProductType> _fetched;
  Account _account;
  // Where each transaction is in the account's orders.
  std::unordered_map<std::string, size_t> _byTransaction;
  // The transactions that this run has heard of.
  std::set<std::string> _delivered;

  Subject<Order> _pending;
  Subject<Order, PurchaseFailureReason> _failed;
  Subject<> _productsFetched;
  Subject<std::vector<Order>> _purchasesFetched;
  Subject<std::string> _disconnected;
  Subject<std::string> _productsFetchFailed;
  Subject<std::string> _purchasesFetchFailed;
};

}  // namespace Sdk
