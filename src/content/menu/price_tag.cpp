/*
 * Gives an icon or a row the widgets and the component that together show a price, and returns
 * references through which the caller can still change them.
 */
#include "content/menu/price_tag.h"

namespace scrimo {

CurrencyToSprite& ShowsCurrency(Image& icon, KVCurrency currency) {
    auto& sprites = icon.Object().Add<CurrencyToSprite>();
    sprites.image = icon;
    sprites.gold = kit::IconSprite("gold");
    sprites.diamond = kit::IconSprite("gem");
    sprites.stamina = kit::IconSprite("stamina");
    // The three sprites are in place before this call picks the starting one.
    sprites.SetImageSprite(currency);
    return sprites;
}

PriceTag AddPriceTag(SceneObject& row, KVCurrency currency, float height) {
    const kit::AmountParts amount = kit::Amount(row, "Price", place::Sized(0, height), "");
    amount.object.Require<Stack>().fitsContent = true;
    amount.object.Require<UiRect>().keepsColor = true;
    auto& price = amount.object.Add<TextPriceColor>();
    price.text = amount.label;
    price.colorNotEnough = kit::coral;
    return {price, ShowsCurrency(amount.icon, currency)};
}

} // namespace scrimo
