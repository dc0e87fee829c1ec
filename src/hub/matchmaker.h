#pragma once

#include "core/records/team_model.h"
#include "engine/math/random.h"

#include <deque>

namespace scrimo {

/// Chooses opponents among the teams that have asked for one lately.
class Matchmaker {
public:
    static constexpr std::size_t teamsRemembered = 256;

    explicit Matchmaker(std::uint64_t seed) : random(seed) {}

    /// Whether the team's owner has an id of the house's own players, which no other player may take.
    static bool IsOfTheHouse(const TeamModel& team);

    /// Another player's team of the same league and the nearest rank, or else a house team. The team must be
    /// playable; it is remembered in place of that player's earlier one in the league.
    TeamModel Match(const TeamModel& team);

private:
    TeamModel MakeHouseTeam(const TeamModel& challenger);

    Random random;
    std::deque<TeamModel> recent; ///< The latest first.
};

} // namespace scrimo
