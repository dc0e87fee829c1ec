#pragma once

#include "content/kit/pieces.h"
#include "frontend/widgets/prices.h"

namespace scrimo {

struct PriceTag {
    TextPriceColor& price;
    CurrencyToSprite& currency;
};

/// Lets an image show the icon of any currency.
CurrencyToSprite& ShowsCurrency(Image& icon, KVCurrency currency);

/// Adds an icon and a price to a row, such as that of a button. The price turns red while the player cannot pay it.
PriceTag AddPriceTag(SceneObject& row, KVCurrency currency, float height = 44);

} // namespace scrimo
