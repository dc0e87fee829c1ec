/*
 * Holds the rules that the chest screens share: how times read, what a chest costs, where a slot
 * is found and which picture a type gets. Prices and slots are looked up afresh on each call and
 * nothing is cached, so callers ask again whenever they redraw. The slot functions return pointers
 * into the profile's own vector, which are meant for immediate use and don't survive its
 * reallocation.
 */
#include "frontend/screens/chests/chest_widgets.h"

#include "core/records/file_time.h"
#include "core/startup/remote_tuning_variables.h"
#include "core/tables/arena_lookup.h"
#include "core/util/kv_util_rand.h"
#include "core/util/text.h"
#include "engine/ui/layouts.h"

namespace scrimo {
namespace {

// Returns a reference to one of its arguments. Where these are temporaries, as with the scales
// below, the result must be used within the same expression. Any type other than Legend and Epic
// counts as Rare.
template <class T> const T& ByType(ChestType type, const T& rare, const T& epic, const T& legend) {
    return type == ChestType::Legend ? legend : (type == ChestType::Epic ? epic : rare);
}

void ShowGuarantee(PanelLeastContainCard& row, int amount) {
    row.Object().SetActive(amount > 0);
    row.SetAmount(amount);
}

} // namespace

std::string CountdownText(double seconds) {
    // Hours don't roll over into days, so 90000 seconds read "25h 0min". `hh_mm_ss` gives its
    // fields without a sign, so -90 would read "1min 30sec"; callers that show a running timer
    // first check that time is left.
    const std::chrono::hh_mm_ss time{std::chrono::seconds(ToInt(seconds))};
    return time.hours().count() > 0 ? fmt::format("{}h {}min", time.hours().count(), time.minutes().count())
                                    : fmt::format("{}min {}sec", time.minutes().count(), time.seconds().count());
}

double SecondsLeft(const ChestSlot& slot) { return SecondsBetween(UtcFileTime(), slot.unlockETA); }

int UnlockPrice(const ChestSlot& slot) {
    switch (slot.state) {
    case ChestSlotState::Locked:
        return UserGameModel::SlotDurationToDiamond(std::max(0.0, slot.unlockDuration));
    case ChestSlotState::Unlocking:
        // `SecondsLeft` turns negative once the timer has ended, so it is cut off at zero before
        // it is converted. A locked chest is charged for its whole duration instead, and one in
        // any other state costs nothing.
        return UserGameModel::SlotDurationToDiamond(std::max(0.0, SecondsLeft(slot)));
    default:
        return 0;
    }
}

int ChestPrice(ChestType type) {
    const TuningValues& values = RemoteTuningVariables::Values();
    return ByType(type, values.RareChestPrice, values.EpicChestPrice, values.LegendaryChestPrice);
}

ChestSlot* FindChestSlot(int index) {
    std::vector<ChestSlot>& slots = TheProfile().listChestSlot;
    return KvUtilRand::IsSaveIndex(slots, index) ? &slots[static_cast<std::size_t>(index)] : nullptr;
}

const ChestSlot* FindUnlockingSlot() {
    const std::vector<ChestSlot>& slots = TheProfile().listChestSlot;
    // The first match wins, in the order of the slots.
    const auto found = std::ranges::find(slots, ChestSlotState::Unlocking, &ChestSlot::state);
    return found != slots.end() ? &*found : nullptr;
}

Sprite ChestRarityToSprite::GetChestSprite(ChestType rare) const {
    return ByType(rare, spriteChestRare, spriteChestEpic, spriteChestLegend);
}

void ChestRarityToSprite::SetSpriteToImage(Image& image, ChestType rare, bool isRatioFitter,
                                           bool isScaleByRarity) const {
    // The picture has to be set first, because the natural size below is taken from it.
    image.sprite = GetChestSprite(rare);
    if (!isRatioFitter) {
        image.UseNaturalSize();
    } else if (auto* fitter = image.Get<AspectFitter>()) {
        const Vec2 size = image.NaturalSize();
        // A picture of 200 by 100 gives 2. One without height counts as square, which avoids a
        // division by zero.
        fitter->SetAspect(size.y > 0 ? size.x / size.y : 1);
    } else {
        LogError("No RationFitter in {}", Name());
    }
    // Without this flag the object keeps the scale it already has.
    if (isScaleByRarity) {
        image.Object().SetLocalScale(Vec3(ByType(rare, 1.0f, 1.2f, 1.25f)));
    }
}

void PanelLeastContainCard::SetAmount(int amount) const { textAmount->SetText(FormatAmount(amount)); }

void ChestSummary::Show(const ChestSlot& slot) const {
    textArena->SetText(slot.arenaId);
    textChestType->SetText(EnumName(slot.chestModel.chestType) + " Chest");
    textGold->SetText(FormatAmount(slot.gold));
    textCardAmount->SetText(FormatAmount(slot.cardsAmount));
    // The frame around both rows goes only when neither has a promise; each row also hides itself
    // at zero.
    atleastContainer->SetActive(slot.atleastEpic > 0 || slot.atleastLegend > 0);
    ShowGuarantee(*atleastEpic, slot.atleastEpic);
    ShowGuarantee(*atleastLegend, slot.atleastLegend);
    chestRarityToSprite->SetSpriteToImage(*imageChest, slot.chestModel.chestType, false, false);
}

void PanelChestCard::SetChest(ChestType /*type*/, const ArenaModel& model) const { textArena->SetText(model.arenaId); }

void PanelNextArenaChestReward::Redraw(UserGameModel& profile) {
    // The type follows from the number of chests obtained so far, so the picture may change with
    // each new one.
    const ChestType type = ArenaLookup::Instance().GetChestTypeReward(profile.totalObtainChest);
    chestRareToSprite->SetSpriteToImage(*chestImage, type, false, false);
}

} // namespace scrimo
