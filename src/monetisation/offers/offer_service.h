/*
 * Declares the service that picks and shows offers, and the module that reports them. Settings
 * come in through the constructor and services through Construct; OnInitializeAsync then readies
 * the handlers, the rarity draw and the analytics, on which a search depends. The current rarity,
 * the draw sequence and the handler table are the state that calls share.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "monetisation/api/i_offer_service.h"
#include "utility/collections/box_randomizer.h"

namespace Corvane {
class IIapService;
class IProgressService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

// Reports every offer that is shown.
class OfferAnalyticsModule : public IDisposable {
 public:
  explicit OfferAnalyticsModule(Container& container);
  void Dispose() override { _subscription.Dispose(); }

 private:
  Subscription _subscription;
};

class OfferService : public Initializable, public IOfferService {
 public:
  explicit OfferService(std::shared_ptr<OfferSettings> settings) : _settings(std::move(settings)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> diContainer, Ref<IProgressService> progressService,
                 Ref<IIapService> iapService, Ref<IUIService> uiService);

  const ShownEvent& OnOfferShown() const override { return _onOfferShown; }
  const Observable<OfferType>& OnOfferClosed() const override { return _onOfferClosed; }
  OfferSettings& Settings() const override { return *_settings; }

  // Gives false when an offer is already open or none qualifies, and true only after the popup's
  // task has finished.
  Task<bool> ShowOffer(std::string placement) override;
  // Checks no conditions, and reports the showing as not autoshown.
  Task<> ShowOffer(OfferType type, Rarity rarity, std::string placement) override;
  std::pair<ViewTemplate, OfferRuntimeData> GetOffer(OfferType type, Rarity rarity) const override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override { _analyticsModule.reset(); }
  const HandlerTable& Handlers() const override { return _handlers; }

 private:
  void InitializeAndRegisterHandler(const std::shared_ptr<IHandler>& handler);
  bool VerifyCondition(const ICondition& condition) const;
  bool VerifyConditions(const Conditions& conditions) const;
  bool IsOfferOpen() const;
  // Both are null when there is nothing to show.
  const OfferData* DefinitionOf(OfferType type) const;
  // Const, yet running the conditions can change what a handler remembers, such as the resource to
  // restock.
  const OfferData* FindOffer(const std::string& placement) const;
  int DrawRarityStep();
  Task<> ShowOfferInternal(const OfferData& offer, Rarity rarity, const std::string& placement,
                           bool autoshown);
  void OnPurchaseSuccess(const std::string& key);

  std::shared_ptr<OfferSettings> _settings;
  Subject<OfferType, bool, std::string> _onOfferShown;
  Subject<OfferType> _onOfferClosed;
  // Just a starting value; initialisation replaces it with the stored one.
  Rarity _currentRarity = Rarity::Five;
  Ref<Container> _diContainer;
  Ref<IProgressService> _progressService;
  Ref<IIapService> _iapService;
  Ref<IUIService> _uiService;
  // Optional because it needs the container, which arrives only with Construct.
  std::optional<OfferAnalyticsModule> _analyticsModule;
  HandlerTable _handlers;
  // Filled at initialisation, since its starting elements come from the stored progress.
  std::optional<BoxRandomizer<int>> _rarityRandomizer;
  Subscription _popupClosed;
};

}  // namespace Lexora
