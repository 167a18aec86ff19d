/*
 * Starts the mediation SDK and drives its ads through calls that name an ad unit. Providers
 * subscribe to the SDK's events for their kind first and then load or create, so early answers are
 * not lost. Views live inside the SDK, so moving and destroying them goes by unit id, and the MREC
 * provider remembers whether it was moved.
 */
#include "monetisation/ads/providers/max_providers.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"

namespace Corvane {

Task<std::optional<std::string>> AdvertisingId::Get(Ref<Sdk::IAdvertisingId> plugin,
                                                    CancellationToken token) {
  // Shared with the job, because a cancelled wait can end this coroutine while the thread pool is
  // still writing the result.
  const auto id = std::make_shared<std::optional<std::string>>();
  // PrepareLookup runs here, on the calling thread; just the lookup it returns runs on the pool.
  // An exception there counts as having no id.
  const auto job = [id, lookup = plugin->PrepareLookup()] {
    try {
      *id = lookup();
    } catch (const std::exception&) {
      id->reset();
    }
  };
  co_await WithCancellation(RunOnThreadPool(job), token);
  co_return *id;
}

Task<> MaxInitializer::Initialize(Ref<Sdk::IAdMediation> sdk, Ref<Sdk::IAdvertisingId> advertisingId,
                                  bool isPersonalized, bool testMode, CancellationToken token) {
  if (sdk->IsInitialized()) co_return;
  if (testMode) {
    const std::string id = (co_await AdvertisingId::Get(advertisingId, token)).value_or("");
    // A missing or empty id is not registered, and start-up goes on without it.
    if (!id.empty()) sdk->SetTestDeviceIds({id});
  }
  sdk->SetVerboseLogging(testMode);
  // Set before Start, so the SDK has the consent choice when it begins.
  sdk->SetHasUserConsent(isPersonalized);
  const CompletionSource<> started;
  sdk->Start([started] { started.TrySetResult(); });
  co_await WithCancellation(started.GetTask(), token);
}

Sdk::IAdMediation::Position MaxAdPositionExtensions::ToMaxPosition(AdPosition position) {
  using enum Sdk::IAdMediation::Position;
  // Indexed by the enum's number like the fallback network's table, but index 3 is CenterLeft here
  // and Center there.
  constexpr std::array Positions{TopLeft,     TopCenter,  TopRight,     CenterLeft, Centered,
                                 CenterRight, BottomLeft, BottomCenter, BottomRight};
  return IsDefined(position) ? Positions[static_cast<size_t>(position)] : BottomCenter;
}

// The network is the one named in the ad info, not the mediator; the currency is fixed to USD.
AdImpressionData MaxImpressionData::Create(const Sdk::AdInfo& adInfo, AdFormat format) {
  return {
      .Mediation = AdNetwork::Max,
      .Format = format,
      .Network = adInfo.networkName,
      .AdUnitId = adInfo.adUnitId,
      .Placement = adInfo.placement.empty() ? NameOf(format) : adInfo.placement,
      .Revenue = adInfo.revenue,
      .Currency = "USD",
      .Precision = adInfo.revenuePrecision,
  };
}

MaxFullScreenProvider::MaxFullScreenProvider(Sdk::IAdMediation& sdk, AdFormat format, std::string adUnitId)
    : FullScreenProvider(format), _sdk(sdk), _adUnitId(std::move(adUnitId)) {
  Listen(sdk.Events(_kind),
         [format](const Sdk::AdInfo& ad) { return MaxImpressionData::Create(ad, format); });
  Load();
}

MaxViewProvider::MaxViewProvider(Sdk::IAdMediation& sdk, AdFormat format, std::string adUnitId)
    : _sdk(sdk), _adUnitId(std::move(adUnitId)), _kind(ToAdKind(format)) {
  Listen(sdk.Events(_kind),
         [format](const Sdk::AdInfo& ad) { return MaxImpressionData::Create(ad, format); });
}

void MaxViewProvider::Dispose() {
  OnScreenProvider::Dispose();
  _sdk->DestroyView(_kind, _adUnitId);
}

MaxBannerProvider::MaxBannerProvider(Sdk::IAdMediation& sdk, std::string adUnitId, AdPosition position,
                                     int width)
    : MaxViewProvider(sdk, AdFormat::Banner, std::move(adUnitId)) {
  sdk.CreateBanner(_adUnitId, ToMaxPosition(position), false);
  sdk.StartBannerAutoRefresh(_adUnitId);
  sdk.SetBannerExtraParameter(_adUnitId, "collapsible", "none");
  sdk.SetBannerBackgroundColor(_adUnitId, Color::Black());
  // A width of 0 makes no call and leaves the SDK's own width.
  if (width > 0) sdk.SetBannerWidth(_adUnitId, width);
}

void MaxBannerProvider::Show() {
  MaxViewProvider::Show();
  UpdateLayout();
}

void MaxBannerProvider::OnLoadFailed(const std::string& error) {
  Log::Warning("[Ads] The mediation SDK's banner failed to load: {}", error);
}

MaxMrecProvider::MaxMrecProvider(Sdk::IAdMediation& sdk, std::string adUnitId, AdPosition position)
    : MaxViewProvider(sdk, AdFormat::Mrec, std::move(adUnitId)), _position(ToMaxPosition(position)) {
  sdk.CreateMrec(_adUnitId, _position);
}

void MaxMrecProvider::Show() {
  // After a Show at coordinates the configured position is restored once; otherwise the view is
  // not moved.
  if (std::exchange(_moved, false)) _sdk->UpdateMrecPosition(_adUnitId, _position);
  MaxViewProvider::Show();
}

void MaxMrecProvider::Show(int x, int y) {
  const float density = _sdk->GetScreenDensity();
  // Coordinates are divided by the screen density: x 600 at density 3 is sent as 200.
  _sdk->UpdateMrecPosition(_adUnitId, Saturate(static_cast<float>(x) / density),
                           Saturate(static_cast<float>(y) / density));
  _moved = true;
  MaxViewProvider::Show();
}

}  // namespace Corvane
