#pragma once

#include "engine/core/log.h"
#include "framework/system/system_settings.h"
#include "monetisation/api/i_ad.h"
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
    Tell([&] { plugin->Init(timeout()); });
    _disposables += systemSettings.OnDataChanged.Subscribe(
        [plugin, timeout] { Tell([&] { plugin->SetTimeout(timeout()); }); });
    if (interstitial) {
      _disposables += interstitial->IsShowing().Subscribe(
          [plugin](bool active) { Tell([&] { plugin->SetAdActive(active); }); });
    } else {
      Tell([&] { plugin->SetAdActive(false); });
    }
  }

 private:
  // A broken plugin must not hold up the start or an ad.
  static void Tell(const std::function<void()>& call) {
    try {
      call();
    } catch (const std::runtime_error& error) {
      Log::Error("[Ads] {}", error.what());
    }
  }
};

}  // namespace Corvane
