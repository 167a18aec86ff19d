#pragma once

#include <memory>
#include <vector>

#include "player_data/api/resource_type.h"
#include "utility/strategy.h"

namespace Lexora {

enum class OfferType { Starter, Exclusive, Restock, Mystery, Daily };
ENUM_NAMES(OfferType, Starter, Exclusive, Restock, Mystery, Daily)

// Conditions count only the offers that a search showed.
class ICondition : public ISubject {
 public:
  virtual void Bind(JsonFields& field) = 0;
};

// In JSON, each names its class in "$type".
struct Conditions : std::vector<std::shared_ptr<ICondition>> {
  // Null when none is a T.
  template <class T>
  T* First() const {
    for (const auto& condition : *this) {
      if (auto* match = dynamic_cast<T*>(condition.get())) return match;
    }
    return nullptr;
  }
};
void ReadJson(const Json& json, Conditions& conditions);
void WriteJson(Json& json, const Conditions& conditions);

// Fewer than `Amount` offers of the type in this play session.
struct AmountCondition : ICondition {
  Lexora::OfferType OfferType = OfferType::Starter;
  int Amount = 1;

  void Bind(JsonFields& field) override {
    field("OfferType", OfferType);
    field("Amount", Amount);
  }
};

// Fewer than `Amount` offers of any type in this play session.
struct TotalAmountCondition : ICondition {
  int Amount = 2;

  void Bind(JsonFields& field) override { field("Amount", Amount); }
};

// The number of completed levels is one of these.
struct LevelCompleteCondition : ICondition {
  std::vector<int> Levels;

  void Bind(JsonFields& field) override { field("Levels", Levels); }
};

struct PayerCondition : ICondition {
  bool IsPayer = false;

  void Bind(JsonFields& field) override { field("IsPayer", IsPayer); }
};

// More than `Cooldown` levels were won since the type was last shown.
struct CooldownCondition : ICondition {
  Lexora::OfferType OfferType = OfferType::Starter;
  int Cooldown = 1;

  void Bind(JsonFields& field) override {
    field("OfferType", OfferType);
    field("Cooldown", Cooldown);
  }
};

struct RestockData {
  ResourceType Type{};
  int Min = 0;

  void Bind(JsonFields& field) {
    field("Type", Type);
    field("Min", Min);
  }
};

// One of the resources was spent in the latest level and is at or below its minimum.
struct RestockCondition : ICondition {
  std::vector<RestockData> ResourcesMin;

  void Bind(JsonFields& field) override { field("ResourcesMin", ResourcesMin); }
};

struct NoAdsCondition : ICondition {
  bool ShouldHaveNoAds = true;

  void Bind(JsonFields& field) override { field("ShouldHaveNoAds", ShouldHaveNoAds); }
};

}  // namespace Lexora
