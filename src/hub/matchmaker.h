#pragma once

#include "core/records/team_model.h"
#include "engine/math/random.h"

#include <deque>

namespace scrimo {

/// Where a request for a match comes from.
struct Requester {
    std::string address;        ///< the peer's host, as `HostOfAddress` gives it
    std::uint64_t connection{}; ///< which of the hub's connections; each has its own number
};

/// Chooses opponents among the teams that have asked for one lately.
class Matchmaker {
public:
    static constexpr std::size_t teamsRemembered = 256;
    /// Of one host, so that a machine that keeps asking is the rival of few others however it names its players.
    static constexpr std::size_t teamsPerAddress = 4;

    /// Reads the tables of heroes and ladders that the house teams and the check of teams need, so that no request
    /// waits on a file that may not open then. Throws `AssetError` when one cannot be read.
    explicit Matchmaker(std::uint64_t seed);

    static constexpr std::size_t longestId = 64;

    /// Whether an id that a peer sends has the form that the game writes: ASCII letters, digits, '-' and '_', from 1
    /// to `longestId` of them. The ids of the house's own players, "house:" and a name, never have it.
    static bool IsPeersId(std::string_view id);

    /// Another player's team of the same league and the nearest rank, or else a house team. Among the addresses
    /// that have one at that rank, each has the same chance, and gives its latest. The team must be playable; it
    /// is remembered in place of that player's earlier one in the league from the same address, of the
    /// connection's earlier one (a connection has one request standing at a time), and, beyond `teamsPerAddress`,
    /// of its address's oldest.
    TeamModel Match(const TeamModel& team, const Requester& requester);

private:
    struct Request {
        TeamModel team;
        Requester requester;
    };

    TeamModel MakeHouseTeam(const TeamModel& challenger);

    Random random;
    std::deque<Request> recent; ///< The latest first.
};

} // namespace scrimo
