/*
 * Pays chests out of the player profile and leaves the result in the prefs. The claiming commands
 * check their slot or type, change the profile and end in `Finish`, which stores the claimed slot
 * or reports that there was none. Counter chests take another path: `CreditDraw` stores the draw
 * and remembers which cards were locked before it, so that `ReRoll` can undo it through
 * `TakeBackDraw` and credit another.
 */
#include "frontend/commands/chest_commands.h"

#include "core/tables/arena_lookup.h"
#include "core/tables/chest_item_lookup.h"
#include "frontend/screens/chests/chest_buttons.h"
#include "services/services.h"

namespace scrimo {
namespace {

/// The cards that the player owns only thanks to the latest draw of a counter chest.
struct UnlockedByDraw {
    // Describes one draw only: `CreditDraw` empties it at its start, so a draw has to be taken
    // back before the next one is credited.
    std::set<std::string> cardIds;
};

ChestModel CreditDraw(ChestType type) {
    // With no prepared chest, the draw is an empty one that still carries its type.
    const ChestModel* prepared = ChestItemLookup::Instance().GetRandomChest(type);
    ChestModel chest = prepared != nullptr ? *prepared : ChestModel{.chestType = type};
    std::set<std::string>& unlocked = PerWorld<UnlockedByDraw>().cardIds;
    unlocked.clear();
    for (const ItemInChest& item : chest.listItem) {
        // The lock has to be read before `AddItem` below, which can unlock the card.
        if (const CardModel* card = TheProfile().GetCardById(item.cardId); card != nullptr && !card->isUnlock) {
            unlocked.insert(item.cardId);
        }
        TheProfile().AddItem(item.cardId, item.quantity);
    }
    prefs::SetRecord(GlobalPrefKey::StrLastOldChestModel, chest);
    return chest;
}

// Undoes `CreditDraw` item by item. A card that was already the player's loses just the drawn
// copies: 5 before and 3 drawn make 8, and 8 - 3 is 5 again. If only 2 are left by then, the count
// stops at 0.
void TakeBackDraw(const ChestModel& chest) {
    for (const ItemInChest& item : chest.listItem) {
        CardModel* card = TheProfile().GetCardById(item.cardId);
        if (card != nullptr && !PerWorld<UnlockedByDraw>().cardIds.contains(item.cardId)) {
            // `RemoveItem` would lock a card of the player's own that has no spare copies left.
            card->collectedAmount = std::max(0, card->collectedAmount - item.quantity);
        } else {
            TheProfile().RemoveItem(item.cardId, item.quantity);
        }
    }
}

// The index must name an existing slot, as the result is dereferenced unchecked. The slot is
// copied after the claim, so it holds what the profile wrote there.
ChestSlot ClaimSlot(int index) {
    TheProfile().OpenAndClaimSlot(index);
    return *FindChestSlot(index);
}

// Having chosen nothing is logged as information here, while `ExpectChosenType` would report it as
// an error. An unknown name still goes there, and gives none.
std::optional<FreeChestType> ChosenFreeChest() {
    if (prefs::GetString(GlobalPrefKey::StrSelectFreeChestType).empty()) {
        LogInfo("StrSelectFreeChestType is null or empty ");
        return std::nullopt;
    }
    return ExpectChosenType<FreeChestType>(GlobalPrefKey::StrSelectFreeChestType);
}

} // namespace

void ClaimCommand::Finish(const std::optional<ChestSlot>& claimed) {
    Done();
    if (claimed) {
        prefs::SetRecord(GlobalPrefKey::StrLastOpenChestSlot, *claimed);
    } else {
        eventNothingClaimed.Raise();
    }
}

Routine ClaimChestShopCommand::Action() {
    const auto type = ExpectChosenType<ChestType>(GlobalPrefKey::StrSelectShopChestType);
    // Payment is asked for last, so an invalid type costs nothing.
    if (!type || (order && !order->TakePayment(*type))) {
        co_return Finish(std::nullopt);
    }
    const ChestSlot chest =
        ArenaLookup::Instance().GetChestSlotRewardFromArena(TheProfile().GetCurrentArena().arenaId, *type);
    TheProfile().ClaimSlot(chest);
    Finish(chest);
}

// Also stores the index in `slotIndex`, which the callers use afterwards. A missing pref gives -1.
int ChestSlotChoice::ChooseSlot() {
    if (isLoadSlotIndexFromPref) {
        slotIndex = prefs::GetInt(GlobalPrefKey::IntSelectChestSlot, -1);
    }
    return slotIndex;
}

Routine OpenAndClaimChestSlotCommand::Action() {
    const ChestSlot* slot = FindChestSlot(ChooseSlot());
    if (slot == nullptr || slot->state != ChestSlotState::Unlocked) {
        co_return Finish(std::nullopt);
    }
    Finish(ClaimSlot(slotIndex));
}

// A slot in any state but locked is left alone, so sending the command twice does not start a
// timer again.
void UnlockChestSlotCommand::Perform() {
    // An invalid index is for the profile to report.
    if (const ChestSlot* slot = FindChestSlot(ChooseSlot()); slot == nullptr || slot->state == ChestSlotState::Locked) {
        TheProfile().UnlockChest(slotIndex);
    }
}

Routine UnlockNowChestSlotCommand::Action() {
    const ChestSlot* slot = FindChestSlot(ChooseSlot());
    // The null test has to come first, because the price is computed from the slot. Exactly enough
    // gems will do: a price of 10 passes with 10.
    if (slot == nullptr || slot->state == ChestSlotState::Empty || TheProfile().diamondAmount < UnlockPrice(*slot)) {
        co_return Finish(std::nullopt);
    }
    TheProfile().RemoveDiamond(UnlockPrice(*slot));
    Finish(ClaimSlot(slotIndex));
}

Routine OpenAndClaimFreeChestCommand::Action() {
    const std::optional<FreeChestType> chosen = ChosenFreeChest();
    // Readiness is checked before the video, so nobody watches one for a chest that is not ready.
    if (!chosen || TheProfile().FreeChest(*chosen)->state != ChestSlotState::Unlocked) {
        co_return Finish(std::nullopt);
    }
    freeChestType = *chosen;
    if (isShowAdsFirst) {
        co_await WatchVideo();
    }
    const bool isEarned = !isShowAdsFirst || adsResult == ShowResult::Finished;
    Finish(isEarned ? TheProfile().OpenAndClaimFreeChest(freeChestType) : std::nullopt);
}

Routine OpenAndClaimFreeChestCommand::WatchVideo() {
    // Reset for each run, or a video finished earlier could pay for this chest.
    adsResult = ShowResult::Failed;
    // When `Show` returns false the wait below ends at once, and the result stays at `Failed`.
    isAdsDone = !TheServices().videos.Show(*this, "FreeChest" + EnumName(freeChestType), [this](ShowResult result) {
        adsResult = result;
        isAdsDone = true;
        LogShowResult(result);
    });
    while (!isAdsDone) {
        co_await NextFrame();
    }
}

void OpenOldChestCommand::Perform() {
    prefs::SetString(GlobalPrefKey::StrLastOldChestModel, "");
    if (isLoadChestTypeFromPref) {
        const auto chosen = ExpectChosenType<ChestType>(GlobalPrefKey::StrSelectOldChestType);
        // A name that is no chest type opens nothing, while no name at all falls back to
        // `chestType`.
        if (!chosen && !prefs::GetString(GlobalPrefKey::StrSelectOldChestType).empty()) {
            return;
        }
        chestType = chosen.value_or(chestType);
    }
    if (TheProfile().ChestCount(chestType) > 0) {
        CreditDraw(chestType);
        TheProfile().RemoveChest(chestType);
    }
}

std::optional<ChestModel> OpenOldChestCommand::ReRoll() {
    const auto shown = prefs::GetRecord<ChestModel>(GlobalPrefKey::StrLastOldChestModel);
    if (!shown) {
        return std::nullopt;
    }
    // Has to precede `CreditDraw`, which forgets the cards that the old draw unlocked. The number
    // of owned chests does not change.
    TakeBackDraw(*shown);
    prefs::SetEnum(GlobalPrefKey::StrSelectOldChestType, shown->chestType);
    return CreditDraw(shown->chestType);
}

} // namespace scrimo
