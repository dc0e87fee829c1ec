/*
 * Shows the profile's chests on buttons and turns clicks into a stored choice followed by an
 * event. The chosen type travels as an enum name in a string preference, which the shop dialog
 * parses when it is enabled. Buying there takes two steps: the click marks an order, and
 * `TakePayment` redeems it later. Both rely on the price that `OnEnable` has set.
 */
#include "frontend/screens/chests/chest_buttons.h"

#include "core/records/prefs.h"
#include "core/tables/arena_lookup.h"
#include "engine/ui/control.h"

namespace scrimo {

void PanelFreeChestButton::Redraw(UserGameModel& profile) {
    const ChestSlot& chest = *profile.FreeChest(freeChestType);
    panelClaim->SetActive(chest.state == ChestSlotState::Unlocked);
    panelCountdown->SetActive(chest.state == ChestSlotState::Unlocking);
    const double left = SecondsLeft(chest);
    // Blank as soon as the time is up, even while the state still says Unlocking.
    textCountdown->SetText(left > 0 ? CountdownText(left) : "");
}

void PanelFreeChestButton::OnClickButton() {
    const ChestSlotState state = TheProfile().FreeChest(freeChestType)->state;
    if (state == ChestSlotState::Unlocked) {
        // Stored before the event is raised, so that a handler can already read the choice.
        prefs::SetEnum(GlobalPrefKey::StrSelectFreeChestType, freeChestType);
        eventFreeChestReady.Raise();
    } else if (state == ChestSlotState::Unlocking) {
        eventFreeChestNotAvailable.Raise();
    }
}

void PanelOldChestButton::Redraw(UserGameModel& profile) {
    const int count = profile.ChestCount(chestType);
    textQuantity->SetText(std::to_string(count));
    Require<Button>().SetInteractable(count > 0);
    textOpen->SetActive(count > 0);
}

void PanelOldChestButton::OnClickOpen() const { prefs::SetEnum(GlobalPrefKey::StrSelectOldChestType, chestType); }

void PanelShopArenaChestButton::Redraw(UserGameModel& profile) {
    textPrice->SetTargetPrice(ChestPrice(chestType));
    textPrice->SetCurrentPrice(profile.diamondAmount);
    textArena->SetText(profile.GetCurrentArena().arenaId);
}

void PanelShopArenaChestButton::OnClickButton() const {
    prefs::SetEnum(GlobalPrefKey::StrSelectShopChestType, chestType);
    eventBuyChest.Raise();
}

void PanelBuyChestShopConfirm::OnEnable() {
    AccountObserver::OnEnable();
    const std::string name = prefs::GetString(GlobalPrefKey::StrSelectShopChestType);
    offeredType = ParseEnum<ChestType>(name);
    // An offer that can't be parsed leaves `offeredType` empty. An empty optional equals no type,
    // so `TakePayment` then refuses whatever it is asked for.
    if (!offeredType) {
        LogError("PanelBuyChestShopConfirm:{}",
                 name.empty() ? "StrSelectShopChestType is null or empty" : "Unknow chesteType " + name);
        return eventError.Raise();
    }
    chestPrice->SetTargetPrice(ChestPrice(*offeredType));
    summary.Show(
        ArenaLookup::Instance().GetChestSlotRewardFromArena(TheProfile().GetCurrentArena().arenaId, *offeredType));
}

void PanelBuyChestShopConfirm::OnClickBuyChest() {
    isOrdered = chestPrice->IsEnough();
    (isOrdered ? eventBuyChestComplete : eventNotEnoughDiamond).Raise();
}

bool PanelBuyChestShopConfirm::TakePayment(ChestType type) {
    const int price = chestPrice->TargetPrice();
    // The exchange comes first, so each call uses up the order even when a later test refuses it.
    // With a price of 100 and 80 gems left, the call returns false and another click is needed.
    // The balance is tested here because it may have changed since the click.
    if (!std::exchange(isOrdered, false) || type != offeredType || TheProfile().diamondAmount < price) {
        return false;
    }
    TheProfile().RemoveDiamond(price);
    return true;
}

} // namespace scrimo
