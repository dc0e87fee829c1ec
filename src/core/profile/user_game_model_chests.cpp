/*
 * Fills, times and pays the player's chests. A timed slot goes from empty to locked in
 * `AssignChestSlot`, to unlocking in `UnlockChest`, and back to empty in `OpenAndClaimSlot`. A
 * free chest has its contents drawn when its wait begins, and paying it starts the next one at
 * once. Both kinds are paid by `ClaimSlot`, which hands the items to `AddItem`.
 */
#include "core/profile/user_game_model.h"
#include "core/records/file_time.h"
#include "core/records/prefs.h"
#include "core/tables/character_lookup.h"
#include "core/util/kv_util_rand.h"
#include "core/util/lookup.h"
#include "core/util/saturating.h"

namespace scrimo {
namespace {

constexpr double secondsPerGem = 300;

constexpr int freeGems = 5;
constexpr int leastFreeGold = 210;
constexpr int mostFreeGold = 239;
constexpr int freeHeroPicks = 3;
constexpr int freeSkillPicks = 4;

constexpr double hour = 3600;
constexpr double freeCurrencyWait = 9 * hour;
constexpr double freeHeroWait = 5 * hour;
constexpr double freeSkillWait = 4 * hour;

// Returns a reference, so the same choice serves reading and assigning, and the deduced profile
// type lets the const `ChestCount` use it too. A value that is no member falls to the rare
// counter.
auto& CounterOf(auto& profile, ChestType type) {
    return type == ChestType::Legend ? profile.legendChestCount
           : type == ChestType::Epic ? profile.epicChestCount
                                     : profile.rareChestCount;
}

void StartTimer(ChestSlot& slot) {
    slot.state = ChestSlotState::Unlocking;
    // The end is a fixed point in UTC, so the wait goes on while the game is closed. Calling this
    // again starts the full wait anew.
    slot.unlockETA = AddSeconds(UtcFileTime(), slot.unlockDuration);
}

ChestSlot Running(ChestSlot slot) {
    StartTimer(slot);
    return slot;
}

/// The heroes whose cards free chests hold: those that the player owns, or else the first of the roster.
std::vector<const CharacterModel*> FreeChestHeroes(const std::vector<CardModel>& cards) {
    const CharacterLookup& roster = CharacterLookup::Instance();
    std::vector<const CharacterModel*> heroes;
    for (const CardModel& card : cards) {
        // Skips locked heroes, skills, and owned heroes whose id the roster does not know.
        if (const CharacterModel* hero = card.IsOwnedHero() ? roster.GetCharacterModel(card.cardId) : nullptr) {
            heroes.push_back(hero);
        }
    }
    if (heroes.empty()) {
        // Keeps the result from being empty, so the pools built from it have something to draw.
        // `at` throws if the roster itself is empty.
        heroes.push_back(&roster.listCharacterTemplate.at(0));
    }
    return heroes;
}

ChestModel PickWithRepetition(const std::vector<std::string>& pool, int picks) {
    ChestModel chest;
    for (int pick = 0; pick < picks; ++pick) {
        // Draws from the whole pool each time, so an id can come up again and then raises its
        // quantity. Picks of A, B, A give two of A and one of B; the quantities add up to `picks`.
        const std::string id = KvUtilRand::TakeRandom1(pool);
        if (ItemInChest* item = FindBy(chest.listItem, &ItemInChest::cardId, id)) {
            ++item->quantity;
        } else {
            chest.listItem.push_back({.cardId = id});
        }
    }
    return chest;
}

} // namespace

int UserGameModel::ChestCount(ChestType type) const { return CounterOf(*this, type); }

void UserGameModel::AddChest(ChestType type) {
    prefs::SetEnum(GlobalPrefKey::StrNewChestAlert, type);
    CounterOf(*this, type) = SaturatingAdd(ChestCount(type), 1);
}

// Lifting the count to at least 1 before subtracting keeps it from going below 0: 3 becomes 2, and
// 0 stays 0.
void UserGameModel::RemoveChest(ChestType type) { CounterOf(*this, type) = std::max(1, ChestCount(type)) - 1; }

bool UserGameModel::IsHaveEmptyChestSlot() const {
    return FindBy(listChestSlot, &ChestSlot::state, ChestSlotState::Empty) != nullptr;
}

int UserGameModel::AssignEmptyChest(std::string_view arenaId, const ChestSlot& slotData) {
    const int index = IndexBy(listChestSlot, &ChestSlot::state, ChestSlotState::Empty);
    if (index >= 0) {
        // The alert and the slot index are written only when a slot was found, so a full set of
        // slots leaves the earlier values in place.
        prefs::SetEnum(GlobalPrefKey::StrNewChestAlert, slotData.chestModel.chestType);
        prefs::SetInt(GlobalPrefKey::IntNewChestSlotIndex, index);
        AssignChestSlot(index, arenaId, slotData);
    }
    return index;
}

void UserGameModel::AssignChestSlot(int index, std::string_view /*arenaId*/, const ChestSlot& slotData) {
    // A bad index is dropped without a log entry and does not count towards `totalObtainChest`.
    if (!KvUtilRand::IsSaveIndex(listChestSlot, index)) {
        return;
    }
    ChestSlot& slot = listChestSlot[static_cast<std::size_t>(index)];
    slot.assignTimeStamp = UtcFileTime();
    slot.atleastEpic = slotData.atleastEpic;
    slot.atleastLegend = slotData.atleastLegend;
    slot.cardsAmount = slotData.cardsAmount;
    slot.gold = slotData.gold;
    slot.arenaId = slotData.arenaId;
    slot.chestModel = slotData.chestModel;
    slot.unlockDuration = slotData.unlockDuration;
    // The wait does not begin here: `UnlockChest` starts it later from the duration copied above.
    slot.state = ChestSlotState::Locked;
    totalObtainChest = SaturatingAdd(totalObtainChest, 1);
}

void UserGameModel::UnlockChest(int slotIndex) {
    if (KvUtilRand::IsSaveIndex(listChestSlot, slotIndex)) {
        StartTimer(listChestSlot[static_cast<std::size_t>(slotIndex)]);
    } else {
        LogError("UnlockChest slot index is out of range {}", slotIndex);
    }
}

void UserGameModel::OpenAndClaimSlot(int slotIndex) {
    if (KvUtilRand::IsSaveIndex(listChestSlot, slotIndex)) {
        ChestSlot& slot = listChestSlot[static_cast<std::size_t>(slotIndex)];
        ClaimSlot(slot);
        // Only the state is reset and the contents stay behind, so `state` is what tells whether
        // the slot holds a chest.
        slot.state = ChestSlotState::Empty;
    }
}

void UserGameModel::ClaimSlot(const ChestSlot& slot) {
    AddGold(slot.gold);
    AddDiamond(slot.diamond);
    for (const ItemInChest& item : slot.chestModel.listItem) {
        AddItem(item.cardId, item.quantity);
    }
}

// Rounds down: 299 seconds cost 0 gems, 300 cost 1 and an hour costs 12. A negative duration costs
// 0.
int UserGameModel::SlotDurationToDiamond(double duration) { return std::max(0, FloorToInt(duration / secondsPerGem)); }

ChestSlot* UserGameModel::FreeChest(FreeChestType type) {
    switch (type) {
    case FreeChestType::FreeDiamondWithAds:
        return &chestSlotFreeDiamond;
    case FreeChestType::FreeGoldWithAds:
        return &chestSlotFreeGold;
    case FreeChestType::FreeCharacter:
        return &chestSlotFreeCharacter;
    case FreeChestType::FreeSkill:
        return &chestSlotFreeSkill;
    }
    return nullptr;
}

void UserGameModel::ResetFreeChest(FreeChestType type) {
    switch (type) {
    case FreeChestType::FreeDiamondWithAds:
        return ResetFreeChestDiamond();
    case FreeChestType::FreeGoldWithAds:
        return ResetFreeChestGold();
    case FreeChestType::FreeCharacter:
        return ResetFreeChestCharacter();
    case FreeChestType::FreeSkill:
        return ResetFreeChestSkill();
    }
}

void UserGameModel::ResetFreeChestDiamond() {
    // Builds a whole new slot, so fields not named here return to their defaults and nothing of
    // the previous chest is left.
    chestSlotFreeDiamond = Running({.diamond = freeGems, .unlockDuration = freeCurrencyWait});
}

void UserGameModel::ResetFreeChestGold() {
    chestSlotFreeGold =
        Running({.gold = KvUtilRand::RandRange(leastFreeGold, mostFreeGold), .unlockDuration = freeCurrencyWait});
}

void UserGameModel::ResetFreeChestCharacter() {
    std::vector<std::string> pool;
    for (const CharacterModel* hero : FreeChestHeroes(cards)) {
        pool.push_back(hero->name);
    }
    chestSlotFreeCharacter =
        Running({.chestModel = PickWithRepetition(pool, freeHeroPicks), .unlockDuration = freeHeroWait});
}

void UserGameModel::ResetFreeChestSkill() {
    std::vector<std::string> pool;
    for (const CharacterModel* hero : FreeChestHeroes(cards)) {
        // Only the hero has to be owned. Its two skills enter the pool even if their own cards are
        // still locked.
        pool.insert(pool.end(), {hero->skill1Id, hero->skill2Id});
    }
    chestSlotFreeSkill =
        Running({.chestModel = PickWithRepetition(pool, freeSkillPicks), .unlockDuration = freeSkillWait});
}

std::optional<ChestSlot> UserGameModel::OpenAndClaimFreeChest(FreeChestType type) {
    const ChestSlot* chest = FreeChest(type);
    if (chest == nullptr) {
        LogError("UnImplement FreeChestType {}", EnumName(type));
        return std::nullopt;
    }
    // A copy is needed because `chest` points at the field that `ResetFreeChest` overwrites.
    // Paying comes before the reset, so the next chest is drawn from the cards as they stand after
    // the payment.
    ChestSlot paid = *chest;
    ClaimSlot(paid);
    ResetFreeChest(type);
    return paid;
}

} // namespace scrimo
