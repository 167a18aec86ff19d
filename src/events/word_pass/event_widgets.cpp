/*
 * Draws one reward as a card with its picture near the top and its count below, in a large or a
 * standard size.
 */
#include "events/word_pass/event_widgets.h"

#include <algorithm>

#include "kit/kit.h"

namespace Lexora::LiveOps {

using namespace Kit;

void BuildRewardChip(Node& parent, Sprite sprite, int amount, bool large) {
  const Vec2 size = large ? Vec2(230, 270) : RewardChipSize;
  const float picture = large ? 170 : 120;
  // An amount below 1 still reads x1.
  Box(size, Picture(std::move(sprite), Vec2(picture)).At(Anchor::Top, {0, -picture / 2 - 14}),
      Label(Fixed("x" + std::to_string(std::max(1, amount))), TextStyle::Heading).At(Anchor::Bottom, {0, 36}))
      .Plate("Card")
      .Into(parent);
}

}  // namespace Lexora::LiveOps
