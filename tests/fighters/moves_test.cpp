/*
 * Plays one hero by key presses against a single rival and checks the states, hits, damage and
 * positions that follow. Most tests write their input as a short script for Play, and those with
 * several cases call SquareUp in between to bring both fighters back to a known stance. Hits on
 * the rival are collected through its damage event, so a combo can be compared blow by blow. Time
 * moves only when a helper steps the world, which makes the frame counts in the scripts part of
 * what is tested.
 */
#include "fighters/names.h"
#include "fighters/pickups/pickup_controller.h"
#include "support/keyboard_fight_test.h"

#include <sstream>

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Moves : public KeyboardFightTest {
protected:
    Moves() {
        // The state is read inside the event, at the moment of the hit, because the hero may be in
        // another state by the time a test looks.
        rival.hitObject->eventTakeDamage.Bind([this] { landed.push_back(StateOf(hero)); });
    }

    /// Both stand again, the rival that far ahead of the hero on that side.
    void SquareUp(float side, float distance = 1.1f) {
        // Four seconds let attacks, falls and knockdowns run out before the fighters are placed; a
        // move still under way could shift them again.
        hero.DoStopRun();
        world.RunFor(4);
        hero.Object().SetPosition({});
        hero.DoSetFacingDirection(axis::right * side);
        rival.Object().SetPosition(axis::right * side * distance);
        rival.DoSetFacingDirection(axis::left * side);
        // DamageTaken starts from zero again for the next case.
        rival.hitObject->ResetHealth();
        world.Step(2);
        // Cleared last, so that nothing that hit the rival while things settled counts for the new
        // case.
        landed.clear();
    }

    /// Presses keys and waits, as in "J 12 K": numbers are frames, and ">" is the key toward the rival.
    void Play(const std::string& script) {
        // Words are split at blanks, so "Left Shift" cannot be written in a script; tests press it
        // directly.
        std::istringstream words(script);
        for (std::string word; words >> word;) {
            if (std::isdigit(word.front()) != 0) {
                world.Step(std::stoi(word));
            } else {
                // The direction is worked out anew at each ">", from where the two stand at that
                // moment. With the rival at x = -4 and the hero at 0 it becomes "A", so one script
                // serves both facings.
                Press(word != ">" ? word : rival.Position().x > hero.Position().x ? "D" : "A");
            }
        }
    }

    std::vector<std::string> landed; ///< The hero's state at each hit on the rival.
};

TEST_F(Moves, APressChangesTheStateWithinTwoFrames) {
    for (const auto& [key, state] : {std::pair{"J", "Attack.Light1"},
                                     {"K", "Attack.Heavy1"},
                                     {"Space", "Jump"},
                                     {"L", "Guard"},
                                     {"Left Shift", "Roll"},
                                     {"E", "PickupFighter"},
                                     {"W", "Walk"}}) {
        // Without a fresh stance the move of the previous key would still be running and could
        // swallow the next one.
        SquareUp(1);
        Press(key);
        EXPECT_EQ(StateOf(hero), state);
    }
}

TEST_F(Moves, EveryComboLandsInFullInBothFacings) {
    // The blows leave out the "Attack." prefix, which is added before the comparison.
    struct Combo {
        const char* keys;
        float distance;
        std::vector<std::string> blows;
        float damage;
        bool knocksDown;
    };
    // The damage is the sum of the blows: each light one does 10 and each heavy one 20, so "J 10 K
    // 16 K" gives 10 + 20 + 20 = 50. It also shows that a heavy blow after Light1 goes on with
    // Heavy2, not Heavy1. The air combo adds four blows of 10 to an uppercut of 15, which makes
    // 55.
    const Combo combos[] = {
        {"J", 1.1f, {"Light1"}, 10, false},
        {"J 10 J 10 J 10 J", 1.1f, {"Light1", "Light2", "Light3", "Light4"}, 40, true},
        {"K 16 K 16 K", 1.1f, {"Heavy1", "Heavy2", "Heavy3"}, 60, true},
        {"J 10 K 16 K", 1.1f, {"Light1", "Heavy2", "Heavy3"}, 50, true},
        {"L J", 1.1f, {"Uppercut"}, 15, true},
        {"L K", 1.1f, {"Counter"}, 22, true},
        {"> > 10 J", 4, {"RunPunch(10)"}, 10, true},
        {"> > 10 K", 4, {"RunKick9"}, 20, true},
        {"Space 48 K", 1.1f, {"AirKick"}, 20, true},
        {"L J 16 Space 22 J 10 J 10 J 10 J", 1.1f, {"Uppercut", "Air1", "Air2", "Air3", "Air4"}, 55, true},
        {"E 20 J 30 J", 1.1f, {"Pummel", "Pummel"}, 20, false},
    };
    for (const Combo& combo : combos) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} facing {}", combo.keys, side));
            SquareUp(side, combo.distance);
            Play(combo.keys);
            // For a combo that must not knock down, the full two seconds pass and the result has
            // to be false. Blows still on their way land in that time, before the list is
            // compared.
            EXPECT_EQ(world.RunUntil([&] { return rival.isDown; }, 2), combo.knocksDown);

            std::vector<std::string> expected = combo.blows;
            std::ranges::for_each(expected, [](std::string& blow) { blow.insert(0, "Attack."); });
            EXPECT_EQ(landed, expected);
            EXPECT_FLOAT_EQ(DamageTaken(rival), combo.damage);
            // Multiplying by the side makes one check serve both facings: the rival must still be
            // in front of the hero, not passed through.
            EXPECT_GT((rival.Position().x - hero.Position().x) * side, 0);
        }
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Moves, ALightBlowLandsWithinEightFramesAndOnlyInItsLane) {
    Press("J", 7);
    EXPECT_EQ(DamageTaken(rival), attack);

    SquareUp(1);
    // The rival is as near in x as before but 1.5 away in z, so only the lane can make the blow
    // miss.
    rival.Object().Move({0, 0, 1.5f});
    Press("J", 30);
    EXPECT_EQ(DamageTaken(rival), 0);
}

