#include "drive/driver.h"
#include "engine/scene/scene_object.h"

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

    /// Plays 100 frames, and tells the state of the game and of every object in it.
    nlohmann::ordered_json Play(std::size_t turn) {
        const char* const directions[] = {"A", "W", "D", "S", "D", "A", "A"};
        const char* const actions[] = {"J", "K", "Space", "U", "E", "L", "I", "J"};
        driver_.Run(fmt::format("hold {0}\nwait 0.3\nrelease {0}\nkey {1}", directions[turn % std::size(directions)],
                                actions[turn % std::size(actions)]));
        World& world = driver_.GetWorld();
        world.Step(81);
        nlohmann::ordered_json state = driver_.State();
        // The player's identifier and the enciphered copies come from the machine's source of secrets.
        state["profile"].erase("userId");
        state["prefs"].erase("_buffer");
        state["cloud"].erase("gameData");
        // Every object, the crates, projectiles and pooled effects along with the fighters.
        nlohmann::ordered_json& objects = state["objects"];
        world.scenes.Search(true, [&](SceneObject& object) {
            const Vec3 position = object.Position();
            const Quat rotation = object.Rotation();
            objects.push_back({object.name, object.IsActive(), position.x, position.y, position.z, rotation.w,
                               rotation.x, rotation.y, rotation.z});
            return false;
        });
        state["objectCount"] = world.ObjectCount();
        return state;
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
