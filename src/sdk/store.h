#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/enum_names.h"
#include "engine/reactive/subject.h"

namespace Sdk {

enum class StoreProductType { Consumable, NonConsumable, Subscription, Unknown };
ENUM_NAMES(StoreProductType, Consumable, NonConsumable, Subscription, Unknown)

// The names reach analytics.
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  ValidationFailure,
  StoreNotConnected,
  PurchaseMissing,
  Unknown,
};
ENUM_NAMES(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
           SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, ValidationFailure,
           StoreNotConnected, PurchaseMissing, Unknown)

struct ProductDefinition {
  std::string id;
  StoreProductType type = StoreProductType::Consumable;
};

struct StoreProduct {
  static constexpr double MicrosPerUnit = 1e6;

  std::string id;
  bool availableToPurchase = false;
  // In millionths of the currency, which keeps prices exact.
  int64_t priceMicros = 0;
  std::string localizedPriceString;
  std::string isoCurrencyCode;
  // Empty unless the record comes from an order.
  std::string transactionId;

  double LocalizedPrice() const { return static_cast<double>(priceMicros) / MicrosPerUnit; }
};

enum class OrderPlatform { Unknown, Ios, Android };

struct Order {
  std::vector<StoreProduct> cart;
  std::string transactionId;
  OrderPlatform platform = OrderPlatform::Unknown;
};

// The platform's in-app store. A paid order stays pending, and is delivered again at every start,
// until it is confirmed. Confirming a consumable uses it up.
class IStore : public virtual Engine::Object {
 public:
  virtual Engine::Task<> InitializeAsync(std::string environment) = 0;
  virtual Engine::Task<> ConnectAsync() = 0;
  virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
  virtual void FetchPurchases() = 0;
  virtual std::optional<StoreProduct> GetProductById(const std::string& id) const = 0;
  virtual void PurchaseProduct(const StoreProduct& product) = 0;
  virtual void ConfirmPurchase(const Order& order) = 0;
  // Calls back with whether it worked, and a message.
  virtual void RestoreTransactions(std::function<void(bool, std::string)> onDone) = 0;
  // The account's orders that are not used up.
  virtual std::vector<Order> GetPurchases() const = 0;

  virtual const Engine::Observable<Order>& OnPurchasePending() const = 0;
  virtual const Engine::Observable<Order, PurchaseFailureReason>& OnPurchaseFailed() const = 0;
  virtual const Engine::Observable<>& OnProductsFetched() const = 0;
  // With the confirmed orders.
  virtual const Engine::Observable<std::vector<Order>>& OnPurchasesFetched() const = 0;
  // These three carry the store's message.
  virtual const Engine::Observable<std::string>& OnStoreDisconnected() const = 0;
  virtual const Engine::Observable<std::string>& OnProductsFetchFailed() const = 0;
  virtual const Engine::Observable<std::string>& OnPurchasesFetchFailed() const = 0;
};

}  // namespace Sdk
