#include "drive/driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace scrimo {
namespace {

/// A game whose battles use every system of the engine: scene loads, physics, clocks, pools, tweens, animators,
/// behaviour trees, routines and input.
class Replay {
public:
    explicit Replay(std::uint64_t seed) : driver_({.seed = seed, .printFrom = LogLevel::Error}) {
        driver_.GetWorld().wallClock = {};
        driver_.Run("until scene Menu\nwait 2");
    }

    void NewBattle() { driver_.Run("scene DeathMatch"); }

    /// Plays 100 frames.
    nlohmann::ordered_json Play(std::size_t turn) {
        const char* const directions[] = {"A", "W", "D", "S", "D", "A", "A"};
        const char* const actions[] = {"J", "K", "Space", "U", "E", "L", "I", "J"};
        driver_.Run(fmt::format("hold {0}\nwait 0.3\nrelease {0}\nkey {1}", directions[turn % std::size(directions)],
                                actions[turn % std::size(actions)]));
        driver_.GetWorld().Step(81);
        return driver_.State()["fighters"];
    }

private:
    drive::Driver driver_;
};

TEST(Determinism, TheSameSeedAndInputGiveTheSameTenThousandFrames) {
    // Side by side, so that neither worlds' state nor memory addresses can be shared unnoticed.
    Replay first(7);
    Replay second(7);
    for (std::size_t turn = 0; turn < 100; ++turn) {
        if (turn % 25 == 0) {
            first.NewBattle();
            second.NewBattle();
        }
        ASSERT_EQ(first.Play(turn), second.Play(turn)) << "in turn " << turn;
    }

    Replay other(8);
    first.NewBattle();
    other.NewBattle();
    EXPECT_NE(first.Play(0), other.Play(0));
}

} // namespace
} // namespace scrimo
