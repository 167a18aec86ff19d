#pragma once

#include <functional>
#include <memory>

#include "engine/inject/container.h"
#include "engine/reactive/subscription.h"
#include "monetisation/api/i_ads_service.h"

namespace Corvane {

class IInterstitial;

// What a listener on the ads service is built from, once the ad providers exist.
struct AdsModuleHost {
  IAdsService& Ads;
  // Null when interstitials are off.
  const IInterstitial* Interstitial;
  const Container& Services;
};

// Builds one listener, or none. Other features' listeners are listed by the composition root,
// so that the ads service names none of them.
using AdsModuleBuilder = std::function<std::shared_ptr<IDisposable>(const AdsModuleHost&)>;

}  // namespace Corvane
