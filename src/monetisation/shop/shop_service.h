/*
 * Holds the shop's public state and the saved offer of the day. Callers open the shop through
 * ShowShop and follow it through the observables and reactive properties, which are handed out as
 * const so that only the service changes them. The offer survives between sessions as a bundle
 * name and a time stamp, read and written by the ShopProgress functions. The constructor takes
 * settings and view, Construct then brings the services, and initialization comes after both.
 */
#pragma once

#include "framework/progress/key.h"
#include "kit/views/ui_view.h"
#include "monetisation/api/i_shop_service.h"
#include "monetisation/api/shop_settings.h"
#include "utility/async/task_utility.h"

namespace Corvane {
class IAdsService;
class IAnalyticsService;
class IIapService;
class IProgressService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

// The bundle of the day, by name, and when its day began.
struct SaveOfferData {
  std::string Key;
  // A record with no saved time keeps the earliest date, so it counts as older than any real day.
  DateTime TimeStamp = MinDateTime;

  void Bind(JsonFields& field);
};

namespace ShopProgress {
// Names the saved record, so a changed string would no longer find offers that players already
// have stored.
inline constexpr auto OfferDataKey = "OfferData";
inline const Key<SaveOfferData> OfferData{OfferDataKey};

SaveOfferData GetOfferData(IProgressService& progress);
void SetOfferData(IProgressService& progress, const std::string& key, DateTime timeStamp);
void CleanOfferData(IProgressService& progress);
}  // namespace ShopProgress

class ShopAnalyticsModule {
 public:
  ShopAnalyticsModule(const IShopService& shopService, Ref<IAnalyticsService> analyticsService);

 private:
  Subscription _subscription;
};

class ShopService : public Initializable, public IShopService {
 public:
  ShopService(std::shared_ptr<Lexora::ShopSettings> settings, ViewTemplate shopView)
      : _shopSettings(std::move(settings)), _shopView(std::move(shopView)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService, Ref<IIapService> iapService,
                 Ref<IUIService> uiService, Ref<IAdsService> adsService,
                 Ref<IAnalyticsService> analyticsService);

  const Observable<std::string>& OnShopShown() const override { return _onShopShown; }
  const Observable<>& OnShopChanged() const override { return _onShopChanged; }
  const ReactiveProperty<bool>& AreFreeItemsAvailable() const override { return _areFreeItemsAvailable; }
  const ReactiveProperty<ActiveShopOffer>& ActiveOffer() const override { return _activeOffer; }
  const Lexora::ShopSettings& ShopSettings() const override { return *_shopSettings; }

  void ShowShop(const std::string& placement, ShopOptions options) override;
  void SetTimeStamp(const std::string& key) override;
  // Yields a span, not a bool: a present but zero span still tests as true.
  std::optional<TimeSpan> HasTimeStampToday(const std::string& key) const override;
  void ResetTimers() override;
  void RewindTimers() override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  // Moves the stored rotation on by the days that have passed.
  ActiveShopOffer GetCurrentOffer();
  void UpdateCurrentOffer();
  void OnPurchaseSuccess(const std::string& key);
  void UpdateFreeItems();
  void SetMidnightTimer();

  std::shared_ptr<Lexora::ShopSettings> _shopSettings;
  ViewTemplate _shopView;
  Ref<IProgressService> _progressService;
  Ref<IIapService> _iapService;
  Ref<IUIService> _uiService;
  Ref<IAdsService> _adsService;
  Ref<IAnalyticsService> _analyticsService;

  Subject<std::string> _onShopShown;
  Subject<> _onShopChanged;
  ReactiveProperty<ActiveShopOffer> _activeOffer;
  ReactiveProperty<bool> _areFreeItemsAvailable;
  CancellableTask _offerTimer;
  CancellableTask _midnightTimer;
  // Optional because it needs the analytics service, which the constructor does not have. As the
  // last member it is destroyed first, before the subjects above.
  std::optional<ShopAnalyticsModule> _analyticsModule;
};

}  // namespace Lexora
