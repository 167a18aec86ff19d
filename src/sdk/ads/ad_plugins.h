#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"

// Our own platform plugins.
namespace Sdk {

// com.corvane.ads.AdvertisingId
class IAdvertisingId : public virtual Engine::Object {
 public:
  // The lookup blocks and may throw. It shares nothing, so any thread can run it.
  virtual std::function<std::string()> PrepareLookup() = 0;
};

// com.corvane.ads.AdSessionGuard
class IAdSessionGuard : public virtual Engine::Object {
 public:
  virtual void Init(int64_t timeoutSeconds) = 0;
  virtual void SetTimeout(int64_t timeoutSeconds) = 0;
  virtual void SetAdActive(bool active) = 0;
};

}  // namespace Sdk
