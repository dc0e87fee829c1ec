#pragma once

#include "core/records/team_model.h"
#include "core/tables/rank_ladder.h"

namespace scrimo {

/// A playable team of one fighter, as the player of that name would send it to the hub: with the name of its rank on
/// the ladder of the ranked leagues, or none off it.
inline TeamModel SampleTeam(const std::string& player, int rankIndex = 0, const std::string& league = "STANDARD") {
    const std::vector<RankModel>& ranks = RankLadder::Instance().listRank;
    const bool isOnLadder = rankIndex >= 0 && std::cmp_less(rankIndex, ranks.size());
    return {.playerName = player,
            .playerId = player,
            .leagueName = league,
            .rankName = isOnLadder ? ranks[static_cast<std::size_t>(rankIndex)].rankName : "",
            .rankIndex = rankIndex,
            .level = 4,
            .listCharacter = {{.player = "Player1", .characterName = "Korvu", .team = 0, .level = 3}}};
}

} // namespace scrimo
