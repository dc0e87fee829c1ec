/*
 * Runs the chest screen as a small state machine, in which `Enter` alone changes the step and sets
 * the buttons that depend on it. An opening goes from Idle to Opening, and `ShowItemInChest` then
 * draws the items and moves on to Showing. A finished rewarded video leads back to Opening for a
 * new draw, while `ChestItemListDone` credits the current one and returns to Idle.
 * `listItemInChest` carries the draw between these calls, and each call checks the step first.
 */
#include "frontend/screens/chests/chest_panel.h"

#include "core/startup/scrimo3_main.h"
#include "core/tables/chest_item_lookup.h"
#include "core/util/kv_util_rand.h"
#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "services/services.h"

namespace scrimo {
namespace {

constexpr float unownedOpacity = 0.7f;
// Longer than the 1.2 seconds of `ChestCardList::fallSeconds`, so the old cards are gone before
// the new ones come. Keep it so when changing either.
constexpr float rerollSeconds = 1.5f;

} // namespace

void ChestPanel::OnCreate() {
    // The plain names are saved before the base class starts, because `Redraw` rewrites these
    // labels as "name (2)". Reading them later could take the count for a part of the name.
    std::ranges::transform(listTextChestType, listStrChestType.begin(), [](Label* label) { return label->Text(); });
    AccountObserver::OnCreate();
}

void ChestPanel::OnEnable() {
    rerollCount = 0;
    // A turn of the ring is left to end through `MoveComplete`. Any other step is given up, and
    // its draw is never credited.
    if (currentStep != Step::Moving) {
        Enter(Step::Idle);
    }
    AccountObserver::OnEnable();
}

void ChestPanel::Redraw(UserGameModel& profile) {
    textPriceBuy->SetCurrentPrice(profile.diamondAmount);
    for (std::size_t index = 0; index < chestCount; ++index) {
        const int count = profile.ChestCount(listChest[index]->chestType);
        const std::string& name = listStrChestType[index];
        listTextChestType[index]->SetText(count > 0 ? fmt::format("{} ({})", name, count) : name);
        listTextChestType[index]->opacity = count > 0 ? 1 : unownedOpacity;
    }
    CheckChestCount();
}

// Depends on both the step and the number owned, so `Enter` and `Redraw` both call it. At most one
// of the open and buy buttons is shown.
void ChestPanel::CheckChestCount() const {
    const bool isOwned = TheProfile().ChestCount(Front().chestType) > 0;
    textPriceBuy->SetTargetPrice(ChestPrice(Front().chestType));
    buttonOpen->SetActive(currentStep == Step::Idle && isOwned);
    buttonBuy->SetActive(currentStep == Step::Idle && !isOwned);
    buttonChestRate->SetActive(currentStep == Step::Idle);
}

void ChestPanel::Enter(Step step) {
    // Must be set first, since `CheckChestCount` below reads it.
    currentStep = step;
    const bool isOpening = step == Step::Opening || step == Step::Showing;
    for (std::size_t index = 0; index < chestCount; ++index) {
        listChest[index]->Object().SetActive(!isOpening || index == currentChestIndex);
        listTextChestType[index]->Object().SetActive(!isOpening);
    }
    buttonOk->SetActive(step == Step::Showing);
    // Whether a video is ready is asked only on entering the step, so the button doesn't follow
    // later changes.
    buttonReRoll->SetActive(step == Step::Showing && rerollCount < rerollsPerVisit && TheServices().videos.IsReady());
    CheckChestCount();
    eventOpeningChanged.Raise(isOpening);
}

void ChestPanel::SelectChest(const ChestTag& selectChest) {
    if (currentStep != Step::Idle || &selectChest == &Front()) {
        return;
    }
    // Each chest takes the place of the one `turn` indices further on. With chest 1 in front,
    // choosing chest 0 on its left gives a turn of 1, and 0 + 1 is the front. Choosing chest 2 on
    // its right gives 2, and (2 + 2) % 3 is the front again. The targets are the present places of
    // the other chests, so a turn may only start when the ring is at rest.
    const std::size_t turn = selectChest.Position().x < Front().Position().x ? 1 : chestCount - 1;
    std::array<Vec2, chestCount> alignments;
    for (std::size_t index = 0; index < chestCount; ++index) {
        const std::size_t target = (index + turn) % chestCount;
        SceneObject& chest = listChest[index]->Object();
        TweenOptions options{.owner = this};
        if (listChest[index] == &selectChest) {
            currentChestIndex = index;
            // Only the chosen chest reports the end, so `MoveComplete` runs once for a turn and
            // not three times.
            options.onComplete = [this] { MoveComplete(); };
        }
        TweenPosition(chest, listChest[target]->Position(), tweenSpeed, options);
        TweenRotation(chest, listChest[target]->Object().Rotation(), tweenSpeed);
        TweenLocalPosition(listTextChestType[index]->Object(), listTextChestType[target]->Object().LocalPosition(),
                           tweenSpeed);
        alignments[index] = listTextChestType[target]->style.alignment;
    }
    // Applied in a second pass, because the first still reads the old values: with a turn of 1,
    // label 2 takes the alignment of label 0.
    for (std::size_t index = 0; index < chestCount; ++index) {
        listTextChestType[index]->style.alignment = alignments[index];
    }
    Enter(Step::Moving);
    eventTweenChestStart.Raise();
}

void ChestPanel::MoveComplete() {
    Enter(Step::Idle);
    eventTweenChestComplete.Raise();
}

void ChestPanel::ClickBuyChest() const {
    (textPriceBuy->IsEnough() ? eventBuyChest : eventNotEnoughToBuyChest).Raise();
}

void ChestPanel::BuyChest() const {
    const ChestType type = Front().chestType;
    UserGameModel& profile = TheProfile();
    // The balance is tested against the price again, as `ClickBuyChest` only compares what the
    // label holds. Having exactly the price is enough.
    if (profile.diamondAmount >= ChestPrice(type)) {
        profile.AddChest(type);
        profile.RemoveDiamond(ChestPrice(type));
        TheServices().analytics.StoreItemClick(StoreType::Soft, EnumName(type));
    }
}

void ChestPanel::ShowChestRate() const {
    const ChestItemLookup& table = ChestItemLookup::Instance();
    rateOfItem->Object().SetActive(true);
    switch (Front().chestType) {
    case ChestType::Rare:
        return rateOfItem->ShowRate("Rare Chest:", table.listRareChestResult);
    case ChestType::Epic:
        return rateOfItem->ShowRate("Epic Chest:", table.listEpicChestResult);
    case ChestType::Legend:
        return rateOfItem->ShowRate("Legendary Chest:", table.listLegendaryChestResult);
    }
}

void ChestPanel::OpenChest() {
    if (currentStep == Step::Idle && TheProfile().ChestCount(Front().chestType) > 0) {
        Enter(Step::Opening);
        Front().Require<Animator>().SetTrigger("IsOpen");
    }
}

void ChestPanel::ShowItemInChest() {
    // This also stops the delayed call from `ShowNewItem` when the screen has gone back to Idle
    // meanwhile.
    if (currentStep != Step::Opening) {
        return;
    }
    const ChestModel* chest = ChestItemLookup::Instance().GetRandomChest(Front().chestType);
    listItemInChest = chest != nullptr ? KvUtilRand::Shuffle(chest->listItem) : std::vector<ItemInChest>();
    // After a reroll the list still has the entries of the dropped cards, which must go before
    // `PopIn` walks it.
    ItemListContainer->Clear();
    ItemListContainer->AddItems(listItemInChest);
    ItemListContainer->PopIn();
    Enter(Step::Showing);
}

void ChestPanel::ShowRewardedAdAndReRoll() {
    if (currentStep == Step::Showing && rerollCount < rerollsPerVisit) {
        TheServices().videos.Show(*this, "ReRollChest", [this](ShowResult result) { HandleShowResult(result); });
    }
}

void ChestPanel::HandleShowResult(ShowResult result) {
    // The step is tested again because the screen may have been left and entered anew while the
    // video ran.
    if (result == ShowResult::Finished && currentStep == Step::Showing) {
        ReRoll();
    }
}

void ChestPanel::ReRoll() {
    // Counted before the next `Enter(Step::Showing)`, so after the fourth reroll the button stays
    // hidden.
    ++rerollCount;
    ItemListContainer->Drop();
    Enter(Step::Opening);
    Start(ShowNewItem());
}

Routine ChestPanel::ShowNewItem() {
    co_await Seconds(rerollSeconds);
    ShowItemInChest();
}

void ChestPanel::ChestItemListDone() {
    if (currentStep != Step::Showing) {
        return;
    }
    UserGameModel& profile = TheProfile();
    // Only the last draw is credited, since each reroll has replaced the list.
    for (const ItemInChest& item : listItemInChest) {
        profile.AddItem(item.cardId, item.quantity);
    }
    profile.RemoveChest(Front().chestType);
    ItemListContainer->Clear();
    Front().Require<Animator>().SetTrigger("IsReAppear");
    Enter(Step::Idle);
    // The count is reset in `OnEnable` and not for each chest, so one reroll spares the player
    // this ad for the rest of the visit.
    if (rerollCount == 0) {
        Scrimo3Main::Instance().ShowIntersitial();
    }
}

} // namespace scrimo
