#pragma once

#include "content/battle/line_up.h"
#include "core/records/enums.h"
#include "core/records/team_model.h"
#include "engine/scene/world.h"

namespace scrimo {
class DeathMatchGameLogic;
}

namespace scrimo::drive {

struct FighterReport {
    std::string hero;
    bool isWin = false;
    float livesLeft = 0; ///< A life that has begun counts by the share of its health.
    std::array<int, 2> casts{};
    int falls = 0;         ///< Off the stage.
    float longestIdle = 0; ///< The most seconds that it stood about with an enemy in play.
};

struct BattleReport {
    bool hasEnded = false;
    float seconds = 0;
    std::vector<FighterReport> fighters; ///< In order of entry.
    std::vector<std::string> errors;
};

/// Player 1, played by a `Newcomer`.
PlayerInGame NewcomerFighter(std::string hero, int team);

/// A battle among computer fighters in the real scene, in a world of its own, for tests and benchmarks.
class ComputerBattle {
public:
    /// Each has a stage of its own. Arena and Pvp take up to three fighters each of the teams 0 and 1; the arcade takes
    /// team 0 alone, against waves that the seed picks.
    enum class Mode { DeathMatch, Arena, Pvp, Arcade };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, DeathMatch, Arena, Pvp, Arcade)

    static constexpr float timeLimit = 300;

    /// Runs the game's start-up, up to the frame in which the fighters appear.
    ComputerBattle(const std::vector<PlayerInGame>& lineUp, std::uint64_t seed, Mode mode = Mode::DeathMatch);

    /// Plays to the end, or to the time limit.
    BattleReport Play();

    World& GetWorld() { return world_; }
    bool HasEnded() const;

private:
    World world_;
    Handle<DeathMatchGameLogic> logic_;
    std::size_t fighterCount_;
};

} // namespace scrimo::drive
