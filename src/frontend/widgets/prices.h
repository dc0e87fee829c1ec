#pragma once

#include "core/records/currency_model.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace scrimo {

/// A price whose colour tells whether the player can pay it.
class TextPriceColor final : public Component {
public:
    Handle<Label> text;
    Color colorNormal;
    Color colorNotEnough = colors::red;

    int TargetPrice() const { return targetPrice; }
    void SetTargetPrice(int price);
    /// What the player holds.
    int CurrentPrice() const { return currentPrice; }
    void SetCurrentPrice(int held);
    bool IsEnough() const { return currentPrice >= targetPrice; }

private:
    int targetPrice = 0;
    int currentPrice = 0;
};

/// The icon of a currency.
class CurrencyToSprite final : public Component {
public:
    Handle<Image> image;
    Sprite gold;
    Sprite diamond;
    Sprite stamina;

    /// A currency without an icon leaves the picture as it was.
    void SetImageSprite(KVCurrency currency);
};

} // namespace scrimo
