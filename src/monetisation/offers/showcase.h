#pragma once

#include "engine/ui/image.h"
#include "engine/ui/rig_player.h"
#include "kit/widget.h"

namespace Lexora::Showcase {

// The rig's animations: a hop, and a gentle sway.
inline constexpr auto Active = "Active";
inline constexpr auto Idle = "Idle";

// Goods in front of rays of light, `height` tall. They hop once as they appear.
Kit::Widget Build(Sprite art, float height, Ref<RigPlayer>* out = nullptr);
Ref<Image> ArtOf(RigPlayer& showcase);
// The same on a strip as wide as a popup's content, to which the caller gives a plate.
Kit::Widget Stage(Sprite art, float height);

}  // namespace Lexora::Showcase
