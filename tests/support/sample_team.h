#pragma once

#include "core/records/team_model.h"

namespace scrimo {

/// A playable team of one fighter, as the player of that name would send it to the hub.
inline TeamModel SampleTeam(const std::string& player, int rankIndex = 0, const std::string& league = "STANDARD") {
    return {.playerName = player,
            .playerId = player,
            .leagueName = league,
            .rankIndex = rankIndex,
            .level = 4,
            .listCharacter = {{.player = "Player1", .characterName = "Korvu", .team = 0, .level = 3}}};
}

} // namespace scrimo
