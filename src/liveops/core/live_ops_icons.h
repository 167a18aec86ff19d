#pragma once

#include <string>

#include "engine/assets/string_tables.h"
#include "kit/kit.h"
#include "kit/widgets/countdown_timer_view.h"
#include "kit/widgets/decorations.h"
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

// The countdown under an icon or in a popup.
Kit::Widget CountdownLabel(float fontSize, Vec2 size, Ref<CountdownTimerView>* out);
// A clock whose hand ticks once a second.
Kit::Widget TickingClock(float size, Ref<ClockHandAnimation>* out);

}  // namespace Lexora::LiveOps
