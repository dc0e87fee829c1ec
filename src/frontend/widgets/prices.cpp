/*
 * A price label takes its colour from the amount held against the price, and a picture takes its
 * sprite from a currency.
 */
#include "frontend/widgets/prices.h"

namespace scrimo {

void TextPriceColor::SetTargetPrice(int price) {
    targetPrice = price;
    text->SetText(FormatAmount(targetPrice));
    // The held amount is the same, but the colour must be judged again by the new price.
    SetCurrentPrice(currentPrice);
}

void TextPriceColor::SetCurrentPrice(int held) {
    currentPrice = held;
    text->color = IsEnough() ? colorNormal : colorNotEnough;
}

void CurrencyToSprite::SetImageSprite(KVCurrency currency) {
    switch (currency) {
    case KVCurrency::GOLD:
        image->sprite = gold;
        break;
    case KVCurrency::DIAMOND:
        image->sprite = diamond;
        break;
    case KVCurrency::STAMINA:
        image->sprite = stamina;
        break;
    case KVCurrency::REAL:
    case KVCurrency::ADS:
        break;
    }
    image->UseNaturalSize();
}

} // namespace scrimo
