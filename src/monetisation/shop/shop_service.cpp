/*
 * Keeps the shop's daily state: which bundle is on offer, and whether a daily gift can be claimed.
 * The bundle follows from a saved name and start time, which GetCurrentOffer carries forward to
 * the present and UpdateCurrentOffer publishes. Gifts depend on a stamp per product that counts
 * for the current UTC day. Two timers start themselves again, one at the end of the bundle's day
 * and one at midnight. Construct must run before OnInitializeAsync, and OnRelease stops the
 * timers.
 */
#include "monetisation/shop/shop_service.h"

#include <algorithm>

#include "framework/progress/progress_keys.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"
#include "monetisation/api/shop_view.h"
#include "platform_services/api/i_analytics_service.h"
#include "utility/time/time_extensions.h"

namespace Lexora {
namespace {

constexpr std::chrono::days Day(1);

// The extra second puts the call past the boundary.
CancellableTask JustAfter(TimeSpan span, const TaskUtility::Callback& callback) {
  return TaskUtility::Delay(RoundedSeconds(span) + 1, callback);
}

}  // namespace

void SaveOfferData::Bind(JsonFields& field) {
  // The date travels as ISO text. It is formatted up front for writing; when reading, the field
  // replaces it and the parsed result is stored, or an error is thrown if it is no date.
  std::string stamp = FormatIso(TimeStamp);
  field("Key", Key);
  field.Required("TimeStamp", stamp);
  const std::optional<DateTime> parsed = ParseIso(stamp);
  if (field.IsReading()) TimeStamp = parsed ? *parsed : throw JsonError("TimeStamp is no date");
}

namespace ShopProgress {

// Unlike a key's Get, an empty or null record is logged as unreadable here.
SaveOfferData GetOfferData(IProgressService& progress) {
  return progress.GetRecord<SaveOfferData>(OfferData.Name()).value_or(SaveOfferData());
}
void SetOfferData(IProgressService& progress, const std::string& key, DateTime timeStamp) {
  OfferData.Set(progress, {key, timeStamp});
}
void CleanOfferData(IProgressService& progress) { OfferData.Clear(progress); }

}  // namespace ShopProgress

// Logs the placement each time the shop is shown, for as long as the module holds its
// subscription.
ShopAnalyticsModule::ShopAnalyticsModule(const IShopService& shopService,
                                         Ref<IAnalyticsService> analyticsService)
    : _subscription(shopService.OnShopShown().Subscribe([analyticsService](const std::string& placement) {
        analyticsService->LogEvent("CommonData", EventParams{{"Shop", placement}});
      })) {}

void ShopService::Construct(Ref<IProgressService> progressService, Ref<IIapService> iapService,
                            Ref<IUIService> uiService, Ref<IAdsService> adsService,
                            Ref<IAnalyticsService> analyticsService) {
  _progressService = std::move(progressService);
  _iapService = std::move(iapService);
  _uiService = std::move(uiService);
  _adsService = std::move(adsService);
  _analyticsService = std::move(analyticsService);
}

Task<> ShopService::OnInitializeAsync(CancellationToken) {
  // The offer is set before purchases are subscribed to, so the handler finds it in place.
  UpdateCurrentOffer();
  SetMidnightTimer();
  _analyticsModule.emplace(*this, _analyticsService);
  _disposables +=
      _iapService->OnPurchaseSuccess().Subscribe([this](const std::string& key) { OnPurchaseSuccess(key); });
  return {};
}

// The timer callbacks hold a bare pointer to this service, so they must not outlast it.
void ShopService::OnRelease() {
  _offerTimer.Dispose();
  _midnightTimer.Dispose();
  _analyticsModule.reset();
}

ActiveShopOffer ShopService::GetCurrentOffer() {
  const std::vector<const ShopOfferData*> bundles = _shopSettings->SwapBundles();
  if (bundles.empty()) return {};

  const DateTime now = Clock::UtcNow();
  const SaveOfferData saved = ShopProgress::GetOfferData(*_progressService);
  const auto found = std::ranges::find(bundles, saved.Key, &ShopOfferData::Name);
  ActiveShopOffer current{bundles.front(), now};
  if (found != bundles.end()) {
    // Also when the clock was set back.
    if (now - saved.TimeStamp < Day) return {*found, saved.TimeStamp};
    const int64_t days = (now - saved.TimeStamp) / Day;
    // The start moves by whole days, so the change keeps its time of day however late the game is
    // opened.
    current = {bundles[(found - bundles.begin() + days) % std::ssize(bundles)], saved.TimeStamp + days * Day};
  }
  ShopProgress::SetOfferData(*_progressService, current.Data->Name, current.TimeStamp);
  return current;
}

// The value is set before the change event, so listeners read the new offer. An offer that began
// 20 hours ago brings the next call in about 4 hours; without an offer no timer is started.
void ShopService::UpdateCurrentOffer() {
  const ActiveShopOffer offer = GetCurrentOffer();
  _activeOffer.SetValue(offer);
  _onShopChanged.OnNext();
  if (offer.Data)
    _offerTimer = JustAfter(offer.TimeStamp + Day - Clock::UtcNow(), [this] { UpdateCurrentOffer(); });
}

// Buying from the active bundle brings in the next one at once, with a full day from now. A single
// bundle follows itself, as (0 + 1) % 1 is 0. The search compares pointers, so SwapBundles must
// return the same objects at each call.
void ShopService::OnPurchaseSuccess(const std::string& key) {
  const ShopOfferData* active = _activeOffer.Value().Data;
  if (!active || std::ranges::count(active->Products, key) == 0) return;
  const std::vector<const ShopOfferData*> bundles = _shopSettings->SwapBundles();
  const auto next = (std::ranges::find(bundles, active) - bundles.begin() + 1) % std::ssize(bundles);
  // Saved first, because UpdateCurrentOffer reads the record back.
  ShopProgress::SetOfferData(*_progressService, bundles[next]->Name, Clock::UtcNow());
  UpdateCurrentOffer();
}

void ShopService::ShowShop(const std::string& placement, ShopOptions options) {
  // The timer runs on game time, which stands still while the device sleeps.
  const ActiveShopOffer& offer = _activeOffer.Value();
  // An outdated offer is replaced before the view is opened.
  if (offer.Data && Clock::UtcNow() - offer.TimeStamp >= Day) UpdateCurrentOffer();

  _uiService->OpenViewAsync(_shopView, std::make_shared<ShopUIViewModel>(std::move(options))).Forget();
  // Sent once the view has been requested, without waiting for it to open.
  _onShopShown.OnNext(placement);
}

// The stamp is stored first, since the availability flag is computed from it.
void ShopService::SetTimeStamp(const std::string& key) {
  SetCurrentTimeStamp(*_progressService, key);
  UpdateFreeItems();
}

// A key without a stamp falls back to the earliest date, which is not today, and gives nothing.
// For a stamped key the result is the time since midnight, not since the stamp.
std::optional<TimeSpan> ShopService::HasTimeStampToday(const std::string& key) const {
  if (!IsTodayUTC(GetTimeStampDefault(*_progressService, key, MinDateTime))) return std::nullopt;
  return GetTimeFromMidnight();
}

// One claimable product is enough. An ad product counts only if a rewarded ad can be shown at the
// moment of this call.
void ShopService::UpdateFreeItems() {
  _areFreeItemsAvailable.SetValue(
      std::ranges::any_of(_shopSettings->DailyProducts(), [this](const ProductData* product) {
        return !HasTimeStampToday(product->Key) &&
               (product->Type != ProductType::Ads || _adsService->CanShowRewarded());
      }));
}

// Each run refreshes the gifts for the new day and sets the timer for the next midnight.
void ShopService::SetMidnightTimer() {
  UpdateFreeItems();
  _midnightTimer = JustAfter(GetTimeTillMidnight(), [this] { SetMidnightTimer(); });
}

void ShopService::ResetTimers() {
  for (const ProductData* product : _shopSettings->DailyProducts())
    CleanTimeStamp(*_progressService, product->Key);
  UpdateFreeItems();
}

// Leaves the saved bundle 20 seconds of its day: at a day less 20 seconds old it is still current,
// and the new timer then moves on to the next.
void ShopService::RewindTimers() {
  ShopProgress::SetOfferData(*_progressService, ShopProgress::GetOfferData(*_progressService).Key,
                             Clock::UtcNow() - Day + std::chrono::seconds(20));
  UpdateCurrentOffer();
}

}  // namespace Lexora
