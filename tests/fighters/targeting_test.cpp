/*
 * Sets up small scenes and checks how fighters choose and face targets, how limiters and shrinking
 * affect movement, and where spawned effects appear. The targeting tests put moving and resting
 * things around one fighter and compare the ranked names, then check that blows and lunges turn
 * toward the chosen enemy. The limiter and effect tests use the plain fight fixture and let the
 * world run for set times, since what they check takes hold or wears off with time.
 */
#include "engine/time/clocks.h"
#include "fighters/effects/spawn_effects.h"
#include "fighters/look_at_my_enemy.h"
#include "fighters/movement/limiters.h"
#include "fighters/names.h"
#include "support/fight_test.h"

namespace scrimo {
namespace {

class Targeting : public FightTest {
protected:
    // Gravity is off, so a thing moves only by the velocity given here and one at rest stays where
    // it was put.
    static void AddThing(const char* name, const char* tag, Vec3 position, Vec3 velocity, float radius = 0.2f) {
        CreateObject(name, [=](SceneObject& thing) {
            thing.tag = tag;
            thing.SetPosition(position);
            thing.Add<LocalClock>();
            thing.Add<SphereCollider>(radius).isTrigger = true;
            thing.Add<RigidBody>().useGravity = false;
            thing.Require<RigidBody>().SetVelocity(velocity);
            thing.Add<HitAbleObject>();
        });
    }

    // The search always points along axis::right, whichever way the fighter faces. The names keep
    // the order of the result, so tests can compare the ranking itself.
    std::vector<std::string> Ranked(float range, float angle, bool isIncludeDie = false) const {
        std::vector<std::string> names;
        for (const HitAbleObject* enemy : LookAtMyEnemy::GetAllHitAbleObjectsFromDirection(
                 *self.hitObject, axis::right, range, angle, isIncludeDie)) {
            names.push_back(enemy->Name());
        }
        return names;
    }

