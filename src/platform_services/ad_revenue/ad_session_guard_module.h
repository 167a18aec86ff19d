#pragma once

#include "framework/system/system_settings.h"
#include "monetisation/ads/i_ad.h"
#include "platform_services/ad_revenue/ad_revenue_modules.h"
#include "sdk/ads/ad_plugins.h"

namespace Corvane {

// Tells the platform plugin how long a session may pause, and while an interstitial is up.
class AdSessionGuardModule : public AdsModule {
 public:
  static constexpr auto NativeClassName = "com.corvane.ads.AdSessionGuard";

  AdSessionGuardModule(const SystemSettings& systemSettings, const IInterstitial* interstitial,
                       Ref<Sdk::IAdSessionGuard> plugin) {
    const auto timeout = [&systemSettings] { return Saturate<int64_t>(systemSettings.SessionInterval); };
    plugin->Init(timeout());
    _disposables +=
        systemSettings.OnDataChanged.Subscribe([plugin, timeout] { plugin->SetTimeout(timeout()); });
    if (interstitial) {
      _disposables +=
          interstitial->IsShowing().Subscribe([plugin](bool active) { plugin->SetAdActive(active); });
    } else {
      plugin->SetAdActive(false);
    }
  }
};

}  // namespace Corvane
