/*
 * Two families of provider share the fallback SDK here: full-screen ads, which load in advance and
 * are held until shown, and on-screen views. The banner makes its view when constructed, while the
 * MREC makes one at each Show. The rewarded and interstitial classes just choose the format and
 * the ad unit; loading, holding and teardown sit in their base.
 */
#pragma once

#include "monetisation/ads/providers/provider_bases.h"
#include "sdk/ads/fallback_ads.h"

// The adapters to the fallback network. In test mode they use its sample units.
namespace Corvane {

namespace AdmobInitializer {
Task<> Initialize(Ref<Sdk::IFallbackAds> sdk, bool isPersonalized, bool isForFamily, CancellationToken token);
}

namespace AdmobTestAdUnits {
inline constexpr auto Banner = "sample-banner";
inline constexpr auto Interstitial = "sample-interstitial";
inline constexpr auto Rewarded = "sample-rewarded";
}  // namespace AdmobTestAdUnits

// Inline, so ToAdmobPosition is found unqualified within Corvane.
inline namespace AdmobAdPositionExtensions {
Sdk::IFallbackAds::Position ToAdmobPosition(AdPosition position);
}

namespace AdmobImpressionData {
AdImpressionData Create(const Sdk::AdValue& value, AdFormat format, const std::string& adUnitId,
                        const std::string& placement);
}

class AdmobFullScreenProvider : public FullScreenProvider {
 public:
  void Dispose() override;

 protected:
  AdmobFullScreenProvider(Sdk::IFallbackAds& sdk, AdFormat format, std::string adUnitId);

 private:
  void Load() final;
  // Holding an ad is not enough: the ad itself may report that it cannot be shown.
  bool IsReady() const final { return _ad && _ad->CanShowAd(); }
  void Display(const std::string& placement) final;
  void Hold(std::shared_ptr<Sdk::IFallbackAds::FullScreenAd> ad);
  void ReleaseAd();

  Ref<Sdk::IFallbackAds> _sdk;
  std::string _adUnitId;
  // Null from the start of a load until Hold, and after Dispose.
  std::shared_ptr<Sdk::IFallbackAds::FullScreenAd> _ad;
  std::string _lastPlacement;
  // Stays true once set; the load callback checks it.
  bool _disposed = false;
};

class AdmobRewardedProvider final : public AdmobFullScreenProvider, public IRewarded {
 public:
  AdmobRewardedProvider(Sdk::IFallbackAds& sdk, const std::string& adUnitId, bool testMode)
      : AdmobFullScreenProvider(sdk, AdFormat::Rewarded, testMode ? AdmobTestAdUnits::Rewarded : adUnitId) {}
};

class AdmobInterstitialProvider final : public AdmobFullScreenProvider, public IInterstitial {
 public:
  AdmobInterstitialProvider(Sdk::IFallbackAds& sdk, const std::string& adUnitId, bool testMode)
      : AdmobFullScreenProvider(sdk, AdFormat::Interstitial,
                                testMode ? AdmobTestAdUnits::Interstitial : adUnitId) {}
};

class AdmobViewProvider : public OnScreenProvider, public virtual IOnScreenAd {
 public:
  void Hide() override;
  void Dispose() override;

 protected:
  // In test mode the banner's sample unit serves MRECs as well.
  AdmobViewProvider(AdFormat format, const std::string& adUnitId, bool testMode)
      : _adUnitId(testMode ? AdmobTestAdUnits::Banner : adUnitId), _format(format) {}

  // Tears down the previous view.
  void LoadView(std::shared_ptr<Sdk::IFallbackAds::View> view);

  const std::string _adUnitId;
  // Null until the first LoadView and after Dispose, so Hide and the banner's Show check it.
  std::shared_ptr<Sdk::IFallbackAds::View> _view;

 private:
  AdFormat _format;
};

class AdmobBannerProvider final : public AdmobViewProvider, public IBanner {
 public:
  // A width of 0 is the screen's.
  AdmobBannerProvider(Sdk::IFallbackAds& sdk, const std::string& adUnitId, AdPosition position, int width,
                      bool testMode);

  const ReactiveProperty<Vec2>& Layout() const override { return _layout; }
  void Show() override;

 private:
  // Publishes the size as soon as the ad has loaded, without waiting for Show, which publishes it
  // again.
  void OnLoaded() override { _layout.SetValue(_view->SizeInPixels()); }
  void OnLoadFailed(const std::string& error) override;

  ReactiveProperty<Vec2> _layout;
};

// Loads a new view at every Show, which appears once it has loaded.
class AdmobMrecProvider final : public AdmobViewProvider, public IMrec {
 public:
  static constexpr Sdk::IFallbackAds::Size Size{300, 250};

  // Requests nothing from the network: the first Show creates the view.
  AdmobMrecProvider(Sdk::IFallbackAds& sdk, const std::string& adUnitId, AdPosition position, bool testMode)
      : AdmobViewProvider(AdFormat::Mrec, adUnitId, testMode), _sdk(sdk), _position(position) {}

  void Show() override { LoadView(_sdk->CreateView(_adUnitId, Size, ToAdmobPosition(_position))); }
  // Passes the coordinates on unscaled. As LoadView drops the previous view, the latest Show
  // decides the place.
  void Show(int x, int y) override { LoadView(_sdk->CreateView(_adUnitId, Size, x, y)); }

 private:
  Ref<Sdk::IFallbackAds> _sdk;
  AdPosition _position;
};

}  // namespace Corvane
