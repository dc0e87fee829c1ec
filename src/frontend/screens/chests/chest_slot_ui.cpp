/*
 * Draws a timed chest slot and fills the two dialogs that act on it. A click stores the slot's
 * index in a preference and raises an event, and a dialog reads that index when it is enabled.
 * Both sides keep the index and look the slot up again at each use, so they see its current state
 * and must allow for null. Panels follow profile changes through `Redraw`, while countdowns and
 * falling prices are refreshed on each frame.
 */
#include "frontend/screens/chests/chest_slot_ui.h"

#include "core/records/prefs.h"
#include "engine/ui/control.h"

namespace scrimo {
namespace {

/// Only the largest unit: an hour and a half reads "1h".
std::string TimerLengthText(double seconds) {
    // 5400 seconds give "1h" and 2700 give " 45min", with a leading space. Less than a minute
    // gives an empty text.
    const std::chrono::hh_mm_ss time{std::chrono::seconds(ToInt(seconds))};
    if (time.hours().count() > 0) {
        return fmt::format("{}h", time.hours().count());
    }
    return time.minutes().count() > 0 ? fmt::format(" {}min", time.minutes().count()) : "";
}

} // namespace

void ChestSlotUI::Redraw(UserGameModel& profile) {
    const ChestSlot* slot = FindChestSlot(observeSlotIndex);
    // A slot that doesn't exist is shown as an empty one, and the test below keeps `ShowChest`
    // from following the null.
    const ChestSlotState state = slot != nullptr ? slot->state : ChestSlotState::Empty;
    Require<Button>().SetInteractable(state != ChestSlotState::Empty);
    emptyPanel->SetActive(state == ChestSlotState::Empty);
    lockPanel->SetActive(state == ChestSlotState::Locked);
    unlockingPanel->SetActive(state == ChestSlotState::Unlocking);
    unlockedPanel->SetActive(state == ChestSlotState::Unlocked);
    textUnlockPrice->SetCurrentPrice(profile.diamondAmount);
    if (state != ChestSlotState::Empty) {
        ShowChest(*slot);
    }
    if (prefs::GetInt(GlobalPrefKey::IntNewChestSlotIndex, -1) == observeSlotIndex) {
        // The mark is cleared before the event is raised, so one new chest is announced once,
        // however often the slot is redrawn.
        prefs::SetInt(GlobalPrefKey::IntNewChestSlotIndex, -1);
        eventNewEntrySlot.Raise();
    }
}

void ChestSlotUI::ShowChest(const ChestSlot& slot) {
    textlockChestArea->SetText(slot.arenaId);
    textUnlockDuration->SetText(TimerLengthText(slot.unlockDuration));
    // All three pictures are set whatever the state, so whichever panel is active has the right
    // chest.
    for (Image* image : {spriteLockChest, spriteUnlockingChest, spriteWaitToOpenChest}) {
        rarityToSprite->SetSpriteToImage(*image, slot.chestModel.chestType, true, true);
    }
}

void ChestSlotUI::OnFrame() {
    const ChestSlot* slot = FindChestSlot(observeSlotIndex);
    if (slot == nullptr || slot->state != ChestSlotState::Unlocking) {
        return;
    }
    if (const double left = SecondsLeft(*slot); left > 0) {
        // The price depends on the time left, so it is renewed together with the countdown.
        textUnlockPrice->SetTargetPrice(UnlockPrice(*slot));
        textCountdown->SetText(CountdownText(left));
    } else {
        LogError("TODO change slot to unlocked should check in main {}", observeSlotIndex);
    }
}

void ChestSlotUI::ClickSlot() {
    const ChestSlot* slot = FindChestSlot(observeSlotIndex);
    if (slot == nullptr) {
        return;
    }
    // Stored before any event, because a dialog that opens in response takes its slot from here.
    prefs::SetInt(GlobalPrefKey::IntSelectChestSlot, observeSlotIndex);
    switch (slot->state) {
    case ChestSlotState::Locked:
        (FindUnlockingSlot() != nullptr ? eventClickUnlocking : eventClickLock).Raise();
        break;
    case ChestSlotState::Unlocking:
        eventClickUnlocking.Raise();
        break;
    case ChestSlotState::Unlocked:
        eventClickOpen.Raise();
        break;
    case ChestSlotState::Empty:
        break;
    }
}

void PanelUnlockChestSlot::OnEnable() {
    // Read once per opening, so a later selection doesn't change the slot of a dialog that is
    // already open. The default of -1 stands for no selection and ends in the error below.
    slotIndex = prefs::GetInt(GlobalPrefKey::IntSelectChestSlot, -1);
    if (const ChestSlot* slot = Slot()) {
        summary.Show(*slot);
        textUnlockDuration->SetText(CountdownText(slot->unlockDuration));
    } else {
        LogError("PanelUnlockChestSlot invalid slotIndex {}", slotIndex);
    }
}

void PanelUnlockChestSlotNow::OnClickUnlock() {
    (priceUnlock->IsEnough() ? eventClickUnlock : eventNotEnoughDiamond).Raise();
}

void PanelUnlockChestSlotNow::OnEnable() {
    // The base class must go first, as it sets the index that `Slot()` uses. `OnFrame` then fills
    // in prices and buttons without waiting for the next frame.
    PanelUnlockChestSlot::OnEnable();
    OnFrame();
}

void PanelUnlockChestSlotNow::OnFrame() {
    const ChestSlot* slot = Slot();
    if (slot == nullptr || slot->state == ChestSlotState::Empty) {
        return;
    }
    priceUnlock->SetCurrentPrice(TheProfile().diamondAmount);
    priceUnlock->SetTargetPrice(UnlockPrice(*slot));

    const bool isFree = slot->state == ChestSlotState::Unlocked;
    // Another chest's timer only hides the countdown and shows the notice; opening for gems stays
    // possible.
    const bool mustQueue = slot->state == ChestSlotState::Locked && FindUnlockingSlot() != nullptr;
    openWithGemButton->SetActive(!isFree);
    openFreeButton->SetActive(isFree);
    anotherIsUnlocking->SetActive(mustQueue);
    countdownContainer->SetActive(!isFree && !mustQueue);
    // A locked chest matches neither branch, so it keeps the full duration that `OnEnable` has
    // written.
    if (isFree) {
        textUnlockDuration->SetText("");
    } else if (slot->state == ChestSlotState::Unlocking && SecondsLeft(*slot) > 0) {
        textUnlockDuration->SetText(CountdownText(SecondsLeft(*slot)));
    }
}

} // namespace scrimo
