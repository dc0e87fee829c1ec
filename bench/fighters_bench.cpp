#include "allocations.h"
#include "core/records/prefs.h"
#include "core/records/team_model.h"
#include "drive/driver.h"
#include "fighters/player_control.h"

#include <benchmark/benchmark.h>

namespace scrimo {
namespace {

/// Walks up to the opponent and keeps hitting, and never runs out of health.
void Brawl(PlayerControl& fighter, const PlayerControl& opponent) {
    constexpr float reach = 1.3f;
    constexpr float blowsPerFrame = 0.1f;
    const Vec3 offset = Flat(opponent.Position() - fighter.Position());
    const Vec3 towardMiddle = -Normalized(Flat(fighter.Position()));
    const bool isNearEdge = std::abs(fighter.Position().x) > 7;
    fighter.DoMoveDirection(isNearEdge ? towardMiddle : Length(offset) > reach ? Normalized(offset) : Vec3{});
    if (!isNearEdge && Length(offset) <= reach && Rng().Chance(blowsPerFrame)) {
        fighter.LookAtPlayer(&opponent.Object(), 360);
        Rng().Chance(0.7f) ? fighter.DoAttackL() : fighter.DoAttackH();
    }
    fighter.hitObject->ResetHealth();
}

/// Six fighters trade blows in the death match, with its HUD and camera but no drawing: at most 0.2 ms a frame.
void SixFightersTradingBlows(benchmark::State& state) {
    drive::Driver driver({.printFrom = LogLevel::Error});
    driver.Run("until scene Menu");
    TeamModel team;
    for (int index = 0; const char* hero : {"Pelorin", "Oskri", "Taglo", "Korvu", "Dravik", "Trundax"}) {
        team.listCharacter.push_back({.player = "Brawler", .characterName = hero, .team = index++ % 2});
    }
    prefs::SetRecord(GlobalPrefKey::StrPlayerTeam, team);
    prefs::SetInt(GlobalPrefKey::IntIsFromMenuScene, 1);
    driver.Run("scene DeathMatch\nwait 1.1");

    const std::vector<PlayerControl*> fighters = PlayerControl::ListActivePlayer();
    double hits = 0;
    for (PlayerControl* fighter : fighters) {
        fighter->eventAttackSuccess.Bind(*fighter, [&hits] { ++hits; });
    }
    const std::int64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto frame : state) {
        for (std::size_t index = 0; index < fighters.size(); ++index) {
            Brawl(*fighters[index], *fighters[index ^ 1]);
        }
        driver.GetWorld().Step();
    }
    state.counters["hits"] = hits;
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - allocationsBefore),
                                     benchmark::Counter::kAvgIterations};
}
BENCHMARK(SixFightersTradingBlows)->Iterations(60 * framesPerSecond)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace scrimo
