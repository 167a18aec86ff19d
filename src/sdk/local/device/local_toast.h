#pragma once

#include "engine/scene/node.h"
#include "sdk/local/stand_in.h"
#include "sdk/toast.h"

namespace Sdk {

// A new message replaces the one on screen. It takes no input.
class LocalToast : public StandIn, public IToast {
 public:
  LocalToast() : StandIn("toast", {"ok", "silent"}) {}

  void Show(const std::string& message, bool isLong) override;

 private:
  Ref<Node> _shown;
};

}  // namespace Sdk
