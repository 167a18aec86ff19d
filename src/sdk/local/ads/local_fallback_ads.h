/*
 * Puts the fallback ads interface on top of the shared local ad network. Start-up and readiness
 * are passed to the base class, while configuration, loading and view creation are overridden for
 * this interface.
 */
#pragma once

#include "sdk/ads/fallback_ads.h"
#include "sdk/local/ads/local_ad_network.h"

namespace Sdk {

class LocalFallbackAds : public LocalAdNetwork, public IFallbackAds {
 public:
  LocalFallbackAds() : LocalAdNetwork("ad_fallback", "Fallback network stand-in") {}

  void SetPauseAppInBackground(bool pause) override;
  void SetRaiseEventsOnMainThread(bool onMainThread) override;
  void SetRequestConfiguration(RequestConfiguration configuration) override;
  // Start and IsInitialized share the base's own started state, so there is no second flag to keep
  // in step.
  void Start(std::function<void()> onInitialized) override { StartNetwork(std::move(onInitialized)); }
  bool IsInitialized() const override { return IsStarted(); }

  void Load(AdKind kind, const std::string& unit, LoadCallback onLoaded) override;
  Size GetAnchoredAdaptiveSize(int width) const override;
  std::shared_ptr<View> CreateView(const std::string& unit, Size size, Position position) override;
  std::shared_ptr<View> CreateView(const std::string& unit, Size size, int x, int y) override;
};

}  // namespace Sdk
