#include "content/battle/line_up.h"
#include "core/records/prefs.h"
#include "core/records/team_model.h"
#include "drive/driver.h"
#include "engine/render/display.h"
#include "engine/render/effects/particle_system.h"
#include "timings.h"

#include <benchmark/benchmark.h>

namespace scrimo {
namespace {

TeamModel ComputerTeam(int number, std::initializer_list<const char*> heroes) {
    TeamModel team{.leagueName = "STANDARD"};
    for (const char* hero : heroes) {
        team.listCharacter.push_back(ComputerFighter(hero, number));
    }
    return team;
}

/// Ten seconds of a real battle of six, with its effects and HUD, at 1280x720, on each stage. On Mesa's software
/// renderer the median picture must take at most 20 ms, and none more than 150 draw calls. The arcade's wave comes on
/// top of the six, and the tutorial has only its pupil and a dummy.
void DrawBattle(benchmark::State& state, const std::string& scene) {
    drive::Driver driver({.printFrom = LogLevel::Error});
    driver.Run("until scene Menu");
    const TeamModel ours = ComputerTeam(0, {"Pelorin", "Oskri", "Pyravix"});
    const TeamModel theirs = ComputerTeam(1, {"Korvu", "Trundax", "Vosk"});
    prefs::SetRecord(GlobalPrefKey::PVPModel, PVPModel{"STANDARD", ours, theirs});
    TeamModel both = ours;
    both.listCharacter.insert(both.listCharacter.end(), theirs.listCharacter.begin(), theirs.listCharacter.end());
    prefs::SetRecord(GlobalPrefKey::StrPlayerTeam, both);
    prefs::SetInt(GlobalPrefKey::IntIsFromMenuScene, 1);
    driver.Run("scene " + scene + "\nwait 2");

    World& world = driver.GetWorld();
    Display display({.offscreen = true, .isRealTime = true});
    display.Draw(world);
    std::vector<double> milliseconds;
    int mostCalls = 0;
    for ([[maybe_unused]] auto picture : state) {
        world.Step(2);
        milliseconds.push_back(MillisecondsFor([&] {
            mostCalls = std::max(mostCalls, display.Draw(world));
            display.Present();
        }));
    }
    state.counters["median_ms"] = Median(milliseconds);
    state.counters["most_calls"] = mostCalls;
}
BENCHMARK_CAPTURE(DrawBattle, garden, "Tutorial")->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawBattle, market, "DeathMatch")->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawBattle, forest, "Arcade")->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawBattle, temple, "Pvp")->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawBattle, forge, "Arena")->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Effects that nobody draws must cost next to nothing: twenty fires add under 10 microseconds a frame.
void UnseenParticles(benchmark::State& state) {
    World world;
    for (int count = 0; count < 20; ++count) {
        CreateObject("Fire").Add<ParticleSystem>("kit/flame");
    }
    for ([[maybe_unused]] auto frame : state) {
        world.Step();
    }
}
BENCHMARK(UnseenParticles)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace scrimo
