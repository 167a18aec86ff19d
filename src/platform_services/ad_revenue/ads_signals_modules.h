#pragma once

#include "platform_services/ad_revenue/ad_revenue_modules.h"
#include "platform_services/api/ads_analytics_settings.h"
#include "platform_services/social/i_facebook_service.h"

namespace Sdk {
class ISocialEvents;
}

namespace Corvane {

class IIapService;

struct BatchedData {
  double Revenue = 0;
  bool IsBatchedOnce = false;
  Corvane::BatchType BatchType{};
  double Threshold = 0;
  std::string Postfix;
};

struct LayeredData {
  bool IsRevenueEnough = false;
  float CurrentRevenue = 0;
  std::vector<RevenueLayer> RevenueLayers;
  std::string Postfix;
};

// Turns US-dollar revenue into batches and lifetime milestones, both kept across runs.
class AdsSignalsModuleBase : public AdsModule {
 protected:
  AdsSignalsModuleBase(IAdsService& adsService, Ref<IProgressService> progressService);

  // For the sink's constructor, since it calls the sink's overrides.
  void Start(IAdsService& adsService);
  void ProcessBatched(double price);
  void ProcessLayered(double price);

  virtual BatchedData InitializeBatchedData() const = 0;
  virtual LayeredData InitializeLayeredData() const = 0;
  virtual void LogBatched(double revenue) = 0;
  virtual void LogLayered(const std::string& name, double revenue) = 0;
  virtual void OnImpression(const AdImpressionData& data);

  const Ref<IProgressService> _progressService;
  const std::shared_ptr<const AdsAnalyticsSettings> _analyticsSettings;

 private:
  void SetLayeredTotal(float total);

  BatchedData _batched;
  LayeredData _layered;
};

// Also counts impressions.
class AdsFirebaseSignalsModule final : public AdsSignalsModuleBase {
 public:
  AdsFirebaseSignalsModule(IAdsService& adsService, Ref<IProgressService> progressService,
                           Ref<IFirebaseService> firebaseService);

 private:
  BatchedData InitializeBatchedData() const override;
  LayeredData InitializeLayeredData() const override;
  void LogBatched(double revenue) override { LogDollars("ad_revenue_batched", revenue); }
  void LogLayered(const std::string& name, double) override;
  void OnImpression(const AdImpressionData& data) override;
  void LogDollars(const std::string& name, double revenue);

  Ref<IFirebaseService> _firebaseService;
};

// Also counts purchases.
class FacebookAdsSignalsModule final : public AdsSignalsModuleBase {
 public:
  FacebookAdsSignalsModule(IAdsService& adsService, Ref<IProgressService> progressService,
                           IIapService& iapService, Ref<Sdk::ISocialEvents> socialEvents);

 private:
  BatchedData InitializeBatchedData() const override;
  LayeredData InitializeLayeredData() const override;
  void LogBatched(double revenue) override { LogLayered("ad_revenue_batched", revenue); }
  void LogLayered(const std::string& name, double revenue) override;
  void OnPurchase(double price, const std::string& currency);

  Ref<Sdk::ISocialEvents> _socialEvents;
};

// Builds the social sink once the social SDK runs.
class SocialSignalsStarter : public ISocialModule {
 public:
  void Initialize(Container& container) override;
  void Dispose() override { _module.reset(); }

 private:
  std::optional<FacebookAdsSignalsModule> _module;
};

}  // namespace Corvane
