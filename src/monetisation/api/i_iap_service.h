#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/lifecycle/initializable.h"
#include "kit/mirroring.h"
#include "monetisation/api/iap_handler.h"

namespace Corvane {

// The game's one way to in-app purchases. One purchase or restore runs at a time.
class IIapService : public virtual IService {
 public:
  virtual IapProductsSettings& Settings() const = 0;
  virtual const std::string& AdjustPurchaseToken() const = 0;
  virtual bool IsPayer() const = 0;
  virtual void SetIsPayer(bool value) = 0;

  // Replaces the handler of the same product type. The caller initialises it.
  virtual void RegisterHandler(std::shared_ptr<IIapHandler> handler) = 0;
  template <class T>
  Ref<T> GetHandler() const {
    for (const auto& handler : Handlers()) {
      if (auto match = std::dynamic_pointer_cast<T>(handler)) return match;
    }
    return {};
  }

  // A purchase that cannot start is only logged: it raises no event.
  virtual void BuyProduct(const IapOffer& offer) = 0;
  virtual void BuyProduct(const std::string& key, PurchasePlacement placement) = 0;
  virtual void RestoreProducts() = 0;

  // With the offer's key, after its items were granted. Not for restores.
  virtual const Observable<std::string>& OnPurchaseSuccess() const = 0;
  // Product, key and placement; raised just before OnPurchaseSuccess.
  using DetailedEvent = Observable<Sdk::StoreProduct, std::string, PurchasePlacement>;
  virtual const DetailedEvent& OnPurchaseSuccessDetailed() const = 0;
  // With the store id.
  virtual const Observable<std::string>& OnPurchaseRestored() const = 0;
  virtual const Observable<PurchaseFailArgs>& OnPurchaseFailed() const = 0;
  virtual const Observable<Ref<IIapHandler>>& OnIapHandle() const = 0;

  // Empty until the store has answered. An unknown key is logged as an error.
  virtual std::optional<Sdk::StoreProduct> GetProductInfo(const std::string& key) const = 0;
  virtual std::optional<Sdk::StoreProduct> GetProductInfoByStoreId(const std::string& storeId) const = 0;
  // Null when the catalogue has no such offer.
  virtual const IapOffer* GetOfferInfoByStoreId(const std::string& storeId) const = 0;
  virtual const IapOffer* GetOfferInfoById(const std::string& key) const = 0;

  // The store's price as every button writes it (`Kit::PriceText`), or "---".
  std::string GetPrice(const std::string& key) const {
    const auto product = GetProductInfo(key);
    return product && !product->localizedPriceString.empty() ? Kit::PriceText(product->localizedPriceString)
                                                             : "---";
  }

  // Offers the no-ads popup, once per listed level. Calls back when it starts to close, or at once.
  virtual void ShowOnLevel(int level, std::function<void()> callback) = 0;

 protected:
  virtual const std::vector<std::shared_ptr<IIapHandler>>& Handlers() const = 0;
};

}  // namespace Corvane
