/*
 * Finds arenas by id or by score, picks the type of the next reward chest, and reads the ladder
 * from its asset. The score search relies on the ascending order that the score check tests.
 */
#include "core/tables/arena_lookup.h"

#include "core/tables/table_reading.h"
#include "core/util/lookup.h"

namespace scrimo {

void ArenaLookup::CheckQualifiedScore() const {
    int previous = 0;
    for (const ArenaModel& arena : listArena) {
        // Equal scores pass, and the first arena is compared with 0.
        if (arena.qualifiedScore < previous) {
            LogError("{}qualified score must >= {}", arena.arenaId, previous);
            return;
        }
        previous = arena.qualifiedScore;
    }
}

const ArenaModel* ArenaLookup::GetArenaModel(std::string_view arenaId) const {
    return FindBy(listArena, &ArenaModel::arenaId, arenaId);
}

int ArenaLookup::GetArenaIndex(std::string_view arenaId) const {
    return IndexBy(listArena, &ArenaModel::arenaId, arenaId);
}

const ArenaModel& ArenaLookup::GetArenaByScore(int score) const {
    const auto beyond =
        std::ranges::find_if(listArena, [=](const auto& arena) { return arena.qualifiedScore > score; });
    // With scores 0, 100 and 250, a score of 180 stops at 250 and returns the arena of 100. A
    // score beyond them all gives the last arena, and an empty ladder makes at(0) throw.
    return beyond == listArena.begin() ? listArena.at(0) : *std::prev(beyond);
}

ChestType ArenaLookup::GetChestTypeReward(int orderIndex) const {
    if (listRewardChestOrder.empty()) {
        return ChestType::Rare;
    }
    // The order repeats: with four entries, index 6 gives entry 2. Negative indices count as 0, as
    // the cast would make them huge.
    return listRewardChestOrder[static_cast<std::size_t>(std::max(0, orderIndex)) % listRewardChestOrder.size()];
}

static void ReadAsset(const AssetNode& node, ArenaModel& arena) {
    AssetFields fields(node);
    fields.Require("arenaId", arena.arenaId).Require("qualifiedScore", arena.qualifiedScore);
    fields.Require("icon", arena.icon).Read("listDropCardId", arena.listDropCardId).Finish();
}

void ReadAsset(const AssetNode& node, ArenaLookup& table) {
    AssetFields fields(node);
    fields.Require("listArena", table.listArena).Read("listRewardChestOrder", table.listRewardChestOrder).Finish();
}

} // namespace scrimo
