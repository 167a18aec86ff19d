/*
 * Drives the fallback network: starts its SDK, holds one full-screen ad per provider and keeps the
 * banner and MREC views. A full-screen ad goes from Load to Hold, then Display, and reaches
 * OnEnded whether it was closed or failed to show. Its event subscriptions share the ad's life, so
 * ReleaseAd ends both together.
 */
#include "monetisation/ads/providers/admob_providers.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"

namespace Corvane {

Task<> AdmobInitializer::Initialize(Ref<Sdk::IFallbackAds> sdk, bool isPersonalized, bool isForFamily,
                                    CancellationToken token) {
  if (sdk->IsInitialized()) co_return;
  sdk->SetPauseAppInBackground(true);
  sdk->SetRaiseEventsOnMainThread(true);
  sdk->SetRequestConfiguration({.personalized = isPersonalized, .underAgeOfConsent = isForFamily});
  const CompletionSource<> started;
  // The callback keeps its own copy of the source, so an answer that comes after a cancelled wait
  // does not touch this coroutine's frame.
  sdk->Start([started] { started.TrySetResult(); });
  co_await WithCancellation(started.GetTask(), token);
}

Sdk::IFallbackAds::Position AdmobAdPositionExtensions::ToAdmobPosition(AdPosition position) {
  using enum Sdk::IFallbackAds::Position;
  // Indexed by the enum's number, so the order must follow AdPosition. Indices 3 to 5 all become
  // Center, and an undefined value falls back to Bottom.
  constexpr std::array Positions{TopLeft, Top,        TopRight, Center,     Center,
                                 Center,  BottomLeft, Bottom,   BottomRight};
  return IsDefined(position) ? Positions[static_cast<size_t>(position)] : Bottom;
}

// Revenue arrives in millionths: 12,500 micros become 0.0125. An empty placement is replaced by
// the format's name.
AdImpressionData AdmobImpressionData::Create(const Sdk::AdValue& value, AdFormat format,
                                             const std::string& adUnitId, const std::string& placement) {
  return {
      .Mediation = AdNetwork::Admob,
      .Format = format,
      .Network = NameOf(AdNetwork::Admob),
      .AdUnitId = adUnitId,
      .Placement = placement.empty() ? NameOf(format) : placement,
      .Revenue = static_cast<double>(value.micros) / 1e6,
      .Currency = value.currencyCode,
      .Precision = NameOf(value.precision),
  };
}

AdmobFullScreenProvider::AdmobFullScreenProvider(Sdk::IFallbackAds& sdk, AdFormat format,
                                                 std::string adUnitId)
    : FullScreenProvider(format), _sdk(sdk), _adUnitId(std::move(adUnitId)) {
  Load();
}

void AdmobFullScreenProvider::Load() {
  // Releasing the ad on screen would lose its close and its reward; the next loads when it ends.
  if (_isShowing.Value()) return;
  ReleaseAd();
  // The answer may come after Dispose, or when an ad from an overlapping load is already on
  // screen; the new ad is then dropped.
  _sdk->Load(_kind, _adUnitId, [self = Ref(this)](auto ad, const std::string&) {
    if (!self || self->_disposed || self->_isShowing.Value()) return;
    ad ? self->Hold(std::move(ad)) : self->OnLoadFailed();
  });
}

void AdmobFullScreenProvider::Hold(std::shared_ptr<Sdk::IFallbackAds::FullScreenAd> ad) {
  // Overlapping loads can both succeed, so the earlier ad and its subscriptions go first.
  ReleaseAd();
  _ad = std::move(ad);
  const Sdk::AdEvents<Sdk::AdValue>& events = _ad->Events();
  _disposables += events.revenuePaid.Subscribe([this](const Sdk::AdValue& value) {
    _onImpression.OnNext(AdmobImpressionData::Create(value, _format, _adUnitId, _lastPlacement));
  });
  _disposables += events.hidden.Subscribe([this] { OnEnded(); });
  _disposables += events.displayFailed.Subscribe([this] { OnEnded(); });
  OnLoaded();
}

void AdmobFullScreenProvider::ReleaseAd() {
  _disposables.Dispose();
  _ad.reset();
}

void AdmobFullScreenProvider::Display(const std::string& placement) {
  // Stored before Show, because the revenue event reads it to name the placement.
  _lastPlacement = placement;
  if (!_ad) return OnEnded();
  _format == AdFormat::Rewarded ? _ad->Show([this] { _onReward.OnNext(); }) : _ad->Show(nullptr);
}

void AdmobFullScreenProvider::Dispose() {
  // Set first, so that a load still under way is ignored when it answers.
  _disposed = true;
  ReleaseAd();
  FullScreenProvider::Dispose();
}

void AdmobViewProvider::LoadView(std::shared_ptr<Sdk::IFallbackAds::View> view) {
  // The qualified call bypasses overrides and tears down just what this class and its base hold.
  // Listening starts before Load, so no early event is missed.
  AdmobViewProvider::Dispose();
  _view = std::move(view);
  Listen(_view->Events(), [this](const Sdk::AdValue& value) {
    return AdmobImpressionData::Create(value, _format, _adUnitId, "");
  });
  _view->Load();
}

void AdmobViewProvider::Hide() {
  if (_view) _view->Hide();
}

void AdmobViewProvider::Dispose() {
  _view.reset();
  OnScreenProvider::Dispose();
}

AdmobBannerProvider::AdmobBannerProvider(Sdk::IFallbackAds& sdk, const std::string& adUnitId,
                                         AdPosition position, int width, bool testMode)
    : AdmobViewProvider(AdFormat::Banner, adUnitId, testMode) {
  const auto size = sdk.GetAnchoredAdaptiveSize(width > 0 ? width : Sdk::IFallbackAds::FullWidth);
  LoadView(sdk.CreateView(_adUnitId, size, ToAdmobPosition(position)));
}

void AdmobBannerProvider::Show() {
  if (!_view) return;
  _view->Show();
  _layout.SetValue(_view->SizeInPixels());
}

void AdmobBannerProvider::OnLoadFailed(const std::string& error) {
  Log::Warning("[Ads] The fallback network's banner failed to load: {}", error);
}

}  // namespace Corvane
