/*
 * Measures how a fighter's own clock follows its local scale and the shared battle clock. Waits on
 * the clock are timed in frames, and the time that passes per frame is read off directly, also
 * after a scene load.
 */
#include "engine/time/clocks.h"

#include "support/world_test.h"

namespace scrimo {
namespace {

using ClocksTest = WorldTest;

Routine Pause(LocalClock* clock, float seconds) { co_await clock->WaitFor(seconds); }

TEST_F(ClocksTest, AWaitIsStretchedByTheLocalScaleTimesTheGlobalOne) {
    // Frames are 0.5 s divided by both scales, times 60: 0.5 / (0.5 * 0.25) is 4 s, or 240 frames.
    // The first entry spells out the tuple type for the others.
    for (auto [local, global, frames] : {std::tuple{1.0f, 1.0f, 30}, {0.5f, 1.0f, 60}, {0.5f, 0.25f, 240}}) {
        auto& clock = CreateObject("Fighter").Add<LocalClock>();
        clock.localTimeScale = local;
        world.Get<Clocks>().Named(battleClockName).localTimeScale = global;
        const RoutineHandle wait = clock.Start(Pause(&clock, 0.5f));
        world.Step(frames - 1);
        EXPECT_TRUE(wait.IsRunning());
        world.Step();
        EXPECT_FALSE(wait.IsRunning());
        EXPECT_NEAR(clock.Time(), 0.5f, 1e-5f);
    }
}

TEST_F(ClocksTest, TimeNeverRunsBackwardsAndSlowMotionEndsWithItsScene) {
    auto& clock = CreateObject("Fighter").Add<LocalClock>();
    // The clock must outlive the load to show that the battle clock's scale has been reset.
    clock.Object().KeepAcrossLoads();
    world.Get<Clocks>().Named(battleClockName).localTimeScale = -1;
    EXPECT_EQ(clock.DeltaTime(), 0);

    world.scenes.Define("Next", [](Scene& /*scene*/) {});
    world.scenes.Load("Next");
    world.Step();
    EXPECT_EQ(clock.DeltaTime(), frameTime);
}

} // namespace
} // namespace scrimo
