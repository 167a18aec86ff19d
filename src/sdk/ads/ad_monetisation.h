#pragma once

#include "engine/async/task.h"
#include "sdk/ads/ad_mediation.h"

namespace Sdk {

// The SDK that serves the full-screen ads of a test group, and only listens to everyone else's.
class IAdMonetisation : public virtual Engine::Object {
 public:
  struct Ad {
    std::string networkName;
    std::string adUnitId;
    std::string placementTag;
    double revenue = 0;
  };

  virtual void CreateSceneObject(const std::string& templateName) = 0;
  virtual void SetCurrentUserId(const std::string& userId) = 0;
  // True when it serves this player.
  virtual Engine::Task<bool> StartAsync() = 0;

  virtual const AdEvents<Ad>& Events(AdKind kind) const = 0;
  virtual void Load(AdKind kind) = 0;
  virtual bool IsReady(AdKind kind) const = 0;
  virtual void Show(AdKind kind) = 0;

  virtual void NotifyLoadSuccess(const Ad& ad) = 0;
  virtual void NotifyLoadFailed(const std::string& unit, const std::string& message) = 0;
  virtual void NotifyShowSuccess(const Ad& ad) = 0;
  virtual AdInfo ToAdInfo(const Ad& ad) const = 0;
  virtual Ad FromAdInfo(const AdInfo& info) const = 0;

  virtual void LogInstall() = 0;
  virtual void LogLogin() = 0;
  virtual void RequestDispatchEvents() = 0;
};

}  // namespace Sdk
