/*
 * Launches projectiles from a fighter's arm, or sets them on the stage directly, then runs the
 * world and judges them by the damage dealt and by whether they are still active. The fixture
 * supplies both sides of an encounter: one helper throws a template and returns the new object,
 * the other hits that object through its own health. Tests that loop over cases clear the stage
 * after each one, so no fighter or ball carries over. Two tests deal with the slide that brings a
 * thrower into its enemy's lane before the shot.
 */
#include "content/skills/projectiles.h"

#include "engine/time/clocks.h"
#include "skill_test.h"
#include "skills/casters/projectile_casters.h"
#include "skills/hazards/barrier.h"
#include "skills/lane_slide.h"
#include "skills/projectiles/energy_balls.h"
#include "skills/projectiles/projectile_object.h"
#include "skills/projectiles/thrown_projectiles.h"

namespace scrimo {
namespace {

class ProjectileTest : public SkillTest {
protected:
    // Throws without casting a skill. The arm is kept on the thrower and reused by later throws.
    // The hand is put one up and two units ahead, so a fighter at the origin facing right throws
    // from (2, 1, 0). The result relies on FindAll listing the newest projectile last.
    static SceneObject& Throw(PlayerControl& thrower, const Template& projectile) {
        auto& arm = thrower.Object().GetOrAdd<SpawnProjectile>();
        arm.playerControl = thrower;
        arm.projectileTemplate = projectile;
        SceneObject& hand = CreateObject("Hand");
        hand.SetPosition(thrower.Position() + axis::up + thrower.Forward() * 2.0f);
        arm.SpawnAt(hand);
        return FindAll<Projectile>().back()->Object();
    }

