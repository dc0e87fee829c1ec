#pragma once

#include "core/profile/user_account_model.h"
#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/ui/ui_query.h"
#include "frontend/router/ui_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace scrimo {

/// Takes a game that has just started to Play, with Pelorin and without the tutorial.
inline UserGameModel& EnterMenu(drive::Driver& driver) {
    driver.Run("until text \"Choose your hero\"\nwait 1\ntap Pelorin\nwait 0.5");
    TheProfile().isEverplayTutorial = true;
    driver.Run("tap Confirm\nuntil text Arcade\nwait 1");
    return TheProfile();
}

/// A finger that touches the object and lifts again before the next frame, beside any others.
inline void PostTap(int finger, const char* objectName) {
    for (const auto phase : {PointerPhase::Down, PointerPhase::Up}) {
        PerWorld<Input>().Post(PointerEvent{finger, phase, Vec2(FindObject(objectName)->Position())});
    }
}

/// The whole game, on Play. A test fails if the game has logged an error.
class MenuTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(world.log.Lines(LogLevel::Error), testing::IsEmpty()); }

    /// Taps each in turn, and lets the screen settle after it.
    void Tap(std::initializer_list<std::string_view> targets) {
        for (const std::string_view target : targets) {
            driver.Run(fmt::format("tap \"{}\"\nwait 0.5", target));
        }
    }
    static const std::string& Route() { return UIManager::Instance().CurrentPath(); }

    drive::Driver driver{{.printFrom = LogLevel::Error}};
    World& world = driver.GetWorld();
    UserGameModel& profile = EnterMenu(driver);
};

} // namespace scrimo
