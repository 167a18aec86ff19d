/*
 * Plays two small native plugins, the advertising id lookup and the ad session guard, which record
 * their calls and fail on request through their modes.
 */
#pragma once

#include "sdk/ads/ad_plugins.h"
#include "sdk/local/stand_in.h"

namespace Sdk {

class LocalAdvertisingId : public StandIn, public IAdvertisingId {
 public:
  LocalAdvertisingId() : StandIn("advertising_id", {"ok", "fail", "empty"}) {}

  std::function<std::string()> PrepareLookup() override {
    Record("getAdvertisingId");
    // Captures just a copy of the mode, so the lookup can run later without this object. The
    // "fail" error is thrown when the lookup runs, not when it is prepared.
    return [mode = Mode()]() -> std::string {
      if (mode == "fail") throw std::runtime_error("The advertising id is not available");
      return mode == "empty" ? "" : "local-advertising-id";
    };
  }
};

class LocalAdSessionGuard : public StandIn, public IAdSessionGuard {
 public:
  LocalAdSessionGuard() : StandIn("ad_session_guard", {"ok", "fail"}) {}

  void Init(int64_t timeoutSeconds) override { Call("init", Args()("timeout", timeoutSeconds)); }
  void SetTimeout(int64_t timeoutSeconds) override { Call("setTimeout", Args()("timeout", timeoutSeconds)); }
  void SetAdActive(bool active) override { Call("setAdActive", Args()("active", active)); }

 private:
  // Records before it throws, so a failed call still appears in the record.
  void Call(const std::string& method, const Args& args) {
    Record(method, args);
    if (Mode() == "fail") throw std::runtime_error("The ad session guard failed in " + method);
  }
};

}  // namespace Sdk
