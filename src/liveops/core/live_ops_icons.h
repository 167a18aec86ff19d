#pragma once

#include <string>

#include "engine/assets/string_tables.h"
#include "kit/countdown.h"
#include "liveops/api/live_ops_icon.h"

namespace Lexora::LiveOps {

// The strip's look of an icon: a round plate with the live-op's picture and a caption under it.
struct IconLook {
  // What the driver taps.
  std::string name;
  // art/<key>.svg
  std::string art;
  LocalizedString caption;
};

// Opens the live-op when tapped; below its start level it reads "Level N" instead.
Ref<LiveOpsIcon> BuildBaseIcon(Node& parent, const IconLook& look);
// Greyed, with a padlock and "Level N".
Ref<LiveOpsIcon> BuildLockedIcon(Node& parent, const IconLook& look);

}  // namespace Lexora::LiveOps
