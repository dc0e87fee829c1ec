#pragma once

#include "core/profile/user_account_model.h"
#include "core/records/card_shop.h"
#include "frontend/screens/cards/card_art.h"
#include "frontend/widgets/prices.h"

namespace scrimo {

using CardShopEvent = Event<const CardShopItemModel&>;

/// One offer of the card shop, on an object with a button and a canvas group.
class CardShopButton final : public AccountObserver {
public:
    CardShopItemModel model;
    Handle<CardArt> cardGo;
    Handle<Label> textCardName;
    Handle<Label> textCardType;
    Handle<TextPriceColor> textPrice;
    Handle<SceneObject> soldMark; ///< Optional.
    CardShopEvent eventBuyCardSuccess;
    Event<> eventNotEnoughGold;

    void SetCard(CardShopItemModel newModel);
    void BuyCard();

protected:
    void Redraw(UserGameModel& profile) override { textPrice->SetCurrentPrice(profile.goldAmount); }

private:
    bool IsSoldOut() const { return model.curCardAmount < model.cardAmount; }
    void ShowStock() const;
};

/// Sells single cards for gold: a hero on the first button and skills on the others, drawn anew each local day.
class CardShopUI final : public Component {
public:
    int rareCardCost = 300;
    int epicCardCost = 1000;
    int legendCardCost = 3000;
    std::vector<Handle<CardShopButton>> listCardShopButton;

    /// Draws new offers, avoiding the last ones.
    void RefreshCard();
    /// Shows the stored offers, or draws new ones when those cannot be used.
    void RefreshOldCard();
    /// Stores what is left of an offer. `itemModel` is a button's own record, since two may offer the same card.
    void UpdatePrefCardAmount(const CardShopItemModel& itemModel);
    int GetCardCost(Rarity rarity) const;

    void OnEnable() override;

private:
    std::optional<CardModel> DrawCard(CardType type) const;

    LastCardList lastCardList;
};

} // namespace scrimo
