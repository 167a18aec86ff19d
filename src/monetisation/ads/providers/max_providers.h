/*
 * Adapts a mediation SDK to the game's ad interfaces, on top of two shared halves. The full-screen
 * half supplies just the steps FullScreenProvider calls (load, ask, display), so retries and state
 * flags stay in that base. The on-screen half turns Show and Hide into calls on a view, and learns
 * of loads through the hooks of OnScreenProvider.
 */
#pragma once

#include <optional>

#include "monetisation/ads/providers/provider_bases.h"
#include "sdk/ads/ad_plugins.h"

// The adapters to the mediation SDK. Its events are per format, so there is one provider of each.
namespace Corvane {

namespace AdvertisingId {
// Empty when the lookup fails.
Task<std::optional<std::string>> Get(Ref<Sdk::IAdvertisingId> plugin, CancellationToken token);
}  // namespace AdvertisingId

namespace MaxInitializer {
Task<> Initialize(Ref<Sdk::IAdMediation> sdk, Ref<Sdk::IAdvertisingId> advertisingId, bool isPersonalized,
                  bool testMode, CancellationToken token);
}

inline namespace MaxAdPositionExtensions {
Sdk::IAdMediation::Position ToMaxPosition(AdPosition position);
}

namespace MaxImpressionData {
// The format comes from the caller. MeticaImpressionData::Create ends here too, so a change
// reaches the impressions of both SDKs.
AdImpressionData Create(const Sdk::AdInfo& adInfo, AdFormat format);
}

class MaxFullScreenProvider : public FullScreenProvider {
 protected:
  MaxFullScreenProvider(Sdk::IAdMediation& sdk, AdFormat format, std::string adUnitId);

 private:
  // Private because outside calls arrive through HasAd and Show; a direct Display would leave
  // IsShowing false.
  void Load() final { _sdk->Load(_kind, _adUnitId); }
  bool IsReady() const final { return _sdk->IsReady(_kind, _adUnitId); }
  void Display(const std::string& placement) final { _sdk->Show(_kind, _adUnitId, placement); }

  Ref<Sdk::IAdMediation> _sdk;
  std::string _adUnitId;
};

// IFullScreenAd is a virtual base, so HasAd and Show of FullScreenProvider also answer calls made
// through IRewarded. HasRewarded(true) with no ad ready thus ends in Load and returns false.
class MaxRewardedProvider final : public MaxFullScreenProvider, public IRewarded {
 public:
  MaxRewardedProvider(Sdk::IAdMediation& sdk, std::string adUnitId)
      : MaxFullScreenProvider(sdk, AdFormat::Rewarded, std::move(adUnitId)) {}
};

class MaxInterstitialProvider final : public MaxFullScreenProvider, public IInterstitial {
 public:
  MaxInterstitialProvider(Sdk::IAdMediation& sdk, std::string adUnitId)
      : MaxFullScreenProvider(sdk, AdFormat::Interstitial, std::move(adUnitId)) {}
};

class MaxViewProvider : public OnScreenProvider, public virtual IOnScreenAd {
 public:
  void Show() override { _sdk->ShowView(_kind, _adUnitId); }
  void Hide() override { _sdk->HideView(_kind, _adUnitId); }
  void Dispose() override;

 protected:
  MaxViewProvider(Sdk::IAdMediation& sdk, AdFormat format, std::string adUnitId);

  const Ref<Sdk::IAdMediation> _sdk;
  const std::string _adUnitId;

 private:
  // OnScreenProvider keeps no format or kind, so it is stored here for ShowView and HideView.
  Sdk::AdKind _kind;
};

class MaxBannerProvider final : public MaxViewProvider, public IBanner {
 public:
  // A width of 0 leaves it to the SDK.
  MaxBannerProvider(Sdk::IAdMediation& sdk, std::string adUnitId, AdPosition position, int width);

  const ReactiveProperty<Vec2>& Layout() const override { return _layout; }
  void Show() override;

 private:
  // Runs after IsLoaded has turned true, so an observer of that flag can still read the previous
  // size. Follow Layout to get the new one.
  void OnLoaded() override { UpdateLayout(); }
  void OnLoadFailed(const std::string& error) override;
  void UpdateLayout() { _layout.SetValue(_sdk->GetBannerLayout(_adUnitId).Size()); }

  ReactiveProperty<Vec2> _layout;
};

class MaxMrecProvider final : public MaxViewProvider, public IMrec {
 public:
  MaxMrecProvider(Sdk::IAdMediation& sdk, std::string adUnitId, AdPosition position);

  void Show() override;
  void Show(int x, int y) override;

 private:
  Sdk::IAdMediation::Position _position;
  bool _moved = false;
};

}  // namespace Corvane
