/*
 * Chooses an offer for a placement, opens its popup and keeps the player's offer rarity. A search
 * checks the generic conditions, then the placement's types in order, and shows the winner at the
 * current rarity shifted by a drawn step. Showing by type skips both the conditions and the draw.
 * Either way ends in ShowOfferInternal, whose event feeds the analytics and the counting handlers.
 * Purchases can raise the rarity, which is saved through the progress service, as is the draw
 * sequence.
 */
#include "monetisation/offers/offer_service.h"

#include "engine/core/log.h"
#include "framework/progress/progress_keys.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/i_iap_service.h"
#include "monetisation/api/offer_keys.h"
#include "monetisation/offers/offer_view_model.h"
#include "platform_services/api/i_analytics_service.h"
#include "utility/collections/enum_utility.h"

namespace Lexora {

// The level is read when an offer is shown, not here. The event nests as Offers, then type, then
// placement, with a value such as Level_12.
OfferAnalyticsModule::OfferAnalyticsModule(Container& container) {
  const auto analytics = container.Resolve<IAnalyticsService>();
  const auto progress = container.Resolve<IProgressService>();
  _subscription = container.Resolve<IOfferService>()->OnOfferShown().Subscribe(
      [analytics, progress](OfferType type, bool, const std::string& placement) {
        const EventParams where = {{placement, "Level_" + GetVisualProgress(*progress).value_or("")}};
        const EventParams offer = {{NameOf(type), where}};
        analytics->LogEvent("CommonData", {{"Offers", offer}});
      });
}

void OfferService::Construct(Ref<Container> diContainer, Ref<IProgressService> progressService,
                             Ref<IIapService> iapService, Ref<IUIService> uiService) {
  _diContainer = std::move(diContainer);
  _progressService = std::move(progressService);
  _iapService = std::move(iapService);
  _uiService = std::move(uiService);
}

Task<> OfferService::OnInitializeAsync(CancellationToken) {
  _currentRarity = GetRarity(*_progressService);
  // An empty sequence becomes a single 0, so that a draw has something to return. The saved
  // elements let the draws go on from where the previous run stopped.
  const std::vector<int>& steps = _settings->RaritySequence;
  _rarityRandomizer.emplace(steps.empty() ? std::vector{0} : steps, GetRaritySequence(*_progressService),
                            false);
  _analyticsModule.emplace(*_diContainer);
  for (const auto& handler : _settings->ConditionHandlers) InitializeAndRegisterHandler(handler);
  _disposables +=
      _iapService->OnPurchaseSuccess().Subscribe([this](const std::string& key) { OnPurchaseSuccess(key); });
  return {};
}

// The table holds one handler per condition type: a later one replaces an earlier one there, yet
// both were initialised and both get disposed.
void OfferService::InitializeAndRegisterHandler(const std::shared_ptr<IHandler>& handler) {
  handler->Initialize(*_diContainer);
  _disposables += Subscription([handler] { handler->Dispose(); });
  _handlers[handler->GetSubjectType()] = handler;
}

Task<bool> OfferService::ShowOffer(std::string placement) {
  // Before the search too: it would change what an open restock popup sells.
  const OfferData* offer = IsOfferOpen() ? nullptr : FindOffer(placement);
  if (!offer) co_return false;
  // The step is drawn only once an offer is found, so a failed search uses up nothing.
  co_await ShowOfferInternal(*offer, EnumExtensions::Add(_currentRarity, DrawRarityStep()), placement, true);
  co_return true;
}

// An open offer or an unknown type yields an empty task.
Task<> OfferService::ShowOffer(OfferType type, Rarity rarity, std::string placement) {
  const OfferData* offer = IsOfferOpen() ? nullptr : DefinitionOf(type);
  return offer ? ShowOfferInternal(*offer, rarity, placement, false) : Task<>();
}

std::pair<ViewTemplate, OfferRuntimeData> OfferService::GetOffer(OfferType type, Rarity rarity) const {
  const OfferData& offer = _settings->Offers.at(type);
  return {offer.Element, offer.ToRuntime(rarity)};
}

// typeid sees the concrete type of the condition, which is the key of the table. A condition
// without a handler fails and so holds its offer back.
bool OfferService::VerifyCondition(const ICondition& condition) const {
  const Ref<IHandler> handler = _handlers.TryGetValue(typeid(condition)).value_or(nullptr);
  return handler && handler->CanHandle(&condition) && handler->Handle(&condition);
}

// An empty list passes. Checking stops at the first failure, so the handlers of later conditions
// are not run and keep their earlier state.
bool OfferService::VerifyConditions(const Conditions& conditions) const {
  return std::ranges::all_of(conditions,
                             [this](const auto& condition) { return VerifyCondition(*condition); });
}

bool OfferService::IsOfferOpen() const {
  return static_cast<bool>(_uiService->TryGetModel<OfferViewModel>());
}

const OfferData* OfferService::DefinitionOf(OfferType type) const {
  const auto offer = _settings->Offers.find(type);
  if (offer != _settings->Offers.end()) return &offer->second;
  Log::Error("[Offers] No offer of the type {}", NameOf(type));
  return nullptr;
}

const OfferData* OfferService::FindOffer(const std::string& placement) const {
  if (!VerifyConditions(_settings->GenericConditions)) return nullptr;
  const auto types = _settings->Placements.find(placement);
  if (types == _settings->Placements.end()) {
    Log::Error("[Offers] No placement named {}", placement);
    return nullptr;
  }
  for (const OfferType type : types->second) {
    const OfferData* offer = DefinitionOf(type);
    if (!offer || VerifyConditions(offer->Conditions)) return offer;
  }
  return nullptr;
}

int OfferService::DrawRarityStep() {
  const int step = _rarityRandomizer->GetRandomElement();
  // Saved right after the draw, so that a restart goes on from the state it left.
  SetRaritySequence(*_progressService, _rarityRandomizer->CurrentElements());
  return step;
}

Task<> OfferService::ShowOfferInternal(const OfferData& offer, Rarity rarity, const std::string& placement,
                                       bool autoshown) {
  SetPendingOffer(*_progressService, false);
  const auto model = std::make_shared<OfferViewModel>(offer.ToRuntime(rarity), placement);
  // Subscribed before the view opens, so that a close cannot be missed. The type is copied because
  // the reference to the offer need not last until then.
  _popupClosed =
      model->OnViewClosed().Take(1).Subscribe([this, type = offer.Type] { _onOfferClosed.OnNext(type); });
  Task<> closed = _uiService->OpenViewAwaitable(offer.Element, model);
  _onOfferShown.OnNext(offer.Type, autoshown, placement);
  return closed;
}

// Keys that belong to no offer are ignored. The rarity never drops: buying something below the
// current one leaves it unchanged.
void OfferService::OnPurchaseSuccess(const std::string& key) {
  const IapOffer* bought = _iapService->GetOfferInfoById(key);
  if (!bought) return;
  _currentRarity = std::max(_currentRarity, bought->Rarity);
  SetRarity(*_progressService, _currentRarity);
}

}  // namespace Lexora
