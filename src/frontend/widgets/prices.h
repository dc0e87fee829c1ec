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

    int TargetPrice() const { return targetPrice_; }
    void SetTargetPrice(int targetPrice);
    /// What the player holds.
    int CurrentPrice() const { return currentPrice_; }
    void SetCurrentPrice(int currentPrice);
    bool IsEnough() const { return currentPrice_ >= targetPrice_; }

private:
    int targetPrice_ = 0;
    int currentPrice_ = 0;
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
