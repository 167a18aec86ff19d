#pragma once

#include "monetisation/api/ad_records.h"
#include "monetisation/api/i_ads_service.h"

namespace Sdk {
class IProductAnalytics;
}

namespace Corvane {

class IAnalyticsService;
class IAttributionService;
class IFirebaseService;
class IProgressService;

// Listens from its construction until it is disposed.
class AdsModule : public IDisposable {
 public:
  void Dispose() override { _disposables.Dispose(); }

 protected:
  DisposableBag _disposables;
};

// Every impression to app analytics.
class AdsFirebaseModule : public AdsModule {
 public:
  AdsFirebaseModule(IAdsService& adsService, Ref<IFirebaseService> firebaseService);
};

// Every impression's revenue to attribution.
class AdsAdjustModule : public AdsModule {
 public:
  AdsAdjustModule(IAdsService& adsService, Ref<IAttributionService> attributionService);
};

// Every impression's revenue to product analytics.
class AdsMetricaModule : public AdsModule {
 public:
  AdsMetricaModule(IAdsService& adsService, Ref<Sdk::IProductAnalytics> productAnalytics);
};

// The game's own ad events.
class AdsAnalyticsModule : public AdsModule {
 public:
  AdsAnalyticsModule(IAdsService& adsService, Ref<IAnalyticsService> analyticsService,
                     Ref<IProgressService> progressService);

 private:
  void OnImpression(const AdImpressionData& data);
  void OnReward();

  Ref<IAnalyticsService> _analyticsService;
  Ref<IProgressService> _progressService;
  AdImpressionData _lastRewardImpression;
};

}  // namespace Corvane
