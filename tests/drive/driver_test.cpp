/*
 * Runs short text scripts through a Driver and checks the world they leave behind, or the
 * StepError that stops them. A script has one step to a line, and its steps act on a single world
 * that the tests also read directly through GetWorld. The tests build their own Driver, so pads,
 * scenes and clocks start afresh.
 */
#include "drive/driver.h"
#include "services/services.h"

#include <gmock/gmock.h>

namespace scrimo::drive {
namespace {

TEST(Scripts, StepsRunInOrderAndCommentsAreSkipped) {
    Driver driver({.printFrom = LogLevel::Error});
    const WallTime start = driver.GetWorld().wallClock.UtcNow();
    // The clock goes back 3600 seconds at once, while the waits move it on by about a second at
    // most, so rounding to minutes gives -60. Half a second is 30 frames, and reaching Init takes
    // at least one more, hence 31.
    driver.Run("# a comment\n\nexpect /frame == 0\nclock -3600\nuntil scene \"Init\"\nexpect /scene == Init\n"
               "wait 0.5\nexpect /frame >= 31\nexpect /errors == []\nexpect /errors/0 == null");
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(driver.GetWorld().wallClock.UtcNow() - start).count(), -60);
}

TEST(Scripts, TheFirstStepThatFailsIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\nfly", "script:2: there is no step 'fly'"},
        {"wait soon", "script:1: 'soon' is not a number of seconds"},
        {"wait -1", "script:1: a time cannot be negative"},
        {"wait 0 1", "script:1: unexpected '1'"},
        {"until scene \"Menu", "script:1: a quote is not closed"},
        {"until scene Nowhere 0.1", "script:1: the scene is not Nowhere after 0.1 seconds"},
        {"scene Nowhere", "script:1: there is no scene 'Nowhere'"},
        {"expect /frame > 5", "script:1: /frame is 0, not > 5"},
        {"expect /fraem != 5", "script:1: the state has no /fraem"},
        {"expect /frame ~ 5", "script:1: '~' is not one of"},
        {"pad 3 attach", "script:1: there is no pad 3; there are pads 1 and 2"},
        {"pad 1 press a", "script:1: pad 1 is not plugged in"},
        {"pad 1 attach\npad 1 attach", "script:2: pad 1 is plugged in already"},
        {"pad 2 attach", "script:1: pad 2 goes in only while pad 1 is in"},
        {"pad 1 attach\npad 1 detach\npad 1 detach", "script:3: pad 1 is not plugged in"},
        {"pad 1 attach\npad 1 hold leftx", "script:2: a pad has no button 'leftx'"},
        {"pad 1 attach\npad 1 press paddle1", "script:2: a pad has no button 'paddle1'"},
        {"pad 1 attach\npad 1 axis a 1", "script:2: a pad has no axis 'a'"},
        {"pad 1 attach\npad 1 axis leftx 1.5", "script:2: leftx goes from -1 to 1"},
        {"pad 1 attach\npad 1 axis righttrigger -1.5", "script:2: righttrigger goes from -1 to 1"},
        {"pad 1 attach\npad 1 release a b", "script:2: unexpected 'b'"},
        {"pad 1 wiggle", "script:1: a pad cannot 'wiggle'"},
        {"place 0 1 1", "script:1: there is no fighter 0"},
        {"until state -1 Idle", "script:1: there is no fighter -1"},
        {"background", "script:1: a number of seconds is missing"},
        {"background -1", "script:1: a time cannot be negative"},
    };
    for (const auto& [script, message] : cases) {
        // A new driver for each case keeps a pad attached by one script from changing the error of
        // the next.
        Driver driver({.printFrom = LogLevel::Error});
        EXPECT_THAT([&] { driver.Run(script); }, testing::ThrowsMessage<StepError>(testing::StartsWith(message)));
    }
}

TEST(Scripts, ASceneIsLoadedOnlyOnceTheStartUpHasBroughtTheProfile) {
    Driver driver({.printFrom = LogLevel::Error});
    // No wait stands between the steps: the scene step itself must hold back until the profile is
    // there.
    driver.Run("scene DevSandbox\nexpect /scene == DevSandbox\nexpect /profile/goldAmount == 300");
}

TEST(Scripts, InTheBackgroundTheGameTakesTheCopyOfItsSavedDataAndThenComesBack) {
    // Declared before the driver, so the folder is removed only after the driver is gone.
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path().string(), .printFrom = LogLevel::Error});
    // The last wait gives a copy made too early time to show up.
    driver.Run("until scene Menu\nwait 1\ncloud Marker 1\nwait 0.1");
    const auto isCopied = [] { return TheServices().CopiedCloudVariables().value().contains("Marker"); };
    EXPECT_FALSE(isCopied()) << "the copy waits for the background";

    const int frame = driver.GetWorld().Frame();
    const WallTime start = driver.GetWorld().wallClock.UtcNow();
    driver.Run("background 2");
    EXPECT_TRUE(isCopied());
    EXPECT_FALSE(driver.GetWorld().IsPaused());
    // Two seconds at 60 frames a second are 120 frames, and the wall clock moves on by the same
    // two seconds.
    EXPECT_EQ(driver.GetWorld().Frame(), frame + 120);
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(driver.GetWorld().wallClock.UtcNow() - start).count(), 2);
}

} // namespace
} // namespace scrimo::drive
