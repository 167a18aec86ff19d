#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/mirroring.h"
#include "utility/namespaces.h"

namespace Lexora {

// A picture and a count.
class GiftItemUIComponent : public Component {
 public:
  GiftItemUIComponent(Ref<Image> image, Ref<Text> text) : _image(std::move(image)), _text(std::move(text)) {}

  void SetInfo(Sprite sprite, int count) {
    _image->SetSprite(std::move(sprite));
    _text->SetText(Kit::AmountText(count));
  }

 private:
  Ref<Image> _image;
  Ref<Text> _text;
};

// The same on a card. The card is a child of the cell, so that it can move while a layout holds the cell.
class RewardItemUIComponent : public GiftItemUIComponent {
 public:
  using GiftItemUIComponent::GiftItemUIComponent;
  CanvasGroup& GetCanvasGroup() const { return *GetNode().Get<CanvasGroup>(); }
};

inline constexpr Vec2 RewardCellSize{260, 320};

Ref<GiftItemUIComponent> BuildGiftItem(Node& parent);
Ref<RewardItemUIComponent> BuildRewardItem(Node& parent);

}  // namespace Lexora
