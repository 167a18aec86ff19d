#pragma once

#include <map>
#include <set>
#include <vector>

#include "monetisation/api/offer_conditions.h"

namespace Corvane {
class IAdsService;
class IIapService;
class IProgressService;
}  // namespace Corvane

// What the handlers count lasts for one run; nothing is stored.
namespace Lexora {

class IResourcesService;

template <std::derived_from<ICondition> T>
class ConditionHandler : public BaseHandler<T> {};

// The offers that searches have shown in this play session.
class SessionOfferCounts {
 public:
  void Watch(Container& container);
  void Dispose() { _disposables.Dispose(); }

  int Of(OfferType type) const { return static_cast<int>(_shown.count(type)); }
  int Total() const { return static_cast<int>(_shown.size()); }

 private:
  std::multiset<OfferType> _shown;
  DisposableBag _disposables;
};

class AmountConditionHandler : public ConditionHandler<AmountCondition> {
 public:
  void Initialize(Container& container) override { _counts.Watch(container); }
  bool Handle(const AmountCondition& condition) override {
    return _counts.Of(condition.OfferType) < condition.Amount;
  }
  void Dispose() override { _counts.Dispose(); }

 private:
  SessionOfferCounts _counts;
};

class TotalAmountConditionHandler : public ConditionHandler<TotalAmountCondition> {
 public:
  void Initialize(Container& container) override { _counts.Watch(container); }
  bool Handle(const TotalAmountCondition& condition) override { return _counts.Total() < condition.Amount; }
  void Dispose() override { _counts.Dispose(); }

 private:
  SessionOfferCounts _counts;
};

class LevelCompleteConditionHandler : public ConditionHandler<LevelCompleteCondition> {
 public:
  void Initialize(Container& container) override { _progressService = container.Resolve<IProgressService>(); }
  bool Handle(const LevelCompleteCondition& condition) override;

 private:
  Ref<IProgressService> _progressService;
};

class PayerConditionHandler : public ConditionHandler<PayerCondition> {
 public:
  void Initialize(Container& container) override { _iapService = container.Resolve<IIapService>(); }
  bool Handle(const PayerCondition& condition) override;

 private:
  Ref<IIapService> _iapService;
};

class NoAdsConditionHandler : public ConditionHandler<NoAdsCondition> {
 public:
  void Initialize(Container& container) override { _adsService = container.Resolve<IAdsService>(); }
  bool Handle(const NoAdsCondition& condition) override;

 private:
  Ref<IAdsService> _adsService;
};

class CooldownConditionHandler : public ConditionHandler<CooldownCondition> {
 public:
  // A condition on any other type fails.
  explicit CooldownConditionHandler(const std::vector<OfferType>& offers);

  void Initialize(Container& container) override;
  bool Handle(const CooldownCondition& condition) override;
  void Dispose() override;

 private:
  // Levels won since the type was last shown.
  std::map<OfferType, int> _cooldowns;
  DisposableBag _disposables;
  DisposableBag _levelDisposables;
};

class RestockConditionHandler : public ConditionHandler<RestockCondition> {
 public:
  // What the latest evaluation found to be low; coins when it found nothing.
  ResourceType CurrentRestock() const { return _currentRestock; }

  void Initialize(Container& container) override;
  bool Handle(const RestockCondition& condition) override;
  void Dispose() override;

 private:
  ResourceType _currentRestock = ResourceType::Coins;
  // Kept until the next level starts, so that the home screen's search still sees it.
  std::set<ResourceType> _resourceUsage;
  Ref<IResourcesService> _resourcesService;
  DisposableBag _disposables;
  DisposableBag _levelDisposables;
};

}  // namespace Lexora
