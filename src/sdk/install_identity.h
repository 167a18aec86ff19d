#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace Sdk {

// An identifier that is not known is empty.
struct InstallIds {
  std::string deviceId;
  std::string uuid;
  std::string deviceIdHash;
};

// The identifiers under which product analytics knows this installation.
class IInstallIdentity : public virtual Engine::Object {
 public:
  // Answers on the main thread, with nothing after an error; or never.
  virtual void RequestIds(std::function<void(std::optional<InstallIds>)> onResult) = 0;
};

}  // namespace Sdk
