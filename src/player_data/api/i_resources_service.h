#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "framework/lifecycle/initializable.h"
#include "player_data/api/live_ops_reward.h"
#include "player_data/api/resource_runtime_data.h"

namespace Lexora {

// The wallet. A change is announced only when it is given a reason. A resource without a settings
// row throws; a change of a number that names no resource is logged and skipped.
template <class T>
class IResourcesServiceOf : public virtual IService {
 public:
  // Resource, new balance, reason.
  using BalanceEvent = Observable<T, int, std::string>;
  // Resource, amount, how it was acquired, reason. Raised right after the plain event.
  using DetailedEvent = Observable<T, int, ResourceAcquireType, std::string>;

  virtual const BalanceEvent& OnResourceAdded() const = 0;
  virtual const BalanceEvent& OnResourceUsed() const = 0;
  virtual const Observable<T>& OnVirtualAdded() const = 0;
  virtual const DetailedEvent& OnResourceAddedDetailed() const = 0;
  virtual const DetailedEvent& OnResourceUsedDetailed() const = 0;

  virtual void Add(T resource, int amount, const std::string& reason = "",
                   ResourceAcquireType acquireType = ResourceAcquireType::Free) = 0;
  virtual void Subtract(T resource, int amount, const std::string& reason = "",
                        ResourceAcquireType acquireType = ResourceAcquireType::Free) = 0;
  virtual bool HasAmount(T resource, int amount) const = 0;
  virtual void Set(T resource, int amount) = 0;
  virtual const ResourceRuntimeData& GetResourceData(T resource) const = 0;
  virtual Sprite GetFlyingSprite(T resource) const = 0;
  // Announces a grant and leaves the balance alone.
  virtual void AddVirtual(T resource, int amount, const std::string& reason = "",
                          ResourceAcquireType acquireType = ResourceAcquireType::Free) = 0;
  // Reloads every balance from the progress store, silently.
  virtual void Refresh() = 0;

  int GetAmount(T resource) const { return GetResourceData(resource).Amount().Value(); }
};

struct ResourceConversion {
  ResourceType target;
  // Units of the target for one of the source.
  int value = 1;
};

// While a conversion rule applies, grants and icons of its source are those of its target.
class IResourcesService : public virtual IResourcesServiceOf<ResourceType> {
 public:
  // Empty for a reward of an unknown type or colour.
  virtual Sprite GetRewardSprite(const LiveOpsReward& reward) const = 0;
  virtual std::optional<ResourceConversion> TryGetConversionTarget(ResourceType source) const = 0;
  virtual RewardType Resolve(RewardType type) const = 0;
  virtual LiveOpsReward Resolve(const LiveOpsReward& reward) const = 0;
};

}  // namespace Lexora
