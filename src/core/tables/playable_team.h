#pragma once

#include "core/records/team_model.h"

#include <optional>

namespace scrimo {

/// Every team that comes from outside passes here before it is shown or fought: another player's, through the hub or
/// the development agent, and the teams that the screens hand to the battles.
///
/// A playable team has one to three heroes of the hero table, a known league, a rank index on that league's ladder
/// (-1 for none), a player level as a game can have, and no text longer than a game writes. The card levels are
/// brought within 1 and the top card level, since a card may be raised past the top; anything else out of bounds
/// refuses the team, and gives none.
std::optional<TeamModel> PlayableTeam(TeamModel team);

} // namespace scrimo
