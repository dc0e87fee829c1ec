#include "drive/driver.h"
#include "engine/render/display.h"
#include "engine/ui/ui_query.h"
#include "timings.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <thread>
#include <unistd.h>

// Assets are read once in a process, so each of these tells the cost of a first time only when it is run alone.

namespace scrimo {
namespace {

constexpr const char* battleScenes[] = {"DeathMatch", "Arcade", "Pvp", "Arena", "Tutorial"};

/// The game, with a display as a player would have it.
struct ShownGame {
    drive::Driver driver{{.printFrom = LogLevel::Error}};
    Display display{{.offscreen = true, .isRealTime = true}};

    void Draw() {
        display.Draw(driver.GetWorld());
        display.Present();
    }
};

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// From nothing to the first picture of a menu that takes taps, with the frames at their real pace: under a second.
void LaunchToMenu(benchmark::State& state) {
    for ([[maybe_unused]] auto launch : state) {
        ShownGame game;
        World& world = game.driver.GetWorld();
        while (std::ranges::count(VisibleTexts(), "Choose your hero") == 0) {
            constexpr double period = 1000.0 / framesPerSecond;
            const double spent = MillisecondsFor([&] { game.Draw(); });
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(period - spent));
            world.Step(std::clamp(ToInt(spent / period), 1, 4));
        }
        game.Draw();
    }
}
BENCHMARK(LaunchToMenu)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Building a battle scene and its fighters must take under 300 ms. Its first picture is counted apart.
void LoadBattleScene(benchmark::State& state) {
    const std::string scene = battleScenes[state.range(0)];
    ShownGame game;
    game.driver.Run("until scene Menu\nwait 1");
    game.Draw();
    for ([[maybe_unused]] auto load : state) {
        game.driver.Run("scene " + scene + "\nwait 0.05");
    }
    state.SetLabel(scene);
    state.counters["first_picture_ms"] = MillisecondsFor([&] { game.Draw(); });
}
BENCHMARK(LoadBattleScene)->DenseRange(0, 4)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Under 250 MB with software rendering, and no growth once every stage has been seen.
void MemoryOverFiftyBattles(benchmark::State& state) {
    ShownGame game;
    game.driver.Run("until scene Menu");
    for ([[maybe_unused]] auto run : state) {
        for (std::size_t battle = 1; battle <= 60; ++battle) {
            for (const char* scene : {battleScenes[battle % std::size(battleScenes)], "Menu"}) {
                game.driver.Run(fmt::format("scene {}", scene));
                for (int picture = 0; picture < 4; ++picture) {
                    game.driver.Run("wait 8");
                    game.Draw();
                }
            }
            if (battle % 10 == 0) {
                state.counters[fmt::format("MB_after_{}", battle)] = ResidentMegabytes();
            }
        }
    }
}
BENCHMARK(MemoryOverFiftyBattles)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace scrimo
