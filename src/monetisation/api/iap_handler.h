#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/inject/container.h"
#include "monetisation/api/iap_catalogue.h"

namespace Corvane {

// Where a purchase was started; none for popups, restores and orders left from an earlier run.
using PurchasePlacement = std::optional<std::string>;

// Grants one type of product. The order is confirmed once `Handle` returns or first waits, so
// whatever must survive a kill has to be written before that.
class IIapHandler : public virtual Object {
 public:
  virtual bool CanHandle(const IIapProduct& product) const = 0;
  virtual Task<> Handle(const IIapProduct& product, PurchasePlacement placement) = 0;
  virtual std::type_index GetProductType() const = 0;
  virtual void Initialize(Container& container) = 0;
};

template <class T>
class BaseIapHandler : public IIapHandler {
 public:
  bool CanHandle(const IIapProduct& product) const override {
    return dynamic_cast<const T*>(&product) != nullptr;
  }
  Task<> Handle(const IIapProduct& product, PurchasePlacement placement) override {
    if (!CanHandle(product)) throw std::invalid_argument("Invalid product type");
    return Handle(static_cast<const T&>(product), std::move(placement));
  }
  virtual Task<> Handle(const T& product, PurchasePlacement placement) = 0;
  std::type_index GetProductType() const override { return typeid(T); }
};

}  // namespace Corvane