    PlayerControl& self = Enter({.team = 0});
};

TEST_F(Targeting, FightersComeFirstThenProjectilesByThreat) {
    using testing::ElementsAre;
    Enter({.hero = "Taglo", .team = 0, .position = {2, 0, 0}});
    Enter({.hero = "Korvu", .team = 1, .position = {3, 0, 3}});
    Enter({.hero = "Vosk", .team = 1, .position = {-3, 0, 0}});
    const PlayerControl& far = Enter({.hero = "Oskri", .team = 1, .position = {20, 0, 1}});
    AddThing("Prop", "", {4, 0, 0}, {});
    AddThing("Passing", tags::projectile, {5, 0, 0}, {0, 0, 2});
    AddThing("Speck", tags::projectile, {5, 0, 0}, {});
    AddThing("Wall", tags::projectile, {5, 0, 0}, {}, 1);
    AddThing("Incoming", tags::projectile, {6, 0, 0}, {-3, 0, 0});
    world.Step();

    // Taglo is on the same team, Vosk stands behind and Oskri is beyond 10. Incoming beats the
    // nearer Wall because it flies at the fighter. Speck, a small projectile at rest, is in
    // neither list, though the untagged Prop of the same size comes last.
    EXPECT_THAT(Ranked(10, 90), ElementsAre("Korvu", "Incoming", "Wall", "Passing", "Prop"));
    // The angle counts to either side, so 180 takes in Vosk straight behind. Fighters are ordered
    // by angle, not distance: Oskri is 20 away but only about 3 degrees off, Korvu is at 45 and
    // Vosk at 180.
    EXPECT_THAT(Ranked(LookAtMyEnemy::anyRange, 180),
                ElementsAre("Oskri", "Korvu", "Vosk", "Incoming", "Wall", "Passing", "Prop"));
    // An angle of 10 leaves out Korvu, so once Oskri has no health the first place falls to a
    // projectile, unless the dead are included.
    far.hitObject->SetHealth(0);
    EXPECT_EQ(Ranked(LookAtMyEnemy::anyRange, 10).front(), "Incoming");
    EXPECT_EQ(Ranked(LookAtMyEnemy::anyRange, 10, true).front(), "Oskri");
}

TEST_F(Targeting, InFreeModeABlowSnapsOntoItsTarget) {
    const PlayerControl& enemy = Enter({.team = 1, .position = {0, 0, 1.1f}});
    self.is2DControl = false;
    // Choosing a target does not turn the fighter yet; the turn comes with the blow. The enemy
    // stands at a right angle, where a blow straight ahead would miss.
    self.LookAtPlayer(&enemy.Object(), 80);
    EXPECT_THAT(self.Forward(), IsNear(axis::right));

    self.DoAttackL();
    world.RunFor(0.3f);
    EXPECT_THAT(self.Forward(), IsNear(axis::forward));
    EXPECT_EQ(DamageTaken(enemy), attack);
}

TEST_F(Targeting, InFreeModeFallingOnAHeadStompsAndBounces) {
    PlayerControl& jumper = Enter({.team = 1, .position = {0, 3, 0}});
    jumper.is2DControl = false;
    ASSERT_TRUE(Reaches(jumper, "JumpStomp", 1));
    EXPECT_EQ(DamageTaken(self), attack);
    // Upward speed just after the stomp shows the bounce.
    EXPECT_GT(jumper.myRigidBody().Velocity().y, 0);
}

TEST_F(Targeting, ALungeBendsTowardTheNearestEnemyAhead) {
    Enter({.team = 1, .position = {3, 0, 3}});
    self.DoAttackH();
    world.RunFor(1);
    // Standing still would also satisfy the next check, so some movement is required first. The
    // enemy is at 45 degrees, hence equal x and z.
    EXPECT_GT(self.Position().z, 0.05f);
    EXPECT_NEAR(self.Position().z, self.Position().x, 0.03f);
}

using Limiters = FightTest;

TEST_F(Limiters, KeepFightersInBoundsAndEndTemporaryOnes) {
    PlayerControl& walker = Enter({});
    CreateObject("Back").Add<PlayerZBackLimiter>().Object().SetPosition({0, 0, 2});
    auto& box = walker.Object().Add<ContraintsPosition>();
    box.m_UpdateType = ContraintsPosition::UpdateType::LateFrame;
    box.minimum = Vec3(-3);
    box.maximum = Vec3(3);
    walker.Object().Add<PlayerSelfDestruct>().delay = 3;
    // Each axis ends at a different limit: x at the box's 3, z at the back limiter's 2, which
    // comes before the box's 3, and the upward 5 must not lift the walker at all.
    walker.DoMoveDirection({1, 5, 1});
    world.RunFor(2);
    EXPECT_THAT(walker.Position(), IsNear({3, 0, 2}, 0.02f));
    EXPECT_FALSE(walker.IsDie());
    // That makes 3.1 seconds in total, just past the delay of 3; at 2 seconds the walker still had
    // to be alive.
    world.RunFor(1.1f);
    EXPECT_TRUE(walker.IsDie());
}

TEST_F(Limiters, AFeetSensorSlidesAFallingFighterOffAHead) {
    Enter({});
    PlayerControl& faller = Enter({.position = {0.1f, 3, 0}});
    faller.DoFrostCatch(0);
    // The sensor is a child of the faller, so it travels below it and meets the head first.
    faller.Object().AddChild("Feet", [&faller](SceneObject& feet) {
        feet.SetLayer(layers::onlyPlayerSensor);
        feet.Add<SphereCollider>(0.3f).isTrigger = true;
        feet.Add<PlayerUnderFeetAvoider>().selfPlayerControl = faller;
    });
    ASSERT_TRUE(world.RunUntil([&] { return faller.Position().y < 1.5f; }, 1));
    // The faller started 0.1 to the right of the head, so it has to be pushed further right, at
    // speed 1.
    EXPECT_THAT(Flat(faller.myRigidBody().Velocity()), IsNear(axis::right));
}

TEST_F(Limiters, AShrunkFighterIsHalfAsBigAndFastForAWhile) {
    PlayerControl& walker = Enter({});
    walker.DoMicro();
    walker.DoMoveDirection(axis::right);
    world.RunFor(1);
    EXPECT_THAT(walker.Object().LocalScale(), IsNear(walker.originalScale / 2.0f));
    EXPECT_NEAR(walker.Position().x, walker.moveSpeed / 2, 0.1f);
    // After 2.5 seconds in all the shrinking has worn off and the full scale is back.
    world.RunFor(1.5f);
    EXPECT_THAT(walker.Object().LocalScale(), IsNear(walker.originalScale));
}

using SpecialEffects = FightTest;

TEST_F(SpecialEffects, AppearAFrameLaterAtTheirTarget) {
    SceneObject& target = CreateObject("Target");
    target.SetLocalPlacement({5, 0, 0}, Yaw(90));
    auto& spawner = CreateObject("Spawner").Add<SpecialFxSpawner>();
    // Nothing has been set up to spawn yet, so this logs a warning instead of creating an effect.
    spawner.Spawn();
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Can't create FX"));

    // The target stands at x = 5, turned by 90 degrees. The offset (0, 0, 1) is added as it is
    // when not local, giving (5, 0, 1); when local it turns with the target and gives (6, 0, 0).
    for (const auto& [isLocal, place] : {std::pair{false, Vec3{5, 0, 1}}, {true, Vec3{6, 0, 0}}}) {
        spawner.specialFx = {.spawnTarget = target,
                             .fxObject = {"Puff", [](SceneObject&) {}},
                             .localOffset = axis::forward,
                             .isLocal = isLocal};
        spawner.Spawn();
        EXPECT_FALSE(spawner.specialFx.instance->IsActive());
        world.Step();
        EXPECT_TRUE(spawner.specialFx.instance->IsActive());
        EXPECT_THAT(spawner.specialFx.instance->Position(), IsNear(place));
    }
}

} // namespace
} // namespace scrimo
