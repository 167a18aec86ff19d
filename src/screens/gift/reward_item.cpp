/*
 * Builds the gift and reward widgets, each returned as the component that holds the picture and
 * count to be filled later through SetInfo. Until then the sprite and text are empty.
 */
#include "screens/gift/reward_item.h"

#include "kit/kit.h"

namespace Lexora {

using namespace Kit;

Ref<GiftItemUIComponent> BuildGiftItem(Node& parent) {
  Ref<Image> image;
  Ref<Text> text;
  const Widget item =
      Column({}, Picture(Sprite(), Vec2(84), &image), Label(Fixed(""), TextStyle::Caption, &text));
  return item.Into(parent).Add<GiftItemUIComponent>(image, text);
}

Ref<RewardItemUIComponent> BuildRewardItem(Node& parent) {
  Ref<Image> image;
  Ref<Text> text;
  const Widget card =
      Box(RewardCellSize, Picture(Sprite(), Vec2(170), &image).At(Anchor::Top, {0, -114}),
          Label(Fixed(""), TextStyle::Title, &text).Size({230, 90}).At(Anchor::Bottom, {0, 72}));
  // Only the outer box goes into the parent. The CanvasGroup sits on the card, the same node that
  // gets the component, because GetCanvasGroup looks on its own node.
  Box(RewardCellSize, card.Plate("Card").With<CanvasGroup>()).Into(parent);
  return card.Add<RewardItemUIComponent>(image, text);
}

}  // namespace Lexora
