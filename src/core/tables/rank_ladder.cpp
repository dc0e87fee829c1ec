/*
 * Finds ranks by name on one ordered ladder, as a record, as a position or with a fallback, and
 * fills the ladder from its table file. The order of the entries matters, since a position found
 * here is only good for the same list.
 */
#include "core/tables/rank_ladder.h"

#include "core/tables/table_reading.h"
#include "core/util/lookup.h"

namespace scrimo {

const RankModel* RankLadder::GetRank(std::string_view rankName) const {
    return FindBy(listRank, &RankModel::rankName, rankName);
}

int RankLadder::GetRankIndex(std::string_view rankName) const {
    return IndexBy(listRank, &RankModel::rankName, rankName);
}

const RankModel& RankLadder::RankOrFirst(std::string_view rankName) const {
    const RankModel* rank = GetRank(rankName);
    // The fallback needs at least one rank: on an empty ladder, at(0) throws std::out_of_range.
    return rank != nullptr ? *rank : listRank.at(0);
}

static void ReadAsset(const AssetNode& node, RankModel& rank) {
    AssetFields fields(node);
    fields.Require("rankName", rank.rankName).Require("rankSprite", rank.rankSprite).Require("rankIcon", rank.rankIcon);
    fields.Require("battleAmountToNext", rank.battleAmountToNext).Require("rewardChest", rank.rewardChest).Finish();
}

void ReadAsset(const AssetNode& node, RankLadder& table) {
    AssetFields(node).Require("listRank", table.listRank).Finish();
}

} // namespace scrimo
