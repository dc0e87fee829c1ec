/*
 * Builds the row of timed chest slots and the two dialogs they lead to. A slot is one pressable
 * object with four faces, for empty, locked, unlocking and unlocked, which ChestSlotUI receives
 * along with the click. Its events start one of three chains shared by the slots: to the timer
 * dialog, to the open-now dialog, or straight to claiming the chest. The chains carry no slot
 * index, so their commands look up the selected slot themselves.
 */
#include "content/menu/collection/chest_opening.h"
#include "content/menu/collection/collection.h"
#include "content/menu/collection/pieces.h"
#include "content/menu/price_tag.h"
#include "frontend/screens/chests/chest_slot_ui.h"
#include "frontend/screens/notices.h"

namespace scrimo {
namespace {

using namespace kit;

constexpr const char* startTimerPath = "/play/start-timer";
constexpr const char* openNowPath = "/play/open-now";

const Place slotHeading = place::Top(28, {7, 7, 7, 0});
const Place slotChest{.offset = {0, 2}, .size = {74, 74}};
const Place slotFooter = place::Bottom(28, {7, 0, 7, 11});
// The note and the button lie side by side at the bottom of a dialog, and together need a body at
// least 260 + 386 = 646 wide.
const Place dialogNote = place::At(anchor::bottomLeft, {0, 10}, {260, 66});
const Place dialogButton = place::At(anchor::bottomRight, {}, {386, 86});

// A chain is built once for the whole row and cannot hold a fixed index, so this flag makes the
// command load it. Taking the base type lets the same function set up the unlock, unlock-now and
// open commands.
void UseSelectedSlot(ChestSlotChoice& command) { command.isLoadSlotIndexFromPref = true; }

SceneObject& AddSlotFace(SceneObject& slot, std::string name, Tone tone) {
    return Shape(slot, std::move(name), place::Fill(), TileLook(tone)).Object();
}

SceneObject& AddEmptyFace(SceneObject& slot) {
    SceneObject& face = AddSlotFace(slot, "Empty", Tone::Night);
    // The bottom inset of 44 keeps the well clear of the footer, which reaches 28 + 11 = 39 up
    // from the slot's edge. In a slot of 124 by 148 this leaves a well of 100 by 92.
    SceneObject& hollow = Well(face, "Hollow", place::Fill({12, 12, 12, 44}), Tone::Night).Object();
    Icon(hollow, "chest", place::Sized(62, 62)).color = Color::Hex(0x8F7BE0).WithAlpha(0.6f);
    Text(face, "Chest slot", slotFooter, text::onDark.Sized(20).Colored(Color::Hex(0xC4B2F0)));
    return face;
}

// The row must already have its ChestRarityToSprite, which the slots share. The four faces fill
// the same area, so one should be visible at a time.
ChestSlotUI& AddSlot(SceneObject& row, int index) {
    SceneObject& object = AddElement(row, fmt::format("ChestSlot{}", index), place::Sized(124, 148));
    auto& slot = object.Add<ChestSlotUI>();
    slot.observeSlotIndex = index;
    slot.rarityToSprite = row.Require<ChestRarityToSprite>();
    slot.emptyPanel = AddEmptyFace(object);

    slot.lockPanel = AddSlotFace(object, "Locked", Tone::Sky);
    slot.spriteLockChest = AddChestPicture(*slot.lockPanel, slotChest);
    const AmountParts duration = Amount(*slot.lockPanel, "Duration", slotHeading, "lock");
    slot.textUnlockDuration = duration.label;
    slot.textlockChestArea = Text(*slot.lockPanel, "", slotFooter, text::small.Sized(18));

    slot.unlockingPanel = AddSlotFace(object, "Unlocking", Tone::Mint);
    slot.spriteUnlockingChest = AddChestPicture(*slot.unlockingPanel, slotChest);
    slot.textCountdown = Text(*slot.unlockingPanel, "", slotHeading, text::small);
    slot.textUnlockPrice =
        AddPriceTag(AddPlate(*slot.unlockingPanel, "Plate", slotFooter), KVCurrency::DIAMOND, 28).price;

    slot.unlockedPanel = AddSlotFace(object, "Unlocked", Tone::Gold);
    Rays(*slot.unlockedPanel, {.offset = {0, 14}, .size = {124, 124}}, colors::white);
    slot.spriteWaitToOpenChest = AddChestPicture(*slot.unlockedPanel, {.offset = {0, 16}, .size = {84, 84}});
    slot.spriteWaitToOpenChest->Object().Parent()->Add<Bob>().height = 4;
    Text(*slot.unlockedPanel, "Open!", slotFooter).Object().Add<Throb>();

    Button& button = MakePressable(object);
    // A slot that cannot be pressed keeps the colours of its face, which already tell its state.
    button.greysOut = false;
    button.onClick.Bind(slot, &ChestSlotUI::ClickSlot);
    return slot;
}

// The close button steps back in the history instead of hiding the dialog itself, so the route and
// what is on screen stay in agreement.
DialogParts AddSlotDialog(const MenuFrame& menu, std::string path) {
    const DialogParts dialog = Dialog(menu.AddDialogRoute(std::move(path)).Object(), "Dialog", "", chestDialogSize);
    Chain(dialog.object).Back().On(dialog.close.onClick);
    return dialog;
}

// The amount sits inside the well, so a caller that wants to hide the whole note has to take the
// parent of the returned object, as AddOpenNowDialog does.
AmountParts AddWaitNote(SceneObject& body) {
    SceneObject& well = Well(body, "Wait", dialogNote).Object();
    return Amount(well, "Time", place::Fill({8, 13, 8, 13}), "clock");
}

void AddStartTimerDialog(const MenuFrame& menu) {
    const DialogParts dialog = AddSlotDialog(menu, startTimerPath);
    auto& panel = dialog.object.Add<PanelUnlockChestSlot>();
    panel.summary = AddChestSummary(dialog);
    panel.textUnlockDuration = AddWaitNote(dialog.body).label;
    PushButton(dialog.body, "StartUnlock", dialogButton, {"Start unlock", "lock", Tone::Gold})
        .button.onClick.Bind(panel, &PanelUnlockChestSlot::OnClickUnlock);
    // The timer is started before the dialog closes. The chain belongs to the menu's screen, so
    // that closing the dialog does not take the chain with it.
    Chain(menu.screen).Add<UnlockChestSlotCommand>(UseSelectedSlot).Back().On(panel.eventClickUnlock);
}

void AddOpenNowDialog(const MenuFrame& menu) {
    const DialogParts dialog = AddSlotDialog(menu, openNowPath);
    auto& panel = dialog.object.Add<PanelUnlockChestSlotNow>();
    panel.summary = AddChestSummary(dialog);
    const AmountParts wait = AddWaitNote(dialog.body);
    panel.textUnlockDuration = wait.label;
    panel.countdownContainer = wait.object.Parent();
    // This text has the same place as the waiting time, and the panel gets both so that it can
    // show the one that applies.
    panel.anotherIsUnlocking =
        Text(dialog.body, "Another chest is already unlocking.", dialogNote, text::onLight).Object();

    const ButtonParts withGems = PushButton(dialog.body, "OpenNow", dialogButton, {"Open now", "", Tone::Gold});
    withGems.button.onClick.Bind(panel, &PanelUnlockChestSlotNow::OnClickUnlock);
    panel.openWithGemButton = withGems.object;
    panel.priceUnlock = AddPriceTag(withGems.row, KVCurrency::DIAMOND, 48).price;
    // The free button covers the same place as the one that costs gems, so the panel must not show
    // both together.
    const ButtonParts free = PushButton(dialog.body, "OpenFree", dialogButton, {"Open", "chest", Tone::Gold});
    free.button.onClick.Bind(panel, &PanelUnlockChestSlotNow::ClickOpenFree);
    panel.openFreeButton = free.object;

    // Paid or free, the chest is claimed in the same way. When there is nothing to claim, Claim
    // clears the queued commands, and the opening route is not reached.
    Claim<UnlockNowChestSlotCommand>(menu, UseSelectedSlot)
        .Route(claimedChestPath)
        .On(panel.eventClickUnlock)
        .On(panel.eventClickOpenFree);
    Chain(menu.screen).Say("Not enough gems!").On(panel.eventNotEnoughDiamond);
}

} // namespace

std::vector<ChestSlotUI*> AddChestSlots(const MenuFrame& menu, SceneObject& row) {
    row.Add<Stack>().spacing = 8;
    // This has to come before the loop, because AddSlot requires it from the row.
    row.Add<ChestRarityToSprite>();
    AddStartTimerDialog(menu);
    AddOpenNowDialog(menu);
    Chain startTimer = Chain(menu.screen).Open(startTimerPath);
    Chain openNow = Chain(menu.screen).Open(openNowPath);
    Chain open = Claim<OpenAndClaimChestSlotCommand>(menu, UseSelectedSlot).Open(claimedChestPath);

    std::vector<ChestSlotUI*> slots;
    // The number of slots made so far is the index of the next one, so the indices run from 0 to
    // chestSlotCount - 1 and match the order of the returned list.
    while (slots.size() < UserGameModel::chestSlotCount) {
        ChestSlotUI& slot = AddSlot(row, static_cast<int>(slots.size()));
        startTimer.On(slot.eventClickLock);
        openNow.On(slot.eventClickUnlocking);
        open.On(slot.eventClickOpen);
        slots.push_back(&slot);
    }

    auto& notice = menu.play.button.Add<NoticeChest>();
    // The badge on the Play tab stands for the timed slots; the one on the Chests tab leaves the
    // slots out in turn.
    notice.watchesCounters = false;
    notice.icon = Badge(menu.play.button).object;
    return slots;
}

} // namespace scrimo
