/*
 * Feeds two fighters random key presses and releases, and fails as soon as a position stops being
 * finite or a fighter is sunk in the floor. Each pair of heroes plays four rounds of one match:
 * lives are refilled, the two are set side by side, keys are mashed, then everything is released
 * and both must come to rest. State carries over from round to round, so a lock or a lost fighter
 * left by one round also spoils the next.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "fighters/names.h"
#include "fighters/pickups/pickup_controller.h"
#include "support/battle_test.h"

namespace scrimo {
namespace {

// Mash draws from this list and LetGo releases all of it, so a key added here can never be left
// held down at the end of a round.
constexpr std::array keys{"W",        "A",        "S",        "D",        "J",        "K",
                          "L",        "E",        "U",        "I",        "Space",    "Left Shift",
                          "Up",       "Down",     "Left",     "Right",    "Keypad 0", "Keypad 1",
                          "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad Enter"};

/// Two players hammer all their keys, among the items and open edges of the market.
class Mashing : public BattleTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    // The ASSERTs only leave this method, not the test, so a caller has to wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop there.
    void Mash(float seconds) {
        for (int frame = 0; frame < FramesIn(seconds); ++frame) {
            if (random.Chance(0.7f)) {
                // One event in four is a press. A given key is released with a chance of 0.7 *
                // 0.75 / 24 per frame, about 0.022, so it stays down for some 46 frames on average
                // and overlaps with others.
                world.Get<Input>().Post(KeyEvent{keys[random.Index(keys.size())], random.Chance(0.25f)});
            }
            world.Step();
            for (const PlayerControl* fighter : PlayerControl::listAllPlayer()) {
                const Vec3 at = fighter->Position();
                // One sum covers all three axes, since an infinity or a NaN in any of them makes
                // the sum non-finite too.
                ASSERT_TRUE(std::isfinite(at.x + at.y + at.z));
                // Only a slab under the inner part of the floor is forbidden; falling over an
                // edge, beyond 11 in x or 4 in z, is allowed.
                ASSERT_FALSE(std::abs(at.x) < 11 && std::abs(at.z) < 4 && at.y < -0.3f && at.y > -1.5f)
                    << fighter->animator->CurrentStateName() << " is inside the floor";
            }
        }
    }

    void LetGo() {
        for (const char* key : keys) {
            world.Get<Input>().Post(KeyEvent{key, false});
        }
        // The releases have to be processed before the runs are stopped.
        world.Step(2);
        // A run would go on by itself.
        std::ranges::for_each(PlayerControl::listAllPlayer(), &PlayerControl::DoStopRun);
    }

    // CarryHeavy counts as rest because a fighter that holds an item stays in that state with no
    // key pressed. The position limits catch a fighter that is idle but off the stage.
    static bool IsAtEase(const PlayerControl& fighter) {
        const std::string& state = fighter.animator->CurrentStateName();
        return (state == "Base Layer.Idle" || state == "Base Layer.CarryHeavy") && fighter.canControl &&
               !fighter.isSick() && !fighter.IsUsingSkill() && fighter.Object().GetLayer() == layers::player &&
               std::abs(fighter.Position().x) < 13 && std::abs(fighter.Position().z) < 4.5f &&
               fighter.Position().y > -0.1f;
    }

    // The seed is fixed and each test has its own fixture, so every pair starts on the same
    // sequence and a failure can be repeated.
    Random random{7};
};

TEST_P(Mashing, LeavesNobodyStuckOrLost) {
    HandOver({Slot("Player1", GetParam().first, 0), Slot("Player2", GetParam().second, 1)});
    auto& logic = Begin("DeathMatchDuo");
    for (int round = 0; round < 4; ++round) {
        for (DeathMatchPlayerModel& record : logic.listDeathMatchPlayer) {
            // Refilled every round, so that deaths in one round do not add up and end the match in
            // a later one.
            record.life = 9;
        }
        // Random keys alone would seldom bring them together.
        Fighter(1).Object().SetPosition(Fighter(0).Position() + axis::left * Sign(Fighter(0).Position().x));
        ASSERT_NO_FATAL_FAILURE(Mash(6));
        LetGo();
        ASSERT_TRUE(world.RunUntil([] { return IsAtEase(Fighter(0)) && IsAtEase(Fighter(1)); }, 25))
            << "round " << round << ": " << Fighter(0).animator->CurrentStateName() << " and "
            << Fighter(1).animator->CurrentStateName();
    }
    // The death match complains of a death that it can credit to nobody.
    EXPECT_THAT(Errors(), testing::Each(testing::HasSubstr("need implement killer")));
}

// The generator joins both names, as in "PelorinOskri". Test names must be unique, so a hero may
// appear twice only with another partner.
INSTANTIATE_TEST_SUITE_P(Heroes, Mashing,
                         testing::Values(std::pair{"Pelorin", "Oskri"}, std::pair{"Taglo", "Korvu"},
                                         std::pair{"Dravik", "Trundax"}, std::pair{"Torvak", "Mesko"},
                                         std::pair{"Aulana", "Pexil"}, std::pair{"Quillor", "Sparvok"},
                                         std::pair{"Skorrid", "Vharun"}, std::pair{"Pyravix", "Vosk"},
                                         std::pair{"Morgrath", "Pelorin"}),
                         [](const auto& pair) { return std::string(pair.param.first) + pair.param.second; });

} // namespace
} // namespace scrimo
