#pragma once

#include "core/records/team_model.h"

#include <optional>

namespace scrimo {

/// Whose fighters a team holds. A card may be raised past the top card level: the player's own fight at their
/// levels, and another player's are brought within 1 and the top, so that no one meets a fighter stronger than the
/// game's tuning has in mind.
enum class TeamOwner { AnotherPlayer, ThePlayer };

/// Every line-up that comes from outside passes here before it is shown or fought: each fighter a hero of the hero
/// table, named as the table spells it, whatever the case it came in, in a slot whose name is no longer than a game
/// writes. None when there is no fighter or any of them cannot fight.
std::optional<std::vector<PlayerInGame>> PlayableFighters(std::vector<PlayerInGame> fighters, TeamOwner owner);

/// Every team that comes from outside passes here before it is shown or fought: another player's, through the hub or
/// the development agent, and the player's own, which the screens hand to the battles.
///
/// A playable team has one to three playable fighters (above), a league named exactly, a rank index on that league's
/// ladder (-1 for none), a player level as a game can have, and no text longer than a game writes. Anything out of
/// bounds but the card levels refuses the team, and gives none. The rank's name is taken from its place on a ladder,
/// as the ladder spells it, and is empty for none. The player's name is read as every name is shown.
std::optional<TeamModel> PlayableTeam(TeamModel team, TeamOwner owner);

} // namespace scrimo
