/*
 * Checks what the conditions and the safe-floor ray report about targets, opponents and things in
 * flight. Most tests set up a scene, run one node with Do and compare the answer. Others call
 * Think once and Finish several times, because the node's memory between runs is what they are
 * after. Target reads or replaces the tree's target variable, which Think first sets to the foe.
 */
#include "ai/task_test.h"
#include "ai/topdown_raycast_dead_zone.h"

namespace scrimo {
namespace {

using Perception = TaskTest;

TEST_F(Perception, OnlyPlainFloorWithinReachIsSafe) {
    // Each slab is one unit high with its centre at -0.5, so its top lies at height 0.
    const auto slab = [](float x, Layer layer, const std::string& tag) {
        SceneObject& object = CreateObject("Slab");
        object.SetPosition({x, -0.5f, 0});
        object.SetLayer(layer);
        object.tag = tag;
        object.Add<BoxCollider>(Vec3{2, 1, 2});
    };
    slab(40, Layer::Default, tags::deadZone);
    slab(50, layers::player, "");
    // The first two points show a reach of ten units down. No slab lies under x 31, the one at 40
    // has the dead zone tag and the one at 50 is on the player layer, so each of these counts as a
    // cliff for a different reason.
    const std::pair<Vec3, bool> cases[] = {
        {{0, 9.9f, 0}, false}, {{0, 10.1f, 0}, true}, {{31, 1, 0}, true}, {{40, 1, 0}, true}, {{50, 1, 0}, true}};
    for (const auto& [point, isCliff] : cases) {
        EXPECT_EQ(TopdownRaycastDeadZone::RaycastDeadZoneOrEmpty(point), isCliff) << point.x << ", " << point.y;
    }
}

TEST_F(Perception, ConditionsJudgeWhereTheTargetStands) {
    // Each row has one place where the node succeeds and one where it fails, often just either
    // side of a limit. For a range of 5, (3, 3.9) is about 4.92 away and (3, 4.1) about 5.08.
    const struct {
        const char* node;
        Vec3 holdsAt;
        Vec3 failsAt;
    } cases[] = {{"ConditionFoundActiveEnemyXZ", {-4.99f, 0, 0.99f}, {4, 0, 1.01f}},
                 {"{ConditionTargetInMinMaxXZ: {minXRange: 1}}", {-2, 0, 2}, {0.5f, 0, 2}},
                 {"{ConditionEnemyObjectInMinMaxXZ: {minZRange: 1}}", {2, 0, -2}, {2, 0, 0.5f}},
                 {"ConditionEnemyObjectAround", {3, 0, 3.9f}, {3, 0, 4.1f}},
                 {"{ConditionOnEnemyAround: {range: 2}}", {-1.9f, 0, 0}, {2.1f, 0, 0}},
                 {"ConditionEnemyInCheckHit", {1.2f, 0, 0}, {1.2f, 0, 1.5f}},
                 {"ConditionInShootRange", {14, 0, 0}, {16, 0, 0}},
                 {"{sequence: [{ActionGetTargetDistance: {distance: $number}}, {less: [$number, 5]}]}",
                  {3, 0, 3.9f},
                  {3, 0, 4.1f}}};
    for (const auto& [node, holdsAt, failsAt] : cases) {
        Place({}, holdsAt);
        EXPECT_EQ(Do(node), Success) << node;
        Place({}, failsAt);
        EXPECT_EQ(Do(node), Failure) << node;
    }
}

TEST_F(Perception, TeamMatesAreNoEnemies) {
    Place({}, {1, 0, 0});
    // The foe stays one unit away, so its team is what makes these nodes fail.
    foe.hitObject->m_team = me.hitObject->m_team;
    for (const char* node : {"ConditionEnemyInCheckHit", "ConditionOnEnemyAround", "ConditionEnemyObjectAround",
                             "ConditionFoundActiveEnemy", "ConditionInShootRange"}) {
        EXPECT_EQ(Do(node), Failure) << node;
    }
}

TEST_F(Perception, ConditionsFollowTheFightersStates) {
    EXPECT_EQ(Do("ConditionTargetLookAt"), Success);
    // The foe stands to the right of the fighter, so facing right turns its back on him.
    foe.DoSetFacingDirection(axis::right);
    EXPECT_EQ(Do("ConditionTargetLookAt"), Failure);

    EXPECT_EQ(Do("ConditionTargetOKToFollow"), Success);
    foe.isReadyToSpawn = true;
    EXPECT_EQ(Do("ConditionTargetOKToFollow"), Failure);

    me.manaController->curMp = 3;
    // Having exactly the required mana is enough: 3 passes with 3 and fails with 4.
    EXPECT_EQ(Do("{ConditionEnoughMana: {requireMp: 3}}"), Success);
    EXPECT_EQ(Do("{ConditionEnoughMana: {requireMp: 4}}"), Failure);

    me.hitObject->SetHealth(0.6f * fullHealth);
    Do("{ActionGetHpUnit: {outHp: $number}}");
    me.hitObject->ResetHealth();
    // Runs the same tree again without a Think. A node that read the health anew would now write 1
    // instead of 0.6.
    Finish();
    EXPECT_FLOAT_EQ(brain->Variable<float>("number"), 0.6f) << "it is read once, on loading";
}

TEST_F(Perception, AnOpponentIsKeptUntilItDropsOut) {
    // Both opponents are four units away on opposite sides, so either may be picked. The test asks
    // which one it was and names them first and second from that.
    PlayerControl& other = Enter({.team = 1, .position = {-4, 0, 0}});
    Think("ConditionFoundActiveEnemy");
    world.Step();
    // The search needs more than one frame, so it has no answer yet.
    EXPECT_EQ(brain->Status(), Running);
    ASSERT_EQ(Finish(), Success);
    auto& first = Target()->Require<PlayerControl>();
    PlayerControl& second = &first == &foe ? other : foe;

    // The node still remembers its opponent, so it succeeds without writing the variable, which
    // stays empty.
    Target() = nullptr;
    EXPECT_EQ(Finish(), Success);
    EXPECT_FALSE(Target()) << "only a new opponent is written";

    // God mode takes an opponent out of the choice. The node then has to move on to the second and
    // write it, and it fails once both are out.
    first.DoGodMode();
    EXPECT_EQ(Finish(), Success);
    EXPECT_EQ(Target(), &second.Object());
    second.DoGodMode();
    EXPECT_EQ(Finish(), Failure);
}

TEST_F(Perception, TheNearestOpponentIsOneOfThoseKnownAtTheStart) {
    PlayerControl& nearer = Enter({.team = 1, .position = {-3, 0, 0}});
    Think("ConditionInActiveRange");
    // These steps let the node gather its opponents before the next one enters. That one stands at
    // 1, nearer than the 3 of the expected answer, and must still be passed over.
    world.Step(3);
    Enter({.team = 1, .position = {1, 0, 0}});
    EXPECT_EQ(Finish(), Success);
    EXPECT_EQ(Target(), &nearer.Object());

    nearer.Object().Destroy();
    // With the nearer one gone and the foe out of range at 5.5, the latecomer at 1 is the one left
    // close by, and it does not count.
    foe.Object().SetPosition({5.5f, 0, 0});
    world.Step();
    EXPECT_EQ(Finish(), Failure);
}

TEST_F(Perception, OnlyWhatIsComingThisWayIsAThreat) {
    SceneObject& shot = Thing({}, [](SceneObject& thing) { thing.tag = tags::projectile; });
    // In turn: too slow, too far off the line, flying away, and a hit. From x 2.5 at speed 4 the
    // shot needs 0.625 seconds to arrive, in which it drifts 1.25 sideways at z speed 2 but 0.625
    // at z speed 1.
    const std::pair<Vec3, TaskStatus> flights[] = {
        {{-0.9f, 0, 0}, Failure}, {{-4, 0, 2}, Failure}, {{4, 0, 0}, Failure}, {{-4, 0, 1}, Success}};
    for (const auto& [velocity, answer] : flights) {
        shot.SetPosition({2.5f, 0.3f, 0});
        shot.Require<RigidBody>().SetVelocity(velocity);
        EXPECT_EQ(Do("ConditionProjectileInRange"), answer) << velocity.x << ", " << velocity.z;
    }
    // Think had set the foe as target, so the last flight's success must have written the shot.
    EXPECT_EQ(Target(), &shot);
    shot.Destroy();

    for (const auto& [direction, answer] : {std::pair{axis::forward, Failure}, {axis::left, Success}}) {
        foe.DoMoveDirection(direction);
        // Gives the foe a few frames to get moving, as its movement is what is judged.
        world.Step(5);
        EXPECT_EQ(Do("{ConditionFindEnemyMoveToward: {returnTarget: $target, range: 5}}"), answer);
    }
}

TEST_F(Perception, TasksFailWithoutATargetThatTheyCanRead) {
    // These need a target with a fighter's parts, so an object that has none must make them fail
    // as an empty target does. The nodes in readPlaces are tried with an empty target alone.
    const std::vector<std::string> readFighters = {"ConditionTargetOKToFollow",
                                                   "ConditionTargetUseSkill",
                                                   "ActionJumpKick",
                                                   "ActionRunKick",
                                                   "ActionRunPunch",
                                                   "ActionFollowLF",
                                                   "ActionFollowBackLF",
                                                   "ActionRunFollowBackLF",
                                                   "ActionFollowPickupLF",
                                                   "ActionRunLF",
                                                   "ActionFleeLF",
                                                   "ActionFleeRunLF",
                                                   "ActionFleeRollLF",
                                                   "ActionFleeRollSpecial",
                                                   "ActionFleeRollUpDown"};
    std::vector<std::string> readPlaces = {
        "ConditionTransformNotNull", "ActionGetTargetDistance", "ConditionFoundActiveEnemyXZ",
        "ConditionTargetInMinMaxXZ", "ConditionTargetLookAt",   "ActionFollow",
        "ActionFollowBack",          "ActionLookatLF"};
    const auto firstAnswer = [&](const std::string& node, SceneObject* target) {
        Think(node);
        // Must come after Think, which sets the foe, and before the first step, which already uses
        // the target.
        Target() = target;
        world.Step();
        return brain->Status();
    };
    for (const std::string& node : readFighters) {
        EXPECT_EQ(firstAnswer(node, &CreateObject("Bare")), Failure) << node;
        // Adds the node to the second list too, so that it is also tried with no target.
        readPlaces.push_back(node);
    }
    for (const std::string& node : readPlaces) {
        EXPECT_EQ(firstAnswer(node, nullptr), Failure) << node;
    }

    ASSERT_EQ(firstAnswer("ActionFollowLF", &foe.Object()), Running);
    // The target vanishes in the middle of a chase. The node must fail and also stop the fighter,
    // who would otherwise walk on.
    foe.Object().Destroy();
    EXPECT_EQ(Finish(), Failure);
    EXPECT_THAT(me.movementDirection, IsNear({}));
}

} // namespace
} // namespace scrimo
