#pragma once

#include "kit/widget.h"
#include "monetisation/shop/base_shop_element.h"

namespace Lexora {

class ChoiceShopElement;

inline constexpr float ShopContentWidth = 1000;
inline constexpr Vec2 ShopTileSize{316, 464};
// Marks the words of a free tile's buttons.
inline constexpr auto FreeLabelTag = "FreeLabel";

Kit::Widget PriceButton(Ref<ButtonControl>* button, Ref<Text>* price);
// Gives the slot three cells, each an icon beside its amount.
std::vector<Kit::Widget> RewardCells(ShopChoiceData& slot, float iconSize, float fontSize);

// A tile with its BaseShopElement on the root.
Kit::Widget BuildShopElement(ShopElementTemplate kind);
// Two buttons, one above the other, as wide as a popup's content.
Kit::Widget BuildChoiceShopElement(Ref<ChoiceShopElement>* out);

}  // namespace Lexora
