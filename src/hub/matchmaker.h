#pragma once

#include "core/records/team_model.h"
#include "engine/math/random.h"

#include <deque>

namespace scrimo {

/// Chooses opponents among the teams that have asked for one lately.
class Matchmaker {
public:
    static constexpr std::size_t teamsRemembered = 256;

    explicit Matchmaker(std::uint64_t seed) : random_(seed) {}

    /// Another player's team of the same league and the nearest rank, or else a house team. The team must be
    /// playable; it is remembered in place of that player's earlier one in the league.
    TeamModel Match(const TeamModel& team);

private:
    TeamModel MakeHouseTeam(const TeamModel& challenger);

    Random random_;
    std::deque<TeamModel> recent_; ///< The latest first.
};

} // namespace scrimo
