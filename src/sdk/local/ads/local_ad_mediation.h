#pragma once

#include <map>

#include "sdk/local/ads/local_ad_network.h"

namespace Sdk {

class LocalAdMediation : public LocalAdNetwork, public IAdMediation {
 public:
  LocalAdMediation() : LocalAdNetwork("ad_mediation", "Mediation stand-in") {}

  void SetVerboseLogging(bool verbose) override;
  void SetHasUserConsent(bool hasConsent) override;
  void SetTestDeviceIds(const std::vector<std::string>& advertisingIds) override;
  void Start(std::function<void()> onInitialized) override { StartNetwork(std::move(onInitialized)); }
  bool IsInitialized() const override { return IsStarted(); }
  // Valid before any unit exists, so listeners can subscribe ahead of the first load.
  const AdEvents<AdInfo>& Events(AdKind kind) const override { return _events[static_cast<size_t>(kind)]; }

  void Load(AdKind kind, const std::string& unit) override;
  bool IsReady(AdKind kind, const std::string& unit) const override;
  void Show(AdKind kind, const std::string& unit, const std::string& placement) override;

  void CreateBanner(const std::string& unit, Position position, bool adaptive) override;
  void StartBannerAutoRefresh(const std::string& unit) override;
  void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                               const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& unit, Color color) override;
  void SetBannerWidth(const std::string& unit, int width) override;
  Rect GetBannerLayout(const std::string& unit) const override;
  void CreateMrec(const std::string& unit, Position position) override;
  void UpdateMrecPosition(const std::string& unit, Position position) override;
  void UpdateMrecPosition(const std::string& unit, int x, int y) override;
  void ShowView(AdKind kind, const std::string& unit) override;
  void HideView(AdKind kind, const std::string& unit) override;
  void DestroyView(AdKind kind, const std::string& unit) override;
  float GetScreenDensity() const override { return Density; }

 private:
  // Records the call, named after the kind ("LoadRewarded"), and answers the unit it is for.
  LocalAdUnit& Call(const std::string& verb, AdKind kind, const std::string& unit, Args args = {});

  // One entry for each kind, indexed by the enum's value, which therefore has to count up from
  // zero without gaps.
  std::array<AdEvents<AdInfo>, EnumMembers<AdKind>.size()> _events;
  // Shared pointers, because an answer in progress holds its unit even when a listener destroys
  // the view.
  std::map<std::pair<AdKind, std::string>, std::shared_ptr<LocalAdUnit>> _units;
  Vec2 _bannerAnchor{};
  // Declared last and so destroyed first: the forwarding lambdas refer to `_events` and must be
  // gone before it.
  DisposableBag _forwarding;
};

}  // namespace Sdk
