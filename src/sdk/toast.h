#pragma once

#include <string>

#include "engine/core/current.h"
#include "engine/core/object.h"

namespace Sdk {

// The platform's passing message. `IToast::Get()` is the installed one.
class IToast : public virtual Engine::Object, public Engine::Current<IToast> {
 public:
  virtual void Show(const std::string& message, bool isLong) = 0;
};

}  // namespace Sdk
