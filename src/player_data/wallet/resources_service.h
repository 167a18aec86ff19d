/*
 * Declares the game's wallet, which overrides the granting and sprite methods to resolve
 * conversions first and leaves the balances to the base.
 */
#pragma once

#include <typeindex>

#include "player_data/wallet/resources_service_of.h"

namespace Lexora {

// The game's wallet: the framework's, with conversion rules in front of its grants.
class ResourcesService : public ResourcesServiceOf<ResourceType>, public IResourcesService {
 public:
  // Bases are initialised before members, so the base has its copy of the pointer before the
  // original is moved into _gameSettings.
  explicit ResourcesService(std::shared_ptr<ResourcesSettings> settings,
                            std::vector<ListenerBuilder> listeners = {})
      : ResourcesServiceOf(settings, std::move(listeners)), _gameSettings(std::move(settings)) {}

  const ResourcesSettings& Settings() const { return *_gameSettings; }

  void Add(ResourceType resource, int amount, const std::string& reason,
           ResourceAcquireType acquireType) override;
  void AddVirtual(ResourceType resource, int amount, const std::string& reason,
                  ResourceAcquireType acquireType) override;
  Sprite GetFlyingSprite(ResourceType resource) const override;
  Sprite GetRewardSprite(const LiveOpsReward& reward) const override;

  std::optional<ResourceConversion> TryGetConversionTarget(ResourceType source) const override;
  RewardType Resolve(RewardType type) const override;
  LiveOpsReward Resolve(const LiveOpsReward& reward) const override;
  // The amount of 1 is a filler, as the converted type alone is used.
  ResourceType Resolve(ResourceType resource) const { return Resolve(resource, 1).Resource; }
  ProductReward Resolve(ResourceType resource, int amount) const;

 protected:
  Task<> OnInitializeAsync(CancellationToken token) override;

 private:
  bool EvaluateCondition(const IResourceConversionCondition* condition) const;

  // The same object that the base holds, kept under its full type for the rules, handlers and
  // sprites read through Settings.
  std::shared_ptr<ResourcesSettings> _gameSettings;
  // Keyed by the condition type a handler serves; EvaluateCondition searches it by the condition's
  // own type.
  std::map<std::type_index, std::shared_ptr<IHandler>> _conversionConditionHandlers;
};

}  // namespace Lexora
