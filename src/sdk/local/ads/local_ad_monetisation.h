#pragma once

#include <map>

#include "sdk/ads/ad_monetisation.h"
#include "sdk/local/ads/local_ad_network.h"

namespace Sdk {

// Serves the player unless its mode is "holdout".
class LocalAdMonetisation : public LocalAdNetwork, public IAdMonetisation {
 public:
  LocalAdMonetisation();

  void CreateSceneObject(const std::string& templateName) override;
  void SetCurrentUserId(const std::string& userId) override;
  Task<bool> StartAsync() override;

  // Throws for banners and medium rectangles, as do Load, IsReady and Show, because the
  // constructor fills no slot for them.
  const AdEvents<Ad>& Events(AdKind kind) const override { return _slots.at(kind).events; }
  void Load(AdKind kind) override;
  bool IsReady(AdKind kind) const override { return _slots.at(kind).unit->IsLoaded(); }
  void Show(AdKind kind) override;

  void NotifyLoadSuccess(const Ad& ad) override;
  void NotifyLoadFailed(const std::string& unit, const std::string& message) override;
  void NotifyShowSuccess(const Ad& ad) override;
  AdInfo ToAdInfo(const Ad& ad) const override;
  Ad FromAdInfo(const AdInfo& info) const override;

  void LogInstall() override { Record("LogInstall"); }
  void LogLogin() override { Record("LogLogin"); }
  void RequestDispatchEvents() override { Record("RequestDispatchEvents"); }

 private:
  // Pairs the unit, which reports in AdInfo, with the subjects that repeat its events as Ad.
  struct Slot {
    std::shared_ptr<LocalAdUnit> unit;
    AdEvents<Ad> events;
  };

  // Filled once in the constructor and not changed in size afterwards.
  std::map<AdKind, Slot> _slots;
  DisposableBag _forwarding;
};

}  // namespace Sdk
