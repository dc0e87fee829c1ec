/*
 * Works out the size of a chest from its type and its arena's position, draws its cards, and
 * checks whether a given chest could have come from such a draw. The amounts come first, because
 * the draw takes the card total and the guaranteed counts as input. Guaranteed cards are drawn
 * before ordinary ones, and all draws share one pool that shrinks with each card. The check
 * recomputes the amounts through the same helpers, so a change to the rules affects both sides.
 */
#include "core/tables/arena_lookup.h"
#include "core/tables/cards.h"
#include "core/util/kv_util_rand.h"
#include "core/util/lookup.h"
#include "core/util/text.h"

namespace scrimo {
namespace {

/// How a type of chest grows with the arena's position on the ladder.
struct ChestRule {
    int cards = 0;
    int cardsPerArena = 0;
    int gold = 0;
    int goldPerArena = 0;
    int unlockHours = 0;
    int differentItems = 0;
};

// Positions count from zero, so this is the fourth arena.
constexpr int firstArenaWithEpicInRareChests = 3;

ChestRule RuleOf(ChestType type) {
    switch (type) {
    case ChestType::Rare:
        return {.cards = 6, .cardsPerArena = 1, .gold = 96, .goldPerArena = 16, .unlockHours = 3, .differentItems = 3};
    case ChestType::Epic:
        return {
            .cards = 12, .cardsPerArena = 3, .gold = 384, .goldPerArena = 96, .unlockHours = 8, .differentItems = 4};
    case ChestType::Legend:
        return {
            .cards = 18, .cardsPerArena = 7, .gold = 576, .goldPerArena = 224, .unlockHours = 12, .differentItems = 5};
    }
    // Reached only by a value outside the enum; the all-zero rule then allows no cards and no
    // items.
    return {};
}

/// The cards that a chest can still draw, each as an item without copies.
using Pool = std::vector<ItemInChest>;

// Unknown ids and those of gold or gems are logged and left out, and the rest still form the pool.
Pool PoolOf(const std::vector<std::string>& cardIds) {
    Pool pool;
    for (const std::string& id : cardIds) {
        if (const auto card = FindCard(id); card && card->type != CardType::Other) {
            pool.push_back({.cardId = id, .quantity = 0, .rarity = card->rarity});
        } else {
            LogError("Invalid CardId {}", id);
        }
    }
    return pool;
}

// An id listed by several arenas is kept once, so that it gets no extra chance in the draw. A
// negative index gives no ids, and one past the end takes in the whole ladder.
std::vector<std::string> DropsUpTo(const std::vector<ArenaModel>& arenas, int arenaIndex) {
    std::vector<std::string> ids;
    for (int index = 0; index <= arenaIndex && index < std::ssize(arenas); ++index) {
        for (const std::string& id : arenas[static_cast<std::size_t>(index)].listDropCardId) {
            if (!Contains(ids, id)) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

// Works on its own copy, so the caller's pool stays whole.
Pool OfRarity(Pool pool, Rarity rarity) {
    std::erase_if(pool, [rarity](const ItemInChest& item) { return item.rarity != rarity; });
    return pool;
}

ItemInChest TakeGuaranteed(Pool& pool, Rarity rarity, int quantity) {
    Pool candidates = OfRarity(pool, rarity);
    if (candidates.empty()) {
        LogInfo("{}", rarity == Rarity::EPIC ? "No Epic Char in Arena Pool Get Random"
                                             : "No Legend Char in Arena Pool Get Random");
        // The arenas so far offer no card of this rarity, so the choice widens to every hero and
        // skill of that rarity.
        candidates = OfRarity(PoolOf(AllCardIds()), rarity);
    }
    ItemInChest item = KvUtilRand::TakeRandom1(candidates);
    // The erase comes before the quantity is set, while the item still equals its entry in the
    // pool.
    std::erase(pool, item);
    item.quantity = quantity;
    return item;
}

/// A better card than a rare one must survive a second draw, which makes it scarce.
ItemInChest TakeOrdinary(Pool& pool) {
    ItemInChest item = KvUtilRand::TakeRandom1(pool);
    if (item.rarity != Rarity::RARE) {
        // The second draw stands whatever its rarity. With one epic among four cards and even
        // draws, the epic comes up once in 16 times instead of once in 4.
        item = KvUtilRand::TakeRandom1(pool);
    }
    std::erase(pool, item);
    return item;
}

/// A locked chest of that arena's place on the ladder, with all but its contents.
ChestSlot EmptyChestOf(int arenaIndex, ChestType chestType) {
    // The duration is in seconds: 3 hours become 10800.
    ChestSlot slot{.state = ChestSlotState::Locked,
                   .gold = ArenaLookup::GetGoldInChestFromArena(arenaIndex, chestType),
                   .cardsAmount = ArenaLookup::GetCardAmountFromArena(arenaIndex, chestType),
                   .unlockDuration = RuleOf(chestType).unlockHours * 3600.0};
    // The divisions round down. A Legend chest of the first arena has 18 cards, of which 18 / 5 =
    // 3 are epic and 18 / 10 = 1 is legendary.
    switch (chestType) {
    case ChestType::Rare:
        slot.atleastEpic = arenaIndex >= firstArenaWithEpicInRareChests ? 1 : 0;
        break;
    case ChestType::Epic:
        slot.atleastEpic = slot.cardsAmount / 4;
        break;
    case ChestType::Legend:
        slot.atleastEpic = slot.cardsAmount / 5;
        slot.atleastLegend = slot.cardsAmount / 10;
        break;
    }
    return slot;
}

} // namespace

// Grows evenly with the zero-based position: an Epic chest at index 2 holds 12 + 3 * 2 = 18 cards.
int ArenaLookup::GetCardAmountFromArena(int arenaIndex, ChestType chestType) {
    const ChestRule rule = RuleOf(chestType);
    return rule.cards + rule.cardsPerArena * arenaIndex;
}

int ArenaLookup::GetGoldInChestFromArena(int arenaIndex, ChestType chestType) {
    const ChestRule rule = RuleOf(chestType);
    return rule.gold + rule.goldPerArena * arenaIndex;
}

ChestSlot ArenaLookup::GetChestSlotRewardFromArena(std::string_view arenaId, ChestType chestType) const {
    const int index = GetArenaIndex(arenaId);
    ChestSlot slot = EmptyChestOf(index, chestType);
    slot.arenaId = std::string(arenaId);
    slot.chestModel = GetChestFromArena(index, chestType, slot.cardsAmount, slot.atleastEpic, slot.atleastLegend);
    return slot;
}

bool ArenaLookup::CouldHaveDrawn(const ChestSlot& slot) const {
    const ChestType type = slot.chestModel.chestType;
    const int index = GetArenaIndex(slot.arenaId);
    // An unknown arena has no position to compute from, and a type outside these three has no
    // rule, so both are turned down before any amounts are worked out.
    if (index < 0 || !Contains(std::array{ChestType::Rare, ChestType::Epic, ChestType::Legend}, type)) {
        return false;
    }
    const ChestSlot drawn = EmptyChestOf(index, type);
    const bool isShapeAlike = slot.state == drawn.state && slot.gold == drawn.gold && slot.diamond == drawn.diamond &&
                              slot.cardsAmount == drawn.cardsAmount && slot.atleastEpic == drawn.atleastEpic &&
                              slot.atleastLegend == drawn.atleastLegend && slot.unlockDuration == drawn.unlockDuration;
    // Each draw takes its card out of the pool, so that a card comes once; a guarantee of a rarity that the pool
    // lacks is the only card from elsewhere.
    const Pool pool = PoolOf(DropsUpTo(listArena, index));
    // Letter case is ignored because hero names are looked up that way too.
    const auto isInPool = [&](const std::string& id) {
        return std::ranges::any_of(pool, [&](const ItemInChest& drop) { return EqualsIgnoringCase(drop.cardId, id); });
    };
    const auto poolLacks = [&](Rarity rarity) { return OfRarity(pool, rarity).empty(); };
    const std::vector<ItemInChest>& items = slot.chestModel.listItem;
    // Wider than the quantities it adds up, so that large values cannot overflow the sum.
    std::int64_t copies = 0;
    for (auto item = items.begin(); item != items.end(); ++item) {
        const auto card = FindCard(item->cardId);
        const bool isDrawable = card && card->type != CardType::Other && item->quantity >= 0 &&
                                item->rarity == card->rarity && (isInPool(item->cardId) || poolLacks(card->rarity));
        // Looks only at the entries before this one, so the second of two equal ids is the one
        // that fails.
        const bool isNew = std::none_of(items.begin(), item, [&](const ItemInChest& earlier) {
            return EqualsIgnoringCase(earlier.cardId, item->cardId);
        });
        if (!isDrawable || !isNew) {
            return false;
        }
        copies += item->quantity;
    }
    // Items and copies are held to upper limits only, since a pool that runs dry gives a chest
    // with fewer of both.
    return isShapeAlike && std::ssize(items) <= RuleOf(type).differentItems && copies <= slot.cardsAmount;
}

ChestModel ArenaLookup::GetChestFromArena(int arenaIndex, ChestType chestType, int cardAmount, int atleastEpic,
                                          int atleastLegend) const {
    ChestModel chest{.chestType = chestType};
    Pool pool = PoolOf(DropsUpTo(listArena, arenaIndex));

    // Guaranteed copies count towards the chest's total, so they are taken off what the ordinary
    // cards share later.
    for (const auto& [rarity, quantity] : {std::pair{Rarity::EPIC, atleastEpic}, {Rarity::LEGENDARY, atleastLegend}}) {
        if (quantity > 0) {
            chest.listItem.push_back(TakeGuaranteed(pool, rarity, quantity));
            cardAmount -= quantity;
        }
    }

    if (pool.empty()) {
        LogError("No possible card left");
    }
    // Marks where the guaranteed items end, so that the filling below leaves their quantities as
    // they are.
    const std::size_t guaranteed = chest.listItem.size();
    while (std::ssize(chest.listItem) < RuleOf(chestType).differentItems && !pool.empty()) {
        chest.listItem.push_back(TakeOrdinary(pool));
    }

    // Taken after the last push_back, because a growing vector may move its items and leave the
    // span dangling.
    const std::span fill = std::span(chest.listItem).subspan(guaranteed);
    if (fill.empty()) {
        LogError("No Card Left from At least");
        return chest;
    }
    // Deals the remaining copies out one at a time, so quantities differ by at most one. A Legend
    // chest of the first arena has 18 - 3 - 1 = 14 left for three ordinary cards, which get 5, 5
    // and 4.
    for (int card = 0; card < cardAmount; ++card) {
        ++fill[static_cast<std::size_t>(card) % fill.size()].quantity;
    }
    return chest;
}

} // namespace scrimo
