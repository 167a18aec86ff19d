#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "monetisation/ads/providers/provider_bases.h"
#include "sdk/ads/ad_monetisation.h"

// The adapters to the ad-monetisation SDK.
namespace Corvane {

class MeticaInitializer : public Object {
 public:
  explicit MeticaInitializer(Ref<Sdk::IAdMonetisation> sdk) : _sdk(std::move(sdk)) {}

  Task<> Initialize(std::string templateName);
  // Whether the SDK serves this player.
  bool IsMeticaEnabled() const { return _isMeticaEnabled; }
  Sdk::IAdMonetisation& GetSdk() const { return *_sdk; }

 private:
  Ref<Sdk::IAdMonetisation> _sdk;
  bool _initialized = false;
  bool _isMeticaEnabled = false;
};

namespace MeticaImpressionData {
AdImpressionData Create(const Sdk::IAdMonetisation& sdk, const Sdk::IAdMonetisation::Ad& ad, AdFormat format);
}

// Takes over from the mediation provider it wraps when the SDK serves this player. Otherwise it
// passes everything through, and tells the SDK how the mediation's ads fare.
class MeticaFullScreenProvider : public FullScreenProvider {
 public:
  bool HasAd(bool doRequest) override;
  void Show(const std::string& placement) override;
  void Dispose() override;

 protected:
  MeticaFullScreenProvider(std::shared_ptr<IFullScreenAd> inner, const MeticaInitializer& initializer,
                           const Sdk::IAdMediation& mediation, AdFormat format);

 private:
  void TakeOver();
  void PassThrough(const Sdk::AdEvents<Sdk::AdInfo>& mediationEvents);
  void Load() final { _sdk->Load(_kind); }
  bool IsReady() const final { return _sdk->IsReady(_kind); }
  void Display(const std::string&) final { _sdk->Show(_kind); }

  Ref<Sdk::IAdMonetisation> _sdk;
  // Null after a takeover.
  std::shared_ptr<IFullScreenAd> _inner;
};

class MeticaRewardedProvider final : public MeticaFullScreenProvider, public IRewarded {
 public:
  MeticaRewardedProvider(std::shared_ptr<IRewarded> inner, const MeticaInitializer& initializer,
                         const Sdk::IAdMediation& mediation)
      : MeticaFullScreenProvider(std::move(inner), initializer, mediation, AdFormat::Rewarded) {}
};

class MeticaInterstitialProvider final : public MeticaFullScreenProvider, public IInterstitial {
 public:
  MeticaInterstitialProvider(std::shared_ptr<IInterstitial> inner, const MeticaInitializer& initializer,
                             const Sdk::IAdMediation& mediation)
      : MeticaFullScreenProvider(std::move(inner), initializer, mediation, AdFormat::Interstitial) {}
};

// Put it in a scene to send the SDK's integration-test events.
class MeticaTestIntegration : public Component {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<Sdk::IAdMonetisation> sdk) { _sdk = std::move(sdk); }

 protected:
  void OnStart() override;

 private:
  Ref<Sdk::IAdMonetisation> _sdk;
};

}  // namespace Corvane
