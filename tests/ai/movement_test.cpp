/*
 * Puts a fighter through single movement nodes and checks the node's answer, where the fighter
 * ends and, for some nodes, how long it took. Do builds a fresh tree for each node and switches it
 * off at the answer, so what happens afterwards comes from the state in which the node left the
 * fighter. Several tests use this by running the world on for a second before they look at the
 * position.
 */
#include "ai/task_test.h"

namespace scrimo {
namespace {

using Movement = TaskTest;

TEST_F(Movement, ApproachesEndBesideTheTarget) {
    // The foe stands at x 4 and faces the origin, so x 3.5 is half a unit in front of it and x 5
    // is one unit behind its back.
    const std::pair<const char*, Vec3> cases[] = {{"{ActionFollow: {stopDistance: 1}}", {3.5f, 0, 0.9f}},
                                                  {"ActionFollowLF", {3.5f, 0, 0.5f}},
                                                  {"ActionRunLF", {3.5f, 0, 0.9f}},
                                                  {"ActionFollowBackLF", {5, 0, 0.5f}},
                                                  {"ActionRunFollowBackLF", {5, 0, 0.5f}}};
    for (const auto& [node, place] : cases) {
        Place({}, {4, 0, 1});
        EXPECT_EQ(Do(node), Success) << node;
        EXPECT_THAT(me.Position(), IsNear(place, 0.3f)) << node;
        EXPECT_EQ(Sign(me.Forward().x), Sign(foe.Position().x - me.Position().x)) << node;
        // A direction still set here would keep the fighter walking, as the tree is already
        // switched off.
        EXPECT_TRUE(IsZero(me.movementDirection) && !me.isRun()) << node;
    }
}

TEST_F(Movement, CirclingEndsAtTheTargetsFlank) {
    Place({}, {2, 0, 0.2f});
    EXPECT_EQ(Do("{ActionFollowBack: {targetBackAngle: 135}}"), Success);
    // The angle counts from the foe's front, so 0 is before its face, 180 is behind its back and
    // 135 is diagonally behind.
    EXPECT_NEAR(Angle(foe.Forward(), me.Position() - foe.Position()), 135, 5);
}

TEST_F(Movement, NobodyGoesOverTheEdgeAfterATarget) {
    // The foe needs ground of its own beyond a gap, or it would fall and there would be nothing to
    // chase.
    CreateObject("Island").Add<BoxCollider>(Vec3{2, 2, 2}, Vec3{floorReach + 7, -1, 0});
    for (const char* node :
         {"ActionFollowLF", "ActionFollowBackLF", "ActionRunFollowBackLF", "ActionRunLF", "ActionRunKick",
          "ActionRunPunch", "ActionJumpKick", "{ConditionFrontIsSaveFromCliff: {range: 4}}"}) {
        Place({floorReach - 3, 0, 0}, {floorReach + 7, 0, 0});
        EXPECT_EQ(Do(node), Failure) << node;
        world.RunFor(1);
        EXPECT_LT(me.Position().x, floorReach) << node;
    }
}

TEST_F(Movement, NobodyFleesOrWandersOverTheEdge) {
    const Vec3 edge{floorReach - 1.5f, 0, floorReach - 4};
    const Vec3 side{0, 0, floorReach - 1.5f};
    const std::pair<const char*, Vec3> cases[] = {
        {"ActionFlee", edge},         {"ActionFleeLF", edge},         {"ActionFleeRunLF", edge},
        {"ActionWonder", edge},       {"ActionWonderRun", edge},      {"ActionFleeRollLF", edge},
        {"ActionRandomRollLF", edge}, {"ActionFleeRollUpDown", side}, {"ActionWalkUpDownLF", side}};
    for (const auto& [node, start] : cases) {
        // One lucky direction proves little for a node that picks its way at random, so each gets
        // six tries.
        for (int attempt = 0; attempt < 6; ++attempt) {
            // The target stands on the inner side, so that running from it leads to the edge 1.5
            // units away.
            Place(start, start - Vec3(1.5f, 0, 0.2f));
            Do(node);
            // Ends a walk that the node may have left going, which could otherwise carry the
            // fighter off after the answer.
            me.DoMoveDirection({});
            world.RunFor(1);
            ASSERT_NEAR(me.Position().y, 0, 0.1f) << node;
        }
    }
}

TEST_F(Movement, FleeingPutsGroundBetweenThem) {
    for (const char* node : {"{ActionFlee: {fleeTime: 1}}", "ActionFleeLF", "ActionFleeRunLF", "ActionFleeRollLF"}) {
        Place({}, {1, 0, 0});
        world.RunFor(me.GetRollCD());
        EXPECT_EQ(Do(node), Success) << node;
        EXPECT_LT(me.Position().x, -1) << node;
        EXPECT_GT(Distance(me.Position(), foe.Position()), 3) << node;
    }
}

TEST_F(Movement, ARollIsSeenThroughAndCannotBeRepeatedAtOnce) {
    const std::pair<const char*, Vec3> cases[] = {{"ActionRollLF", axis::right}, {"ActionFleeRollUpDown", axis::back}};
    for (const auto& [node, direction] : cases) {
        Place({}, {8, 0, 0.2f});
        world.RunFor(me.rollCooldown);
        EXPECT_EQ(Do(node), Success) << node;
        EXPECT_THAT(me.Position(), IsNear(direction * 3.0f, 0.6f)) << node;
        EXPECT_EQ(Do("ActionRollLF"), Failure);
        EXPECT_NEAR(took, 0.1f, 0.04f);
    }
}

TEST_F(Movement, AFighterLevelWithItsTargetStillRollsAway) {
    world.RunFor(me.rollCooldown);
    me.DoSetFacingDirection(axis::left);
    // Both now share the same x, so the difference in x gives no side to flee to.
    foe.Object().SetPosition(me.Position() + axis::forward);
    EXPECT_EQ(Do("ActionFleeRollLF"), Success);
}

TEST_F(Movement, PacingGoesToAndFro) {
    EXPECT_EQ(Do("{ActionWalkUpDownLF: {walkCount: 3}}"), Success);
    // Three walks in 1.5 seconds make half a second each. Back, forth and back again leaves the
    // fighter one walk from the start, at half of moveSpeed.
    EXPECT_NEAR(took, 1.5f, 0.1f);
    EXPECT_THAT(me.Position(), IsNear(axis::back * me.moveSpeed / 2.0f, 0.3f));
}

TEST_F(Movement, AFighterWhoIsDownWaitsToGetUp) {
    me.hitObject->TakeDamage({.damage = 1, .attackerInCharge = foe.Object(), .downTypeVal = 1});
    ASSERT_TRUE(Reaches(me, "Down.Still"));
    // A sequence stops at its first failure, so the refusal to follow while down is wrapped in a
    // not to let it go on to the wait.
    EXPECT_EQ(Do("{sequence: [ConditionIsSick, ConditionIsDownStill, {not: ActionFollowLF}, ActionWaitTilGetup]}"),
              Success);
    EXPECT_EQ(StateOf(me), "Down.GetUp");
}

} // namespace
} // namespace scrimo
