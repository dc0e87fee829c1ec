#pragma once

#include "frontend/screens/chests/chest_widgets.h"
#include "frontend/widgets/prices.h"

namespace scrimo {

/// One of the timed chest slots. It only reads the profile; the commands that its events lead to change it.
class ChestSlotUI final : public AccountObserver {
public:
    int observeSlotIndex = 0;
    Handle<ChestRarityToSprite> rarityToSprite;
    Handle<SceneObject> emptyPanel;
    Handle<SceneObject> lockPanel;
    Handle<SceneObject> unlockingPanel;
    Handle<SceneObject> unlockedPanel;
    Handle<Image> spriteLockChest;
    Handle<Image> spriteUnlockingChest;
    Handle<Image> spriteWaitToOpenChest;
    Handle<Label> textUnlockDuration;
    Handle<Label> textlockChestArea;
    Handle<Label> textCountdown;
    Handle<TextPriceColor> textUnlockPrice;

    Event<> eventNewEntrySlot; ///< A chest has just been put into this slot.
    Event<> eventClickLock;
    Event<> eventClickUnlocking; ///< Also for a locked chest while another one's timer runs.
    Event<> eventClickOpen;

    /// Makes this the selected slot, and raises the event of its state.
    void ClickSlot();

    void OnFrame() override;

protected:
    void Redraw(UserGameModel& profile) override;

private:
    void ShowChest(const ChestSlot& slot);
};

/// The dialog that starts the timer of the selected slot.
class PanelUnlockChestSlot : public Component {
public:
    ChestSummary summary;
    Handle<Label> textUnlockDuration;
    Event<> eventClickUnlock;

    virtual void OnClickUnlock() { eventClickUnlock.Raise(); }

    void OnEnable() override;

protected:
    const ChestSlot* Slot() const { return FindChestSlot(slotIndex); }

private:
    int slotIndex = -1;
};

/// The dialog that opens the selected slot at once: for gems, or for nothing when its timer has run out meanwhile.
class PanelUnlockChestSlotNow final : public PanelUnlockChestSlot {
public:
    Handle<SceneObject> countdownContainer;
    Handle<SceneObject> anotherIsUnlocking;
    Handle<SceneObject> openWithGemButton;
    Handle<SceneObject> openFreeButton;
    Handle<TextPriceColor> priceUnlock;
    Event<> eventClickOpenFree;
    Event<> eventNotEnoughDiamond;

    void OnClickUnlock() override;
    void ClickOpenFree() const { eventClickOpenFree.Raise(); }

    void OnEnable() override;
    void OnFrame() override;
};

} // namespace scrimo