TEST_F(Moves, ABlowOverADownedEnemyPoundsIt) {
    rival.hitObject->TakeDamage({.damage = 1, .hitDirVal = HitDirection::Slip});
    ASSERT_TRUE(Reaches(rival, "Down.Still"));
    // Drops whatever the damage that felled the rival recorded, so that only the pound remains.
    landed.clear();
    Press("J");
    EXPECT_TRUE(Reaches(rival, "Hit.Pounded", 0.5f));
    EXPECT_THAT(landed, ElementsAre("Attack.Pound"));
}

TEST_F(Moves, WalkingIsAsFastOnTheDiagonalAndADoubleTapRuns) {
    // Every call moves the world on by half a second, so the order of the measurements matters.
    const auto distanceInHalfASecond = [&] {
        const Vec3 start = hero.Position();
        world.RunFor(0.5f);
        return Distance(start, hero.Position());
    };
    Hold("A");
    world.Step(3);
    EXPECT_NEAR(distanceInHalfASecond(), hero.moveSpeed / 2, 0.05f);
    EXPECT_THAT(hero.Forward(), IsNear(axis::left));
    Hold("W");
    // Adding up two full-speed directions would give about 1.41 times this distance.
    EXPECT_NEAR(distanceInHalfASecond(), hero.moveSpeed / 2, 0.05f);
    Release("A");
    Release("W");
    world.RunFor(1);

    // Two quick taps of different keys are no double tap. The A that follows makes a pair with the
    // A here and starts the run.
    Play("D A");
    EXPECT_FALSE(hero.isRun());
    Play("A 3");
    EXPECT_EQ(StateOf(hero), "Run");
    // Three quarters of moveSpeed in half a second means more than 1.5 times walking pace.
    EXPECT_GT(distanceInHalfASecond(), hero.moveSpeed * 0.75f);
    Play("D 5");
    EXPECT_EQ(StateOf(hero), "Idle");
}

TEST_F(Moves, AJumpReachesItsHeightAndLandsOnce) {
    int landings = 0;
    hero.eventLanding.Bind([&] { ++landings; });
    Press("Space");
    float highest = 0;
    // The condition also records the highest point at each check. It cannot end at once, because
    // the press has already put the hero in the Jump state.
    ASSERT_TRUE(world.RunUntil(
        [&] {
            highest = std::max(highest, hero.Position().y);
            return StateOf(hero) == "Idle";
        },
        2));
    EXPECT_NEAR(highest, PlayerControl::jumpHeight, 0.15f);
    EXPECT_NEAR(hero.Position().y, 0, 0.02f);
    EXPECT_EQ(landings, 1);
}

TEST_F(Moves, ARollSlipsThroughBlowsAndHasToRecharge) {
    Press("Left Shift");
    rival.DoAttackL();
    ASSERT_TRUE(Reaches(hero, "Idle"));
    EXPECT_EQ(DamageTaken(hero), 0);
    EXPECT_GT(hero.Position().x, 2);
    EXPECT_EQ(hero.Object().GetLayer(), layers::player);

    // The first roll is over but not yet recharged, so this press must leave the hero idle.
    Press("Left Shift");
    EXPECT_EQ(StateOf(hero), "Idle");
    // One frame more than the recharge time keeps the test off the exact boundary.
    world.RunFor(hero.GetRollCD() + frameTime);
    Press("Left Shift", 3);
    ASSERT_TRUE(hero.isRolling);

    // A state that does not move ends the roll as well.
    hero.DoFrostCatch(0);
    world.Step(3);
    EXPECT_EQ(hero.Object().GetLayer(), layers::player);
}

