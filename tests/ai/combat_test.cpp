/*
 * Runs single combat nodes of the computer's behaviour trees on a fighter `me` against a foe. Most
 * tests place the two, run a node with Do, and compare its result, the time it took or the effect
 * on the foe. The nodes are given as text, so their names and parameters are tested along with
 * their behaviour.
 */
#include "ai/task_test.h"
#include "fighters/pickups/pickup_controller.h"

namespace scrimo {
namespace {

using testing::ElementsAre;

using Combat = TaskTest;

TEST_F(Combat, AttacksLandTheirBlows) {
    std::string blows;
    // Each hit on the foe logs the attacker's current state. The size of the literal counts its
    // terminating zero, so 7 characters are dropped and the dot goes too: "Attack.Light1" is
    // logged as "Light1".
    foe.hitObject->eventTakeDamage.Bind([&] { blows += StateOf(me).substr(std::size("Attack")) + ' '; });
    const struct {
        const char* node;
        float distance;
        const char* blows;
    } cases[] = {{"{ActionAttack: {attackCombo: 2}}", 1, "Light1 Light2 "},
                 {"ActionAttackCombo1", 1, "Light1 Light2 Light3 Heavy3 "},
                 {"ActionAttackComboHHH", 1, "Heavy1 Heavy2 Heavy3 "},
                 {"{ActionAttackCustomCombo: {comboList: l-h}}", 1, "Light1 Heavy2 "},
                 {"ActionCounter", 1, "Counter "},
                 {"ActionUppercut", 1, "Uppercut "},
                 {"ActionUppercutAirCombo", 1, "Uppercut Air1 Air2 Air3 Air4 "},
                 {"ActionUppercutAirKick", 1, "Uppercut AirKick "},
                 {"{race: [ActionJumpKick, ActionJumpForward]}", 4, "AirKick "},
                 {"{ActionRunKick: {stopDistanceX: 3}}", 7, "RunKick9 "},
                 {"{ActionRunPunch: {stopDistanceX: 2.8}}", 7, "RunPunch(10) "}};
    for (const auto& move : cases) {
        Place({}, {move.distance, 0, 0});
        blows.clear();
        EXPECT_EQ(Do(move.node), Success) << move.node;
        // A blow may land after its node has succeeded, so the world runs on before the log is
        // compared. This would also reveal a blow too many.
        world.RunFor(1);
        EXPECT_EQ(blows, move.blows) << move.node;
    }
}

TEST_F(Combat, AttacksThatCannotWorkGiveUp) {
    // The number is how long the node may try before it fails, within 0.1. With the foe 20 away no
    // blow can land: some nodes fail at once, others first spend their delay or their time to
    // follow.
    const std::pair<const char*, float> cases[] = {
        {"ActionAttackCombo1", 0},
        {"{ActionAttackCustomCombo: {comboList: LL, isStopWhenMissTarget: true}}", 0},
        {"{ActionAttackCustomCombo: {comboList: LLH, delayAttack: 3.2}}", 3.5f},
        {"ActionUppercutAirCombo", 0.65f},
        {"ActionUppercutAirKick", 3.5f},
        {"{ActionRunKick: {followDuration: 0.5}}", 0.5f}};
    for (const auto& [node, seconds] : cases) {
        Place({}, {20, 0, 0});
        EXPECT_EQ(Do(node), Failure) << node;
        EXPECT_NEAR(took, seconds, 0.1f) << node;
    }
}

TEST_F(Combat, AnEmptyComboIsReportedAndFails) {
    EXPECT_EQ(Do("ActionAttackCustomCombo"), Failure);
    // ElementsAre also demands that this is the only error.
    EXPECT_THAT(Errors(), ElementsAre("No ComboList in CustomComboAction" + me.Name()));
}

TEST_F(Combat, TheInputsOfAComboOutliveItsTask) {
    Place({}, {1, 0, 0});
    // The limit cuts the task off after 0.05, well before the combo is through. The third blow
    // must still come, from inputs already given.
    EXPECT_EQ(Do("{limit: {ActionAttackCustomCombo: {comboList: LLL}}, seconds: 0.05}"), Failure);
    EXPECT_TRUE(Reaches(me, "Attack.Light3"));
}

TEST_F(Combat, AGuardHoldsForItsTimeOrUntilItIsBroken) {
    EXPECT_EQ(Do("{ActionGuard: {guardTime: 1}}"), Success);
    EXPECT_NEAR(took, 1, 0.05f);
    // The guard is still up after the task has succeeded, so the breaking hit below meets a raised
    // guard.
    EXPECT_TRUE(me.isGuard);

    me.hitObject->TakeDamage({.damage = 1, .attackerInCharge = foe.Object(), .guardBreakAttack = true});
    EXPECT_EQ(Do("ActionGuard"), Failure);
}

TEST_F(Combat, AThingIsFetchedAndThrown) {
    Place({}, {1, 0, 2});
    EXPECT_EQ(Do("ActionGetPickupInRange"), Failure) << "fighters are not fetched";
    EXPECT_FALSE(Target());

    auto& thing = Pickup({-3, 0.3f, 2}).Require<PickupAbleObject>();
    // A second thing lies farther off, at 6 against about 3.6 from the fighter, and the nearer one
    // must be taken.
    Pickup({-6, 0.3f, 0});
    // The same condition is asked before and after the walk, first negated, so the sequence
    // succeeds only if the walk itself brought the thing within reach.
    EXPECT_EQ(Do("{sequence: [{not: ConditionPickupInCheckHit}, ActionGetPickupInRange, ActionFollowPickupLF, "
                 "ConditionPickupInCheckHit, ActionPickupLF, ConditionHoldObject]}"),
              Success);
    EXPECT_EQ(me.pickupController->pickObject, &thing);
    EXPECT_FALSE(Target());

    world.RunFor(0.5f);
    // The fighter first closes in to 4 along x and lines up to 0.1 in depth, so that the throw can
    // meet the foe.
    EXPECT_EQ(Do("{sequence: [{ActionFollowLF: {stopDistanceX: 4, stopDistanceZ: 0.1}}, ActionThrow, {not: "
                 "ConditionHoldObject}]}"),
              Success);
    EXPECT_GT(DamageTaken(foe), 0);
}

} // namespace
} // namespace scrimo
