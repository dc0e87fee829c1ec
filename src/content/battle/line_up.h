#pragma once

#include "core/records/team_model.h"
#include "fighters/names.h"

// The entries of a battle's line-up.

namespace scrimo {

inline PlayerInGame ComputerFighter(std::string hero, int team, int level = 1) {
    return {.player = slots::ai, .characterName = std::move(hero), .team = team, .isAI = true, .level = level};
}

/// The first player as Pelorin, for a battle that is opened without a team from the menu.
inline PlayerInGame DefaultPlayer() { return {.player = slots::player1, .characterName = "Pelorin", .team = 0}; }

} // namespace scrimo