TEST_F(Moves, AHeldGuardBlocksUntilItIsLetGo) {
    Hold("L");
    world.RunFor(1);
    rival.DoAttackH();
    EXPECT_TRUE(Reaches(hero, "Hit.Guarded", 0.5f));
    EXPECT_TRUE(Reaches(hero, "Guard", 0.5f));
    // The guard weakens a heavy blow without cancelling it: 4 damage still gets through.
    EXPECT_FLOAT_EQ(DamageTaken(hero), 4);
    Release("L");
    EXPECT_TRUE(Reaches(hero, "Idle", 0.6f));
}

TEST_F(Moves, AGrabbedFighterIsThrownOrGetsAway) {
    Play("E 25");
    EXPECT_EQ(StateOf(rival), "Carried");
    EXPECT_GT(rival.Position().y, 0.05f);
    EXPECT_NEAR(hero.Position().x, 0, 0.05f);
    Press("K");
    EXPECT_TRUE(Reaches(rival, "Thrown", 0.5f));
    EXPECT_TRUE(Reaches(rival, "Down.Still", 2));
    EXPECT_GT(rival.Position().x, 3);
    // The thrower is recorded as the one responsible for the rival.
    EXPECT_EQ(rival.hitObject->m_lastAttackerInCharge, &hero.Object());

    SquareUp(-1);
    Play("E 25");
    ASSERT_TRUE(rival.isBeingPicked);
    // The 25 frames of the script already count toward the escape, so waiting the full escape time
    // is enough.
    world.RunFor(rival.pickedEscapeTime);
    EXPECT_FALSE(hero.isGrabPlayer);
    EXPECT_TRUE(Reaches(rival, "Idle", 1));
}

TEST_F(Moves, AFighterThatLeavesTheStageInFlightComesBackUnhurt) {
    Play("E 25");
    Press("K");
    ASSERT_TRUE(Reaches(rival, "Thrown", 0.5f));
    // The rival leaves before its flight has ended, so damage from the throw must not follow it to
    // the place where it returns.
    rival.Despawn();
    rival.DoReSpawnAtpos({5, 1, 0});
    world.RunFor(2);
    EXPECT_EQ(DamageTaken(rival), 0);
}

TEST_F(Moves, TeamMatesTheInvulnerableAndTheVanishedCannotBeGrabbed) {
    rival.DoGodMode();
    Play("E 25");
    EXPECT_FALSE(hero.pickupController->pickObject);

    SquareUp(1);
    rival.hitObject->m_team = 0;
    Play("E 25");
    EXPECT_FALSE(hero.pickupController->pickObject);

    rival.hitObject->m_team = 1;
    Press("E");
    // The rival vanishes after the grab has begun. The hero still reaches the holding state, then
    // has to notice that its hands are empty and go idle within a tenth of a second.
    rival.Object().Destroy();
    EXPECT_TRUE(Reaches(hero, "HoldFighter", 0.5f));
    EXPECT_TRUE(Reaches(hero, "Idle", 0.1f));
}

TEST_F(Moves, AHolderThatLeavesTheStageLetsGo) {
    Play("E 25");
    hero.Despawn();
    EXPECT_TRUE(Reaches(rival, "Idle", 1));
    // A body left kinematic would no longer respond to gravity or shoves after its holder is gone.
    EXPECT_FALSE(rival.myRigidBody().isKinematic);
}

TEST_F(Moves, ACasterThatIsShovedKeepsItsFooting) {
    hero.DoSpecial(0);
    world.Step(5);
    // Undamped, this shove would carry the hero 6 units in the second that follows; 0.7 is the
    // most allowed.
    hero.myRigidBody().SetVelocity({-6, 0, 0});
    world.RunFor(1);
    EXPECT_THAT(hero.Position(), IsNear({}, 0.7f));
}

TEST_F(Moves, WithoutControlKeysDoNothing) {
    hero.canControl = false;
    Play("J K Space D D");
    Press("Left Shift", 20);
    EXPECT_EQ(StateOf(hero), "Idle");
    EXPECT_THAT(hero.Position(), IsNear({}, 0.02f));
}

TEST_F(Moves, TheReaderSpellsWhatIsPressed) {
    std::string letters;
    // Seven keys go down in this test but six letters are expected, so letters must not be counted
    // as presses.
    reader.lastInputevent.Bind([&](char letter) { letters += letter; });
    Hold("D");
    world.Step(5);
    Hold("W");
    world.Step(5);
    Release("D");
    world.Step(5);
    Release("W");
    Play("L J 30 J K Space");
    EXPECT_EQ(letters, ">^GLHJ");
}

} // namespace
} // namespace scrimo
