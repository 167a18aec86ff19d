/*
 * Puts conversion rules in front of the wallet: a resource that a rule matches is swapped for its
 * target before it is granted, drawn or listed as a reward. Resolve does the swap for resources
 * and rewards alike, TryGetConversionTarget picks the rule, and EvaluateCondition asks the handler
 * registered for the condition's type. Balances and events stay with the base class.
 */
#include "player_data/wallet/resources_service.h"

namespace Lexora {

Task<> ResourcesService::OnInitializeAsync(CancellationToken token) {
  // Handlers are registered before the base initialises, since the listeners it builds may already
  // grant or resolve.
  for (const std::shared_ptr<IHandler>& handler : Settings().ConversionConditionHandlers) {
    handler->Initialize(*_diContainer);
    _disposables += Subscription([handler] { handler->Dispose(); });
    // With two handlers for one subject type the later one answers; both are still disposed.
    _conversionConditionHandlers[handler->GetSubjectType()] = handler;
  }
  return ResourcesServiceOf::OnInitializeAsync(std::move(token));
}

void ResourcesService::Add(ResourceType resource, int amount, const std::string& reason,
                           ResourceAcquireType acquireType) {
  const ProductReward grant = Resolve(resource, amount);
  ResourcesServiceOf::Add(grant.Resource, grant.Amount, reason, acquireType);
}

void ResourcesService::AddVirtual(ResourceType resource, int amount, const std::string& reason,
                                  ResourceAcquireType acquireType) {
  const ProductReward grant = Resolve(resource, amount);
  ResourcesServiceOf::AddVirtual(grant.Resource, grant.Amount, reason, acquireType);
}

Sprite ResourcesService::GetFlyingSprite(ResourceType resource) const {
  return ResourcesServiceOf::GetFlyingSprite(Resolve(resource));
}

Sprite ResourcesService::GetRewardSprite(const LiveOpsReward& reward) const {
  if (reward.IsCommon()) return GetFlyingSprite(ToResourceType(reward.Type));
  if (reward.Type == RewardType::Offer) return Settings().OfferSprite;
  if (reward.Type == RewardType::Box && IsDefined(reward.BoxColor))
    return Settings().BoxSprites.at(reward.BoxColor);
  Log::Error("No picture for a reward of the type {} and the colour {}", NameOf(reward.Type),
             NameOf(reward.BoxColor));
  return {};
}

std::optional<ResourceConversion> ResourcesService::TryGetConversionTarget(ResourceType source) const {
  for (const ResourceConversionRule& rule : Settings().ConversionRules) {
    // The first matching rule wins. IsNegative flips the test, and a condition that is absent or
    // has no handler counts as false, which lets a negative rule through. The target is not looked
    // up again, so conversions do not chain.
    if (rule.Source == source && EvaluateCondition(rule.Condition.get()) != rule.IsNegative) {
      return ResourceConversion{rule.Target, rule.ConversionValue};
    }
  }
  return std::nullopt;
}

bool ResourcesService::EvaluateCondition(const IResourceConversionCondition* condition) const {
  if (!condition) return false;
  const auto found = _conversionConditionHandlers.find(typeid(*condition));
  return found != _conversionConditionHandlers.end() && found->second->CanHandle(condition) &&
         found->second->Handle(condition);
}

ProductReward ResourcesService::Resolve(ResourceType resource, int amount) const {
  const auto [target, value] = TryGetConversionTarget(resource).value_or(ResourceConversion{resource});
  // Three units at a value of 50 become 150 of the target; the wide product is clamped to the int
  // range afterwards.
  return {target, Saturate(int64_t{amount} * value)};
}

RewardType ResourcesService::Resolve(RewardType type) const { return Resolve(LiveOpsReward{type}).Type; }

LiveOpsReward ResourcesService::Resolve(const LiveOpsReward& reward) const {
  if (reward.Type == RewardType::Box) {
    LiveOpsReward box{.Type = RewardType::Box, .BoxColor = reward.BoxColor};
    // Contents are resolved in turn, nested boxes included, into a new box; the given one stays
    // unchanged.
    for (const LiveOpsReward& content : reward.Rewards) box.Rewards.push_back(Resolve(content));
    return box;
  }
  if (!reward.IsCommon()) return reward;
  const ProductReward grant = Resolve(ToResourceType(reward.Type), reward.Amount);
  // Throws when a rule's target has no reward type.
  return {ToRewardType(grant.Resource), grant.Amount};
}

}  // namespace Lexora
