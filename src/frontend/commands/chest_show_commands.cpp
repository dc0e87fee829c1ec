/*
 * Plays the opening of a chest, lists its cards and announces new chests, reading what to show
 * from the prefs that the claiming commands wrote. The list commands share `WaitForDone`, which
 * holds the queue until the done button is pressed. In the counter chest's list, a second routine
 * can swap the draw while that wait goes on, and `EndReRolls` ends whatever belongs to it.
 */
#include "frontend/commands/chest_show_commands.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/time/tween.h"
#include "frontend/commands/chest_commands.h"
#include "services/services.h"

namespace scrimo {
namespace {

// Without a key press, the pop starts at 0.2 s, the flight at about 1.2 s, and the panel goes at
// about 2.2 s. The pop runs within the stay, so it adds no time.
constexpr float alertDelay = 0.2f;
constexpr float alertPopSeconds = 0.33f;
constexpr float alertStaySeconds = 1;
constexpr float alertFlightSeconds = 1;

template <class Record> std::optional<Record> ExpectChest(GlobalPrefKey key) {
    std::optional<Record> chest = prefs::GetRecord<Record>(key);
    if (!chest) {
        LogError("{} is null or empty", EnumName(key));
    }
    return chest;
}

} // namespace

// A missing record or choice is logged and replaced by a default type, so the animation can still
// go on.
ChestType PlayOpenChestAnimationCommand::OpenedType() const {
    if (openMode == OpenChestMode::Slot) {
        return ExpectChest<ChestSlot>(GlobalPrefKey::StrLastOpenChestSlot).value_or(ChestSlot{}).chestModel.chestType;
    }
    const auto type = prefs::GetEnum<ChestType>(GlobalPrefKey::StrSelectOldChestType);
    if (!type) {
        LogError("StrSelectOldChestType is null or Empty");
    }
    return type.value_or(ChestType::Rare);
}

Routine PlayOpenChestAnimationCommand::Action() {
    animationRoot->SetActive(true);
    const ChestType type = OpenedType();
    // Stays empty when no model has the type. Then nothing is played or waited for, and the
    // command is done at once.
    Handle<Animator> animator;
    for (ChestTag* chest : listChest) {
        chest->Object().SetActive(chest->chestType == type);
        if (chest->chestType == type) {
            animator = chest->Require<Animator>();
        }
    }
    if (animator) {
        animator->Play("Base Layer.chest_idle");
        if (delayOpen > 0) {
            co_await Seconds(delayOpen);
        }
    }
    if (animator) {
        animator->Play("Base Layer.chest_open");
    }
    // With `exitTime` at 0.8, a clip of 2 s is left after 1.6 s. An animator that no longer runs
    // ends the wait too, as its time might never get there.
    while (animator && animator->IsRunning() && animator->CurrentState().normalizedTime < exitTime) {
        co_await NextFrame();
    }
    animationRoot->SetActive(false);
    Done();
}

Routine ShowItemsCommand::WaitForDone() {
    // A press left over from an earlier run would otherwise end this wait at once.
    isClickDone = false;
    // The cards come out first, and the way on after them.
    co_await Seconds(ItemListContainer->PopSeconds());
    buttonDone->SetActive(true);
    while (!isClickDone) {
        co_await NextFrame();
    }
    buttonDone->SetActive(false);
    ItemListContainer->Clear();
}

// Without a record the list stays empty, but the command still waits for the done button.
Routine ShowItemInChestSlotCommand::Action() {
    ItemListContainer->Clear();
    if (const auto slot = ExpectChest<ChestSlot>(GlobalPrefKey::StrLastOpenChestSlot)) {
        ItemListContainer->AddItems(slot->chestModel.listItem);
        AddCurrencyCard(goldCardTemplate, "Gold", slot->gold);
        AddCurrencyCard(diamondCardTemplate, "Diamond", slot->diamond);
        ItemListContainer->PopIn();
    }
    co_await WaitForDone();
    Done();
}

void ShowItemInChestSlotCommand::AddCurrencyCard(const Sprite& art, std::string name, int amount) const {
    if (amount > 0) {
        // The blank second line keeps the name level with those of the other cards.
        ItemListContainer->CreateItemCard({.name = std::move(name), .art = art}, " ", amount, false);
    }
}

Routine ShowItemInChestOldCommand::Action() {
    // Clears what an earlier run may have left, before the new allowance is set.
    EndReRolls();
    if (const auto chest = ExpectChest<ChestModel>(GlobalPrefKey::StrLastOldChestModel)) {
        rerollCount = rerollsPerChest;
        ShowDraw(*chest);
        co_await WaitForDone();
    }
    EndReRolls();
    Done();
}

void ShowItemInChestOldCommand::ShowDraw(const ChestModel& chest) {
    ItemListContainer->Clear();
    ItemListContainer->AddItems(chest.listItem);
    ItemListContainer->PopIn();
    // Decided only when the cards are out, by the rerolls left and whether a video is ready at
    // that moment. `EndReRolls` cancels the call if the list closes first.
    After(ItemListContainer->PopSeconds(),
          [this] { buttonReRoll->SetActive(rerollCount > 0 && TheServices().videos.IsReady()); });
}

void ShowItemInChestOldCommand::ShowRewardedAdAndReRoll() {
    // Hidden first, so that a second press cannot ask for another video. Only `ShowDraw` brings it
    // back, after a completed reroll.
    buttonReRoll->SetActive(false);
    TheServices().videos.Show(*this, "ReRollChest", [this](ShowResult result) { HandleShowResult(result); });
}

// `EndReRolls` sets the count to 0, so a result that arrives after the list has closed changes
// nothing.
void ShowItemInChestOldCommand::HandleShowResult(ShowResult result) {
    if (result == ShowResult::Finished && rerollCount > 0) {
        reroll = Start(ReRoll());
    }
}

// The profile and the stored draw are swapped before the first wait. If the routine is stopped
// while the cards fall, the two still agree.
Routine ShowItemInChestOldCommand::ReRoll() {
    --rerollCount;
    if (const std::optional<ChestModel> chest = OpenOldChestCommand::ReRoll()) {
        // Hidden during the swap, so the list cannot be closed between two draws.
        buttonDone->SetActive(false);
        ItemListContainer->Drop();
        co_await Seconds(ChestCardList::fallSeconds);
        ShowDraw(*chest);
        co_await Seconds(ItemListContainer->PopSeconds());
        buttonDone->SetActive(true);
    }
}

void ShowItemInChestOldCommand::EndReRolls() {
    rerollCount = 0;
    reroll.Stop();
    CancelCalls();
    buttonReRoll->SetActive(false);
}

void ShowItemInChestOldCommand::OnDisable() {
    ShowItemsCommand::OnDisable();
    EndReRolls();
}

// Kept because `Announce` leaves the chest at its target with no size, and the next alert has to
// start from the original layout.
void NewChestAlertCommand::OnCreate() {
    chestStartPos = chest->Rect().Offset();
    chestScale = chest->Object().LocalScale();
}

Routine NewChestAlertCommand::Action() {
    // Tested here because `ExpectChosenType` would log an error when there is simply nothing to
    // announce.
    const bool isAnnounced = !prefs::GetString(GlobalPrefKey::StrNewChestAlert).empty();
    const auto type = isAnnounced ? ExpectChosenType<ChestType>(GlobalPrefKey::StrNewChestAlert) : std::nullopt;
    if (isAnnounced) {
        prefs::SetString(GlobalPrefKey::StrNewChestAlert, "");
    }
    if (type) {
        chestRarity->SetSpriteToImage(*chest, *type, true, false);
        // Its own routine, so that the alert still goes away when the back key ends the command.
        co_await Start(Announce());
    } else {
        HideAlert();
    }
    Done();
}

Routine NewChestAlertCommand::Announce() {
    // The command does not wait for the flight, so tweens of an earlier alert may still be running
    // and would work against the reset below.
    StopTweens(chest->Object());
    StopTweens(*textNewChest);
    panelChestAlert->SetActive(true);
    textNewChest->SetLocalScale(Vec3(1));
    chest->Object().SetLocalScale(Vec3(0));
    chest->Rect().SetOffset(chestStartPos);
    co_await Seconds(alertDelay);

    TweenScale(chest->Object(), Vec3(chestScale.x), alertPopSeconds, {.ease = Ease::OutBack});
    for (int left = FramesIn(alertStaySeconds); left > 0 && !PerWorld<Input>().AnyPressed(); --left) {
        co_await NextFrame();
    }
    // A key press can cut the stay short in the middle of the pop. Completing it lets the flight
    // start from full size.
    CompleteTweens(chest->Object());
    TweenScale(*textNewChest, Vec3(0), alertPopSeconds, {.ease = Ease::InBack});
    TweenPosition(chest->Object(), chestTarget->Position(), alertFlightSeconds);
    // The routine ends here while the chest still flies, so the next command may start before the
    // panel is hidden.
    TweenScale(chest->Object(), Vec3(0), alertFlightSeconds,
               {.ease = Ease::InBack, .onComplete = [this] { HideAlert(); }, .owner = this});
}

} // namespace scrimo
