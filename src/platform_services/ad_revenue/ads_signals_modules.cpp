/*
 * Adds up ad revenue in saved progress and sends an event when the sum is large enough. The base
 * class keeps two sums: a batch, which is sent and restarted at a threshold, and a layered total,
 * which only grows and reports each layer it passes. Derived classes supply the settings and send
 * the events. The postfix keeps the saved sums of the social module apart from those of the
 * Firebase one. The social module also counts purchases, and the Firebase module adds an event
 * after a set number of ads.
 */
#include "platform_services/ad_revenue/ads_signals_modules.h"

#include "framework/progress/monetisation_keys.h"
#include "monetisation/api/ads_settings.h"
#include "monetisation/api/i_iap_service.h"
#include "player_data/api/i_firebase_service.h"
#include "sdk/social_events.h"

namespace Corvane {
namespace {

constexpr auto Dollars = "USD";
constexpr auto SocialPostfix = "Meta";

// Within what a float holds, which is how the social SDK takes its sums.
double Bounded(double amount) {
  // NaN counts as nothing, because once added to a running sum it would never leave it. Infinite
  // amounts become the largest float.
  constexpr double Largest = std::numeric_limits<float>::max();
  return std::isnan(amount) ? 0 : std::clamp(amount, -Largest, Largest);
}

}  // namespace

AdsSignalsModuleBase::AdsSignalsModuleBase(IAdsService& adsService, Ref<IProgressService> progressService)
    : _progressService(std::move(progressService)),
      _analyticsSettings(adsService.Settings().AdsAnalyticsSettings) {}

// Called from the derived constructors, not the base one, because it calls virtual methods whose
// overrides are not yet in place while the base is being built. The data is set up first, since
// its postfix selects which saved sums to load.
void AdsSignalsModuleBase::Start(IAdsService& adsService) {
  _batched = InitializeBatchedData();
  _batched.Revenue = GetAdRevenueBatched(*_progressService, _batched.Postfix);
  _batched.IsBatchedOnce =
      _batched.BatchType == BatchType::Once && GetOnceBatched(*_progressService, _batched.Postfix);
  _layered = InitializeLayeredData();
  // Restores the total without logging, so layers passed in an earlier session are not reported
  // again.
  SetLayeredTotal(GetAdRevenueLayered(*_progressService, _layered.Postfix));
  _disposables +=
      adsService.OnImpression().Subscribe([this](const AdImpressionData& data) { OnImpression(data); });
}

void AdsSignalsModuleBase::OnImpression(const AdImpressionData& data) {
  // The sums have no currency of their own and nothing is converted, so other currencies are left
  // out.
  if (data.Currency != Dollars) return;
  ProcessBatched(data.Revenue);
  ProcessLayered(data.Revenue);
}

void AdsSignalsModuleBase::ProcessBatched(double price) {
  if (_batched.BatchType != BatchType::Taichi && _batched.BatchType != BatchType::Once) return;
  _batched.Revenue = Bounded(_batched.Revenue + Bounded(price));
  // With a threshold of 0.5 and 0.45 saved, 0.03 only saves 0.48; a further 0.04 makes 0.52, which
  // is sent whole, and the next batch starts from zero. In Once mode the first batch sets
  // IsBatchedOnce, and from then on each amount is sent at once, however small.
  if (_batched.Revenue < _batched.Threshold && !_batched.IsBatchedOnce)
    return SetAdRevenueBatched(*_progressService, _batched.Revenue, _batched.Postfix);

  LogBatched(std::exchange(_batched.Revenue, 0));
  const Preferences::Batch batch;
  ClearAdRevenueBatched(*_progressService, _batched.Postfix);
  if (_batched.BatchType == BatchType::Once) {
    SetOnceBatched(*_progressService, _batched.Postfix);
    _batched.IsBatchedOnce = true;
  }
}

void AdsSignalsModuleBase::ProcessLayered(double price) {
  if (_layered.IsRevenueEnough) return;
  const float total = UpdateAdRevenueLayered(*_progressService, price, _layered.Postfix);
  // Relies on layers sorted by rising value, as it stops at the first one above the total. With
  // layers at 0.1, 0.5 and 1, a rise from 0.05 to 0.6 logs the first two, both with 0.6. Layers at
  // or below the previous total were logged before and are skipped.
  for (const RevenueLayer& layer : _layered.RevenueLayers) {
    if (layer.Value > total) break;
    if (layer.Value > _layered.CurrentRevenue) LogLayered(layer.Name, total);
  }
  SetLayeredTotal(total);
}

void AdsSignalsModuleBase::SetLayeredTotal(float total) {
  _layered.CurrentRevenue = total;
  // The last layer is taken as the highest; once it is reached, ProcessLayered stops adding and
  // saving. With no layers, any total from zero up counts as enough.
  _layered.IsRevenueEnough =
      total >= (_layered.RevenueLayers.empty() ? 0 : _layered.RevenueLayers.back().Value);
}

AdsFirebaseSignalsModule::AdsFirebaseSignalsModule(IAdsService& adsService,
                                                   Ref<IProgressService> progressService,
                                                   Ref<IFirebaseService> firebaseService)
    : AdsSignalsModuleBase(adsService, std::move(progressService)),
      _firebaseService(std::move(firebaseService)) {
  Start(adsService);
}

BatchedData AdsFirebaseSignalsModule::InitializeBatchedData() const {
  return {.BatchType = _analyticsSettings->BatchType, .Threshold = _analyticsSettings->Threshold};
}

LayeredData AdsFirebaseSignalsModule::InitializeLayeredData() const {
  return {.RevenueLayers = _analyticsSettings->RevenueLayers};
}

// The layer's name is the whole signal here; the total is not sent.
void AdsFirebaseSignalsModule::LogLayered(const std::string& name, double) {
  _firebaseService->LogEvent(name);
}

void AdsFirebaseSignalsModule::LogDollars(const std::string& name, double revenue) {
  _firebaseService->LogEvent(name, {{"value", revenue}, {"currency", Dollars}});
}

void AdsFirebaseSignalsModule::OnImpression(const AdImpressionData& data) {
  // Lives to the end of the method, so it spans the base class's writes as well as the counter's.
  const Preferences::Batch batch;
  AdsSignalsModuleBase::OnImpression(data);

  // Revenue is added before the format check, so the sum includes banners even when they are not
  // counted. An impression in another currency adds nothing to the sum but can still count as an
  // ad.
  const double total = UpdateAdCounterRevenue(*_progressService, data.Currency == Dollars ? data.Revenue : 0);
  if (!_analyticsSettings->AddBanners && !IsExpensive(data.Format)) return;
  int count = SaturatingAdd(GetAdCounter(*_progressService), 1);
  // With a CounterThreshold of 10, the tenth counted ad sends the revenue gathered since the last
  // event, and both the sum and the count start over.
  if (count >= _analyticsSettings->CounterThreshold) {
    LogDollars("ad_counter", total);
    ClearAdCounterRevenue(*_progressService);
    count = 0;
  }
  SetAdCounter(*_progressService, count);
}

FacebookAdsSignalsModule::FacebookAdsSignalsModule(IAdsService& adsService,
                                                   Ref<IProgressService> progressService,
                                                   IIapService& iapService,
                                                   Ref<Sdk::ISocialEvents> socialEvents)
    : AdsSignalsModuleBase(adsService, std::move(progressService)), _socialEvents(std::move(socialEvents)) {
  Start(adsService);
  _disposables += iapService.OnPurchaseSuccessDetailed().Subscribe(
      [this](const Sdk::StoreProduct& product, const auto&, const auto&) {
        OnPurchase(product.LocalizedPrice(), product.isoCurrencyCode);
      });
}

BatchedData FacebookAdsSignalsModule::InitializeBatchedData() const {
  return {.BatchType = _analyticsSettings->BatchTypeMeta,
          .Threshold = _analyticsSettings->ThresholdMeta,
          .Postfix = SocialPostfix};
}

LayeredData FacebookAdsSignalsModule::InitializeLayeredData() const {
  return {.RevenueLayers = _analyticsSettings->MetaRevenueLayers, .Postfix = SocialPostfix};
}

void FacebookAdsSignalsModule::LogLayered(const std::string& name, double revenue) {
  _socialEvents->LogAppEvent(name, static_cast<float>(revenue),
                             {{Sdk::ISocialEvents::CurrencyParameter, Dollars}});
}

// Purchases go into the same sums as ad revenue, so one batch or layer can be reached by both
// together. The two settings switch this on separately for the batch and for the layers.
void FacebookAdsSignalsModule::OnPurchase(double price, const std::string& currency) {
  if (currency != Dollars) return;
  if (_analyticsSettings->AddMetaIapBatched) ProcessBatched(price);
  if (_analyticsSettings->AddMetaIapLayered) ProcessLayered(price);
}

void SocialSignalsStarter::Initialize(Container& container) {
  // Built in place, because the module's handlers capture its address and it must not move
  // afterwards.
  _module.emplace(*container.Resolve<IAdsService>(), container.Resolve<IProgressService>(),
                  *container.Resolve<IIapService>(), container.Resolve<Sdk::ISocialEvents>());
}

}  // namespace Corvane
