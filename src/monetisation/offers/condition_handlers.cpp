/*
 * Decides whether the conditions attached to offers hold at the moment of asking. The level, payer
 * and ads handlers query a service on each call, while the amount, cooldown and restock handlers
 * keep state fed by event streams that Initialize subscribes to. Initialize therefore has to run
 * before Handle, and Dispose ends the subscriptions. Level streams go into a separate bag that is
 * emptied and refilled as scenes change.
 */
#include "monetisation/offers/condition_handlers.h"

#include "framework/progress/progress_keys.h"
#include "framework/scenes/scene_services.h"
#include "framework/system/i_system_service.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"
#include "monetisation/api/i_offer_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/i_level_execution_core_system.h"

namespace Lexora {
namespace {

// So that no cooldown holds back a type's first showing.
constexpr int NeverShown = 9999;

// Offers opened by type carry a false flag and are dropped here, so they use up no limit and
// restart no cooldown.
Subscription OnAutoShown(Container& container, std::function<void(OfferType)> callback) {
  return container.Resolve<IOfferService>()->OnOfferShown().Subscribe(
      [callback](OfferType type, bool autoshown, const std::string&) {
        if (autoshown) callback(type);
      });
}

// Empties the bag with every scene, and lets `watch` fill it again for a level scene.
Subscription OnLevelScene(const ISceneContextsService::Installed& installed, DisposableBag& bag,
                          std::function<void(ILevelExecutionCoreSystem&)> watch) {
  return installed.Subscribe([&bag, watch](const std::string& id, const Ref<SceneContext>& context) {
    bag.Dispose();
    const auto levels = context->GetContainer().TryResolve<ILevelExecutionCoreSystem>();
    if (id == NameOf(SceneName::Core) && levels) watch(*levels);
  });
}

}  // namespace

void SessionOfferCounts::Watch(Container& container) {
  _disposables +=
      container.Resolve<ISystemService>()->OnSessionStarted().Subscribe([this] { _shown.clear(); });
  _disposables += OnAutoShown(container, [this](OfferType type) { _shown.insert(type); });
}

// The match is exact, not a minimum: with Levels {5, 12} the condition holds at progress 5 and 12
// but not at 6.
bool LevelCompleteConditionHandler::Handle(const LevelCompleteCondition& condition) {
  return std::ranges::count(condition.Levels, GetLevelProgress(*_progressService)) > 0;
}

bool PayerConditionHandler::Handle(const PayerCondition& condition) {
  return _iapService->IsPayer() == condition.IsPayer;
}

// The two flags have opposite senses, so the condition holds when they differ: ads enabled with
// ShouldHaveNoAds false passes.
bool NoAdsConditionHandler::Handle(const NoAdsCondition& condition) {
  return _adsService->AdsEnabled().Value() != condition.ShouldHaveNoAds;
}

CooldownConditionHandler::CooldownConditionHandler(const std::vector<OfferType>& offers) {
  for (const OfferType type : offers) _cooldowns[type] = NeverShown;
}

void CooldownConditionHandler::Initialize(Container& container) {
  _disposables += OnAutoShown(container, [this](OfferType type) {
    // Assigning without the check would add types that the constructor was not given, and Handle
    // would then accept them.
    if (_cooldowns.contains(type)) _cooldowns[type] = 0;
  });
  const auto& installed = container.Resolve<ISceneContextsService>()->OnSceneContextInstalled();
  _disposables += OnLevelScene(installed, _levelDisposables, [this](ILevelExecutionCoreSystem& levels) {
    _levelDisposables += levels.OnLevelCompletedStream().Subscribe([this](LevelEndReason reason) {
      if (reason != LevelEndReason::Win) return;
      for (auto& [type, wins] : _cooldowns) ++wins;
    });
  });
}

// The comparison is strict: with a Cooldown of 1, the first win after a showing gives 1 < 1 and
// fails, the second gives 1 < 2 and passes.
bool CooldownConditionHandler::Handle(const CooldownCondition& condition) {
  const auto wins = _cooldowns.find(condition.OfferType);
  return wins != _cooldowns.end() && condition.Cooldown < wins->second;
}

// The scene subscription goes first, so that no new scene can refill the level bag once it is
// emptied.
void CooldownConditionHandler::Dispose() {
  _disposables.Dispose();
  _levelDisposables.Dispose();
}

void RestockConditionHandler::Initialize(Container& container) {
  _resourcesService = container.Resolve<IResourcesService>();
  const auto& installed = container.Resolve<ISceneContextsService>()->OnSceneContextInstalledStream();
  _disposables += OnLevelScene(installed, _levelDisposables, [this](ILevelExecutionCoreSystem& levels) {
    _levelDisposables += levels.OnLevelStartedStream().Subscribe([this] { _resourceUsage.clear(); });
    _levelDisposables += _resourcesService->OnResourceUsed().Subscribe(
        [this](ResourceType resource, int, const std::string&) { _resourceUsage.insert(resource); });
  });
}

// Entries are tried in order and the first low one wins. A resource counts only if it was used
// since the last level start: with Min 1, a used one passes at 1 left, while an unused one is
// ignored even at 0.
bool RestockConditionHandler::Handle(const RestockCondition& condition) {
  const auto low = std::ranges::find_if(condition.ResourcesMin, [this](const RestockData& entry) {
    return _resourceUsage.contains(entry.Type) && _resourcesService->GetAmount(entry.Type) <= entry.Min;
  });
  const bool found = low != condition.ResourcesMin.end();
  _currentRestock = found ? low->Type : ResourceType::Coins;
  return found;
}

void RestockConditionHandler::Dispose() {
  _disposables.Dispose();
  _levelDisposables.Dispose();
}

}  // namespace Lexora
