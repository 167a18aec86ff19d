#pragma once

#include <memory>
#include <optional>
#include <string>

#include "player_data/api/resource_type.h"
#include "utility/strategy.h"

namespace Lexora {

// Holds only when the wallet has a handler for its class, and that handler says so.
class IResourceConversionCondition : public ISubject {};

template <class T>
using ResourceConversionConditionHandler = BaseHandler<T>;

// Holds while the live-op of that name is active.
struct LiveOpsActiveCondition : IResourceConversionCondition {
  std::string LiveOpsName;

  void Bind(JsonFields& field) { field.Required("LiveOpsName", LiveOpsName); }
};

// Redirects grants of one resource to another while the condition differs from `IsNegative`.
struct ResourceConversionRule {
  ResourceType Source{};
  ResourceType Target{};
  int ConversionValue = 1;
  // None counts as false.
  std::shared_ptr<const IResourceConversionCondition> Condition;
  bool IsNegative = false;

  void Bind(JsonFields& field) {
    field("Source", Source);
    field("Target", Target);
    field("ConversionValue", ConversionValue);
    field("IsNegative", IsNegative);
    // Rules are only ever read, and there is one kind of condition.
    std::optional<LiveOpsActiveCondition> condition;
    field("Condition", condition);
    if (condition) Condition = std::make_shared<LiveOpsActiveCondition>(*condition);
  }
};

}  // namespace Lexora
