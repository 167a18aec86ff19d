/*
 * Connects the offer service and the extra-sale module to their settings. InstallOffers gives each
 * offer its template and sets the condition handlers before the service is constructed, then calls
 * InstallExtraSale, which adds page visuals and a generic module. Each settings object is shared
 * with a remote serializable.
 */
#include "app/installers.h"
#include "monetisation/modules/extra_sale_module.h"
#include "monetisation/modules/extra_sale_pages.h"
#include "monetisation/offers/condition_handlers.h"
#include "monetisation/offers/offer_service.h"
#include "monetisation/offers/offer_settings_serializable.h"
#include "monetisation/offers/offer_view.h"
#include "utility/collections/enum_utility.h"

namespace Lexora {
namespace {

void InstallExtraSale(Composition& app) {
  const auto settings = app.Settings<ExtraSaleSettings>("extra_sale");
  settings->Visuals[ExtraSaleModule::PacksPage] = &BuildPacksPage;
  // Visuals are keyed by bundle, so two rarities with the same bundle write one entry. A bundle
  // keyed like the packs page would replace that page.
  for (const auto& [rarity, bundle] : settings->Bundles) settings->Visuals[bundle] = &BuildBundlePage;

  app.List<IRemoteSerializable>().push_back(std::make_shared<ExtraSaleSettingsSerializable>(settings));
  app.List<IGenericServiceModule>().push_back(std::make_shared<ExtraSaleModule>(settings));
}

}  // namespace

void InstallOffers(Composition& app) {
  const auto settings = app.Settings<OfferSettings>("offers");
  // The reference matters: with a copy, the template would be lost at the end of each pass.
  for (auto& [type, offer] : settings->Offers) offer.Element = OfferTemplateOf(type);
  // Replaces the whole list. The cooldown handler takes its offer types from the enum, not from a
  // list kept here.
  settings->ConditionHandlers = {
      std::make_shared<AmountConditionHandler>(),
      std::make_shared<TotalAmountConditionHandler>(),
      std::make_shared<LevelCompleteConditionHandler>(),
      std::make_shared<PayerConditionHandler>(),
      std::make_shared<CooldownConditionHandler>(EnumUtility::CreateIEnumerable<OfferType>()),
      std::make_shared<RestockConditionHandler>(),
      std::make_shared<NoAdsConditionHandler>(),
  };

  app.List<IRemoteSerializable>().push_back(std::make_shared<ProjectOfferSettingsSerializable>(settings));
  app.services.Add<IOfferService>(ServiceSlot::Offers, std::make_shared<OfferService>(settings));
  InstallExtraSale(app);
}

}  // namespace Lexora
