/*
 * Plays strings of blows by one fighter against another who never answers, and measures how many
 * hits land, which of them floors the victim and whether it could have acted in between. Play
 * brings in both fighters, steps a fixed 400 frames, fills an Outcome and removes the fighters
 * again, so that a test can call it many times in one world.
 */
#include "content/fighters/battle_time.h"
#include "support/fight_test.h"

namespace scrimo {
namespace {

/// The timing of the clips against each other, between real fighters and with hit-stop.
class Combos : public FightTest {
protected:
    struct Outcome {
        int hits = 0;
        bool hadOpening = false; ///< The victim could act between two of the hits.
        // Stays empty if the victim is never down.
        std::optional<int> hitsToFloor;
    };

    Combos() { AddBattleTime(CreateObject("BattleTime")); }

    static void Press(PlayerControl& fighter, char letter) {
        switch (letter) {
        case 'L':
            return fighter.DoAttackL();
        case 'H':
            return fighter.DoAttackH();
        case 'U':
            return fighter.DoUppercut();
        case 'J':
            return fighter.DoJump();
        default:
            return;
        }
    }

    /// Presses one letter every `pace` frames at a fighter who stands `distance` away along x.
    Outcome Play(std::string_view letters, std::size_t pace, float distance) {
        PlayerControl& attacker = Enter({.facing = Sign(distance)});
        PlayerControl& victim = Enter({.hero = "Korvu", .team = 1, .position = axis::right * distance});
        world.Step(3);
        Outcome outcome;
        bool isFree = false;
        float damage = 0;
        for (std::size_t frame = 0; frame < 400; ++frame) {
            // With "U-JLLLL" at a pace of 9, U is pressed at frame 0, J at 18 and the last L at
            // 54. The dash uses up its turn without a press.
            if (frame % pace == 0 && frame / pace < letters.size()) {
                Press(attacker, letters[frame / pace]);
            }
            world.Step();
            // Compares the damage before this frame with the damage now, so a change counts as one
            // hit however large it is.
            if (std::exchange(damage, DamageTaken(victim)) != DamageTaken(victim)) {
                ++outcome.hits;
                // Reads isFree before it is updated for this frame: freedom after the last hit is
                // no opening, only freedom that another hit follows.
                outcome.hadOpening |= isFree;
            }
            isFree |= outcome.hits > 0 && !victim.isSick() && victim.hitCount == 0 && !victim.animator->InTransition();
            if (victim.isDown && !outcome.hitsToFloor) {
                outcome.hitsToFloor = outcome.hits;
            }
        }
        // Both must be back at rest within the 400 frames, so a fighter stuck in a state fails
        // here.
        EXPECT_EQ(StateOf(attacker), "Idle");
        EXPECT_EQ(StateOf(victim), "Idle");
        attacker.Object().Destroy();
        victim.Object().Destroy();
        world.Step();
        return outcome;
    }
};

TEST_F(Combos, EveryBlowOfAChainLandsWithoutAnOpeningAndTheLastOneFloors) {
    for (auto [letters, hits] :
         {std::pair{"LLLL", 4}, {"LLLH", 4}, {"HHH", 3}, {"LHH", 3}, {"U-JLLLL", 5}, {"U-JH", 2}}) {
        for (const std::size_t pace : {9u, 14u}) {
            for (const float distance : {0.8f, -1.6f}) {
                const Outcome outcome = Play(letters, pace, distance);
                EXPECT_EQ(outcome.hitsToFloor, hits);
                EXPECT_FALSE(outcome.hadOpening);
            }
        }
    }
}

TEST_F(Combos, ALateFinisherFloorsEvenOnTheLastFrameOfAFlinch) {
    for (std::size_t pace = 22; pace <= 26; ++pace) {
        EXPECT_EQ(Play("LLLL", pace, 0.8f).hitsToFloor, 4) << pace;
    }
}

TEST_F(Combos, RepeatingOneBlowCannotHoldAFighterForEver) {
    for (std::size_t pace = 28; pace <= 32; ++pace) {
        EXPECT_TRUE(Play("LLLLL", pace, 0.8f).hadOpening) << pace;
    }
    for (std::size_t pace = 44; pace <= 64; pace += 4) {
        // A victim who is never floored counts as 4, which fails the limit of 2.
        EXPECT_LE(Play("UUUU", pace, 0.8f).hitsToFloor.value_or(4), 2) << pace;
    }
}

} // namespace
} // namespace scrimo
