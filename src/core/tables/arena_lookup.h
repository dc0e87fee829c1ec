#pragma once

#include "core/records/chests.h"
#include "core/util/singletons.h"
#include "engine/render/sprite.h"

namespace scrimo {

struct ArenaModel {
    std::string arenaId{}; ///< Also the name that the player sees.
    int qualifiedScore = 0;
    Sprite icon{};
    std::vector<std::string> listDropCardId{}; ///< The cards that chests hold from this arena on.
};

/// The arena ladder, lowest first, and the chests that its arenas pay.
struct ArenaLookup : AssetSingleton<ArenaLookup> {
    std::vector<ArenaModel> listArena;
    std::vector<ChestType> listRewardChestOrder;

    /// Logs the first arena that asks for a lower score than the one before it.
    void CheckQualifiedScore() const;

    const ArenaModel* GetArenaModel(std::string_view arenaId) const;
    /// -1 when there is no such arena.
    int GetArenaIndex(std::string_view arenaId) const;
    /// The highest arena that the score qualifies for, or else the first.
    const ArenaModel& GetArenaByScore(int score) const;

    /// The type of the chest that follows that many earlier ones.
    ChestType GetChestTypeReward(int orderIndex) const;
    /// A locked chest with freshly drawn contents.
    ChestSlot GetChestSlotRewardFromArena(std::string_view arenaId, ChestType chestType) const;
    /// Whether `GetChestSlotRewardFromArena` could have given this chest for the arena that it names.
    bool CouldHaveDrawn(const ChestSlot& slot) const;
    /// Draws from the cards of that arena and of those below it.
    ChestModel GetChestFromArena(int arenaIndex, ChestType chestType, int cardAmount, int atleastEpic,
                                 int atleastLegend) const;

    static int GetCardAmountFromArena(int arenaIndex, ChestType chestType);
    static int GetGoldInChestFromArena(int arenaIndex, ChestType chestType);
};

void ReadAsset(const AssetNode& node, ArenaLookup& table);

} // namespace scrimo
