#pragma once

#include "frontend/screens/chests/chest_widgets.h"
#include "frontend/widgets/prices.h"

// The ways to a chest other than the timed slots and the carousel.
namespace scrimo {

/// Shows a free chest's countdown, or that it can be claimed.
class PanelFreeChestButton final : public AccountObserver {
public:
    FreeChestType freeChestType = FreeChestType::FreeDiamondWithAds;
    Handle<SceneObject> panelClaim;
    Handle<SceneObject> panelCountdown;
    Handle<Label> textCountdown;
    Event<> eventFreeChestReady;
    Event<> eventFreeChestNotAvailable;

    void OnClickButton();

    void OnFrame() override { Redraw(TheProfile()); }

protected:
    void Redraw(UserGameModel& profile) override;
};

/// Counts the owned chests of a type, and chooses that type for `OpenOldChestCommand`.
class PanelOldChestButton final : public AccountObserver {
public:
    ChestType chestType = ChestType::Rare;
    Handle<Label> textQuantity;
    Handle<SceneObject> textOpen;

    void OnClickOpen() const;

protected:
    void Redraw(UserGameModel& profile) override;
};

/// The shop's offer of a chest of the player's arena.
class PanelShopArenaChestButton final : public AccountObserver {
public:
    ChestType chestType = ChestType::Rare;
    Handle<Label> textArena;
    Handle<TextPriceColor> textPrice;
    Event<> eventBuyChest;

    void OnClickButton() const;
    /// Reads the price and the profile again.
    void Enable() { ReObserve(); }

protected:
    void Redraw(UserGameModel& profile) override;
};

/// The dialog that confirms such an offer. A click only places the order: the gems are taken by the command that hands
/// the chest over, so that neither can happen without the other.
class PanelBuyChestShopConfirm final : public AccountObserver {
public:
    ChestSummary summary;
    Handle<TextPriceColor> chestPrice;
    Event<> eventBuyChestComplete;
    Event<> eventNotEnoughDiamond;
    Event<> eventError;

    void OnClickBuyChest();
    /// Takes the price of the order, once. False when none stands, or the player can no longer pay.
    bool TakePayment(ChestType type);

    void OnEnable() override;
    void OnDisable() override { isOrdered = false; }

protected:
    void Redraw(UserGameModel& profile) override { chestPrice->SetCurrentPrice(profile.diamondAmount); }

private:
    std::optional<ChestType> offeredType;
    bool isOrdered = false;
};

} // namespace scrimo
