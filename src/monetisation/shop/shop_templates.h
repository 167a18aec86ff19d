#pragma once

#include "monetisation/shop/shop_settings.h"
#include "ui/kit/widget.h"

namespace Lexora {

class ChoiceShopElement;

inline constexpr float ShopContentWidth = 1000;
inline constexpr Vec2 ShopTileSize{316, 464};

// A tile with its BaseShopElement on the root.
Kit::Widget BuildShopElement(ShopElementTemplate kind);
// Two buttons, one above the other, as wide as a popup's content.
Kit::Widget BuildChoiceShopElement(Ref<ChoiceShopElement>* out);

}  // namespace Lexora