    // Hits the projectile itself, not a fighter. Half a point is too little to use up the health
    // of those thrown here, so the source and the guard break decide what happens.
    static void Strike(SceneObject& projectile, PlayerControl& by, DamageFrom source, bool breaksGuard = false) {
        projectile.Require<HitAbleObject>().TakeDamage({.damage = 0.5f,
                                                        .attacker = by.Object(),
                                                        .attackerInCharge = by.Object(),
                                                        .damageFrom = source,
                                                        .guardBreakAttack = breaksGuard});
    }
};

TEST_F(ProjectileTest, TheLaneIsThatOfTheNearestEnemyAheadUnlessOneIsInLineAlready) {
    struct Case {
        std::vector<Vec3> enemies;
        float facing;
        float depth;
    };
    // In order: the nearer of two enemies wins; one only 0.7 off in depth counts as in line and
    // stops the slide; 2.5 is too far off; one behind is ignored. An enemy at the fighter's own x
    // counts as ahead only when the fighter faces left, as the last two cases show.
    for (const Case& each : {Case{{{6, 0, -1.8f}, {3, 0, 1.5f}}, 1, 1.5f}, Case{{{3, 0, 1.5f}, {9, 0, 0.7f}}, 1, 0},
                             Case{{{3, 0, 2.5f}}, 1, 0}, Case{{{-3, 0, 1.5f}}, 1, 0}, Case{{{0, 0, 1.5f}}, 1, 0},
                             Case{{{0, 0, 1.5f}, {3, 0, 0}}, -1, 1.5f}}) {
        PlayerControl& fighter = Enter({.facing = each.facing});
        // A mate straight ahead must not count as an enemy already in line.
        Enter({.position = {each.facing, 0, 0}});
        for (const Vec3 position : each.enemies) {
            Enemy(position).Object().SetPosition(position);
        }
        // Put back to the origin after everyone has entered, so that the final depth is the length
        // of the slide alone.
        fighter.Object().SetPosition({});
        LaneSlide(fighter).Advance(framesPerSecond);
        EXPECT_THAT(fighter.Position(), IsNear({0, 0, each.depth}, 0.01f));
        ClearStage();
    }
}

TEST_F(ProjectileTest, AThrowerSlidesFarEnoughToHitTheNextLane) {
    for (auto [hero, slot] : {std::pair{"Pelorin", 0}, {"Skorrid", 1}, {"Vosk", 1}, {"Dravik", 0}, {"Vharun", 0}}) {
        PlayerControl& fighter = Enter({.hero = hero});
        // At a depth of 1.3 a shot along the thrower's own lane would miss, so any damage proves
        // the slide.
        const PlayerControl& target = Enemy({6, 0, 1.3f});
        Cast(fighter, slot);
        world.RunFor(2.5f);
        EXPECT_GT(DamageTaken(target), 0) << hero;
        ClearStage();
    }
}

TEST_F(ProjectileTest, EachKindPassesOrPaysForWhatItMeets) {
    struct Case {
        Template projectile;
        int victims; ///< Of three enemies in a row behind a team mate.
    };
    // No target is set for the homing ball, and it hurts none of the three.
    for (const Case& each :
         {Case{projectiles::Bolt(), 1}, Case{projectiles::Wave(), 3}, Case{projectiles::EnergyBall(), 2},
          Case{projectiles::HomingBall(), 0}, Case{projectiles::Shuriken(), 1}}) {
        PlayerControl& fighter = Enter({});
        const PlayerControl& mate = Enter({.position = {4, 0, 0}});
        const std::array enemies{&Enemy({7.5f, 0, 0}), &Enemy({9.5f, 0, 0}), &Enemy({11.5f, 0, 0})};
        const SceneObject& thrown = Throw(fighter, each.projectile);
        world.RunFor(2.2f);
        EXPECT_EQ(std::ranges::count_if(enemies, [](auto* enemy) { return DamageTaken(*enemy) > 0; }), each.victims)
            << thrown.name;
        EXPECT_EQ(DamageTaken(mate), 0);
        // A spent projectile is switched off and kept for reuse, so the reference can still be
        // read here.
        EXPECT_FALSE(thrown.IsActive()) << thrown.name;
        ClearStage();
    }
}

TEST_F(ProjectileTest, AWallBreaksABallAndSlowMotionStretchesItsLife) {
    PlayerControl& fighter = Enter({});
    SceneObject& wall = CreateObject("Wall");
    // The box spans x = 3.5 to 4.5, across the path of a bolt that starts at x = 2.
    wall.Add<BoxCollider>(Vec3(1, 9, 9), Vec3(4, 0, 0));
    const SceneObject& bolt = Throw(fighter, projectiles::Bolt());
    world.RunFor(0.3f);
    EXPECT_FALSE(bolt.IsActive());

    wall.Destroy();
    world.Get<Clocks>().Named(battleClockName).localTimeScale = 0.5f;
    // The pool hands out the same object again, so the bolt that broke on the wall must come back
    // with a full life.
    EXPECT_EQ(&Throw(fighter, projectiles::Bolt()), &bolt);
    // At half speed a life lasts twice as long: one of 2 seconds would still be active at 3.9 and
    // gone at 4.1.
    world.RunFor(2 * bolt.Require<Projectile>().life - 0.1f);
    EXPECT_TRUE(bolt.IsActive());
    world.RunFor(0.2f);
    EXPECT_FALSE(bolt.IsActive());
}

TEST_F(ProjectileTest, AHitReflectsDestroysOrOnlyScratchesAProjectile) {
    enum Fate { Reflected, Destroyed, FliesOn };
    struct Case {
        Template projectile;
        DamageFrom source;
        bool breaksGuard;
        Fate fate;
    };
    using enum DamageFrom;
    // A counter reflects the bolt but destroys the glaive. A guard-breaking hit destroys either of
    // them, except that SELF leaves the bolt flying, and Orbix withstands even a guard-breaking
    // explosion.
    for (const Case& each :
         {Case{projectiles::Bolt(), COUNTER, false, Reflected}, Case{projectiles::Bolt(), EXPLODE, true, Destroyed},
          Case{projectiles::Bolt(), SELF, true, FliesOn}, Case{projectiles::Glaive(), COUNTER, false, Destroyed},
          Case{projectiles::Glaive(), SPARK, true, Destroyed}, Case{projectiles::Glaive(), LIGHT, false, FliesOn},
          Case{projectiles::Orbix(), EXPLODE, true, FliesOn}}) {
        PlayerControl& fighter = Enter({});
        PlayerControl& rival = Enemy({12, 0, 0});
        SceneObject& thrown = Throw(fighter, each.projectile);
        world.Step();
        Strike(thrown, rival, each.source, each.breaksGuard);
        world.Step(2);
        EXPECT_EQ(thrown.IsActive(), each.fate != Destroyed) << thrown.name << " " << NameOf(each.source);
        world.RunFor(0.4f);
        // Only a reflected projectile comes back to hurt its own thrower; a destroyed one must not
        // harm it either.
        EXPECT_EQ(DamageTaken(fighter) > 0, each.fate == Reflected) << thrown.name << " " << NameOf(each.source);
        ClearStage();
    }
}

TEST_F(ProjectileTest, TheStrongerOfTwoBallsSurvivesTheirClash) {
    PlayerControl& left = Enter({});
    PlayerControl& right = Enemy({8, 0, 0});
    const SceneObject& dart = Throw(left, projectiles::Dart());
    const SceneObject& bolt = Throw(right, projectiles::Bolt());
    // The balls start at x = 2 and x = 6 and meet halfway. The bolt survives with 2 health left.
    world.RunFor(0.25f);
    EXPECT_FALSE(dart.IsActive());
    EXPECT_EQ(bolt.Require<HitAbleObject>().m_CurrentHealth, 2);
}

TEST_F(ProjectileTest, ABarrierSendsABoltHomeButDestroysAFireball) {
    for (auto [projectile, comesHome] : {std::pair{projectiles::Bolt(), true}, {projectiles::Fireball(), false}}) {
        PlayerControl& vosk = Enter({.hero = "Vosk"});
        PlayerControl& thrower = Enemy({9, 0, 0});
        Cast(vosk, 0);
        Await<Barrier>();
        Throw(thrower, projectile);
        world.RunFor(2);
        EXPECT_EQ(DamageTaken(vosk), 0);
        EXPECT_EQ(DamageTaken(thrower) > 0, comesHome);
        ClearStage();
    }
}

TEST_F(ProjectileTest, AHomingBallSteersNoFurtherThanItsCone) {
    for (auto [depth, isHit] : {std::pair{2.5f, true}, {9.0f, false}}) {
        PlayerControl& fighter = Enter({});
        const PlayerControl& target = Enemy({9, 0, depth});
        // The ball takes its target from the thrower's last look, which is set by hand here.
        fighter.lastLookatTarget = target.hitObject;
        const SceneObject& ball = Throw(fighter, projectiles::HomingBall());
        world.RunFor(2);
        EXPECT_EQ(DamageTaken(target) > 0, isHit);
        // Seen from the hand at x = 2, the targets lie about 20 and 52 degrees off. The ball may
        // turn by 30 at most, so it reaches only the first; the extra 0.1 allows for rounding.
        EXPECT_LE(Angle(ball.Forward(), axis::right), 30.1f);
        ClearStage();
    }
}

TEST_F(ProjectileTest, TheGlaiveTurnsBackForAnEnemyBehindInAnotherLane) {
    PlayerControl& fighter = Enter({});
    const PlayerControl& target = Enemy({-4, 0, 3});
    Throw(fighter, projectiles::Glaive());
    world.RunFor(3);
    EXPECT_GT(DamageTaken(target), 0);
}

TEST_F(ProjectileTest, ARivetShrinksItsVictim) {
    PlayerControl& fighter = Enter({});
    const PlayerControl& target = Enemy({5, 0, 0});
    Throw(fighter, projectiles::Rivet());
    world.RunFor(0.5f);
    EXPECT_TRUE(target.isMicro);
}

TEST_F(ProjectileTest, ACounteredCannonBallGoesBackToWhoeverThrewItLast) {
    PlayerControl& left = Enter({});
    PlayerControl& right = Enemy({6, 0, 0});
    SceneObject& ball = Drop(projectiles::CannonBall(), {1, 0.45f, 0});
    Strike(ball, left, DamageFrom::COUNTER);
    // Lets the ball get close to the right fighter but not reach it, so that the second counter
    // meets it in flight.
    world.RunUntil([&] { return ball.Position().x > 4; }, 1);
    Strike(ball, right, DamageFrom::COUNTER);
    world.RunFor(1);
    EXPECT_EQ(DamageTaken(right), 0);
    // The ball now belongs to the right fighter, who countered last, so it spares that one and
    // deals its full damage to the left.
    EXPECT_EQ(DamageTaken(left), ball.Require<ProjectileObject>().damage);
}

TEST_F(ProjectileTest, AnObjectThatNoPoolMadeIsDestroyedWhenItsTimeIsUp) {
    // Made directly and not by a pool, so there is nowhere to return it to and the handle itself
    // goes empty at the end.
    const Handle<SceneObject> ball = Instantiate(projectiles::CannonBall(), axis::up);
    auto& object = ball->Require<ProjectileObject>();
    object.isAlwayStay = false;
    object.DisableProjectile();
    // Longer than the whole countdown, which the last wait shows to be no more than 10.1 seconds.
    // Time spent disabled therefore does not count.
    world.RunFor(11);
    ASSERT_TRUE(ball) << "its countdown rests while it is disabled";
    object.SetEnabled(true);
    world.RunFor(10.1f);
    EXPECT_FALSE(ball);
}

} // namespace
} // namespace scrimo
