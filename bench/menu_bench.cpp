/*
 * Times the menu at rest, on opening a route and when drawing its picture. Each benchmark makes
 * its own MenuGame, which plays the game up to the menu before any timing, and then sends the UI
 * manager to the path under test. What is done ahead of the timed loop or with timing paused
 * decides what the figure holds, so moving a step across that border changes its meaning. The
 * registrations at the end pair the functions with their routes and iteration counts.
 */
#include "core/profile/user_account_model.h"
#include "drive/driver.h"
#include "engine/render/camera/camera.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "frontend/router/ui_manager.h"

#include <benchmark/benchmark.h>

namespace scrimo {
namespace {

/// The game on Play, with stamina coming in.
struct MenuGame {
    MenuGame() {
        driver.Run("until text \"Choose your hero\"\nwait 1\ntap Pelorin\nwait 0.5");
        // Set between the two scripts, so it is already true when Confirm is tapped.
        TheProfile().isEverplayTutorial = true;
        driver.Run("tap Confirm\nuntil text Arcade\nwait 1");
        TheProfile().RemoveStamina(5);
    }

    // Declared before `world`, which is a reference taken from it. The scripts in the
    // constructor's body run after both are made.
    drive::Driver driver{{.printFrom = LogLevel::Error}};
    World& world = driver.GetWorld();
};

/// The budget is 0.1 ms, with no layout.
void MenuIdleFrame(benchmark::State& state, const char* path) {
    MenuGame game;
    UIManager::Instance().Route(path);
    game.world.RunFor(3);
    const int layouts = game.world.Get<Canvases>().LayoutCount();
    for (auto _ : state) {
        game.world.Step();
    }
    // The layouts of all iterations together, not an average, so even a single one in the whole
    // run shows.
    state.counters["layouts"] = game.world.Get<Canvases>().LayoutCount() - layouts;
}

/// The first opening after the scene has loaded, which builds the lists, up to the shaping of every text in view.
/// The budget is 50 ms.
void MenuOpenRoute(benchmark::State& state, const char* path) {
    MenuGame game;
    for (auto _ : state) {
        state.PauseTiming();
        // Loading the scene anew, off the clock, makes each iteration a first opening; without it
        // the second pass would find the lists already built.
        game.driver.Run("scene Menu\nwait 1");
        state.ResumeTiming();
        UIManager::Instance().Route(path);
        game.world.Step(2);
        for (const ShownElement& element : game.world.Get<Canvases>().Shown()) {
            if (auto* label = element.Object().Get<Label>(); label && element.IsInView()) {
                label->Layout();
            }
        }
    }
}

/// A picture of the whole menu at 1280x720, with the island behind it or the interface alone.
void MenuPicture(benchmark::State& state, const char* path, bool hasScene) {
    MenuGame game;
    Display display({.offscreen = true, .isRealTime = true});
    UIManager::Instance().Route(path);
    game.world.RunFor(1);
    Camera::Main()->SetEnabled(hasScene);
    // One untimed picture of the route bears its first-time costs, which MenuFirstPicture measures
    // instead.
    display.Draw(game.world);
    for ([[maybe_unused]] auto picture : state) {
        // Overwritten on each pass, so the report shows the count of the last picture.
        state.counters["draw calls"] = display.Draw(game.world);
        display.Present();
    }
}

/// The first picture of a route, which rasterises its glyphs, drawings and figures.
void MenuFirstPicture(benchmark::State& state, const char* path) {
    MenuGame game;
    Display display({.offscreen = true, .isRealTime = true});
    Camera::Main()->SetEnabled(false);
    // These pictures come before the route is opened, so the display's own start-up costs stay out
    // of the timed loop.
    for (int picture = 0; picture < framesPerSecond; ++picture) {
        display.Draw(game.world);
    }
    display.Present();
    UIManager::Instance().Route(path);
    game.world.RunFor(1);
    for ([[maybe_unused]] auto picture : state) {
        display.Draw(game.world);
        display.Present();
    }
}

// For MenuFirstPicture, whose second picture would reuse what the first had rasterised. Real time
// also counts waits, which CPU time leaves out.
void Once(benchmark::internal::Benchmark* bench) { bench->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime(); }

void FewTimes(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
}

BENCHMARK_CAPTURE(MenuIdleFrame, play, "/play/arcade")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuIdleFrame, shop, "/shop")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuIdleFrame, heroes, "/heroes")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuIdleFrame, chests, "/chests")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuIdleFrame, arenas, "/arenas")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuOpenRoute, league, "/play/standard")->Apply(FewTimes);
BENCHMARK_CAPTURE(MenuOpenRoute, shop, "/shop")->Apply(FewTimes);
BENCHMARK_CAPTURE(MenuOpenRoute, heroes, "/heroes")->Apply(FewTimes);
BENCHMARK_CAPTURE(MenuOpenRoute, chests, "/chests")->Apply(FewTimes);
BENCHMARK_CAPTURE(MenuOpenRoute, arenas, "/arenas")->Apply(FewTimes);
BENCHMARK_CAPTURE(MenuOpenRoute, countries, "/profile/country")->Apply(FewTimes);
BENCHMARK_CAPTURE(MenuFirstPicture, shop, "/shop")->Apply(Once);
BENCHMARK_CAPTURE(MenuFirstPicture, heroes, "/heroes")->Apply(Once);
BENCHMARK_CAPTURE(MenuFirstPicture, arenas, "/arenas")->Apply(Once);
BENCHMARK_CAPTURE(MenuFirstPicture, profile, "/profile")->Apply(Once);
BENCHMARK_CAPTURE(MenuFirstPicture, countries, "/profile/country")->Apply(Once);
BENCHMARK_CAPTURE(MenuPicture, play, "/play/arcade", true)->Apply(FewTimes);
BENCHMARK_CAPTURE(MenuPicture, playInterface, "/play/arcade", false)->Apply(FewTimes);
BENCHMARK_CAPTURE(MenuPicture, profileInterface, "/profile", false)->Apply(FewTimes);

} // namespace
} // namespace scrimo
