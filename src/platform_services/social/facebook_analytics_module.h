/*
 * Declares the reporter that links the ads and purchase events to the social SDK from Initialize
 * until Dispose.
 */
#pragma once

#include "platform_services/social/i_facebook_service.h"
#include "sdk/social_events.h"

namespace Sdk {
struct StoreProduct;
}

namespace Corvane {

struct AdImpressionData;
struct AdsAnalyticsSettings;

// Reports ad impressions and purchases as app events.
class FacebookAnalyticsModule : public ISocialModule {
 public:
  void Initialize(Container& container) override;
  void Dispose() override { _disposables.Dispose(); }

 private:
  void OnImpression(const AdImpressionData& data);
  void OnPurchase(const Sdk::StoreProduct& product);

  // Unset until Initialize, which must therefore run before either handler.
  Ref<Sdk::ISocialEvents> _sdk;
  std::shared_ptr<const AdsAnalyticsSettings> _analyticsSettings;
  DisposableBag _disposables;
};

}  // namespace Corvane
