#pragma once

#include "core/records/enums.h"
#include "core/util/singletons.h"
#include "engine/render/sprite.h"

namespace scrimo {

struct RankModel {
    std::string rankName;
    Sprite rankSprite;
    Sprite rankIcon; ///< Its pip on the ladder.
    int battleAmountToNext = 1;
    ChestType rewardChest = ChestType::Rare; ///< Paid on reaching this rank.
};

/// The ranks of the two leagues, lowest first.
struct RankLadder : AssetSingleton<RankLadder> {
    std::vector<RankModel> listRank;

    const RankModel* GetRank(std::string_view rankName) const;
    /// -1 when there is no such rank.
    int GetRankIndex(std::string_view rankName) const;
    /// The first rank stands in for a name that is not on the ladder.
    const RankModel& RankOrFirst(std::string_view rankName) const;
};

void ReadAsset(const AssetNode& node, RankLadder& table);

} // namespace scrimo
