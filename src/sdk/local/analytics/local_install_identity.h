#pragma once

#include <fmt/core.h>

#include "engine/platform/device.h"
#include "sdk/install_identity.h"
#include "sdk/local/stand_in.h"

namespace Sdk {

// Derives the identifiers from the device's own, so that they stay the same from run to run.
class LocalInstallIdentity : public StandIn, public IInstallIdentity {
 public:
  LocalInstallIdentity() : StandIn("identity", {"ok", "fail", "silent"}) {}

  void RequestIds(std::function<void(std::optional<InstallIds>)> onResult) override {
    Record("RequestIds");
    Later([onResult, fails = Mode() == "fail"] {
      if (fails) return onResult(std::nullopt);
      const std::string& id = Application::DeviceId();
      onResult(InstallIds{id, Digest("install " + id), Digest(id)});
    });
  }

 private:
  static std::string Digest(const std::string& text) {
    return fmt::format("{:016x}", std::hash<std::string>()(text));
  }
};

}  // namespace Sdk
