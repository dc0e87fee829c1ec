/*
 * Describes as templates what is thrown in a fight. Most recipes start with AddProjectile, which
 * adds the collider, the shared parts, the look and the kind, and ties the hit object's events to
 * the projectile; AddBall also copies in the values of a flight. A recipe then overrides what
 * differs, so its own lines must come after the helper's. The cannon ball does its own wiring.
 * Strength is health: at zero the projectile despawns or, for the cannon ball, explodes.
 */
#include "content/skills/projectiles.h"

#include "content/skills/skill_kit.h"
#include "engine/audio/audio.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/scene/spinner.h"
#include "engine/time/clocks.h"
#include "fighters/names.h"
#include "skills/projectiles/energy_balls.h"
#include "skills/projectiles/projectile_object.h"
#include "skills/projectiles/thrown_projectiles.h"

namespace scrimo::projectiles {
namespace {

using namespace skill_kit;

/// A little slimmer than a fighter, so that one thrown along a wall does not break on it.
constexpr float laneWidth = 0.66f;

/// What every projectile's object carries besides its collider and its kind.
HitAbleObject& AddParts(SceneObject& object, float strength) {
    object.tag = tags::projectile;
    object.SetLayer(layers::player);
    object.Add<LocalClock>();
    // Off by default; the Orbix and the cannon ball turn it back on through Require.
    object.Add<RigidBody>().useGravity = false;
    object.Add<BlobShadow>().radius = 0.3f;
    auto& hitObject = object.Add<HitAbleObject>();
    // Strength becomes health, so a projectile of strength 6 withstands more damage than one of 1
    // before it is spent.
    hitObject.m_StartingHealth = strength;
    return hitObject;
}

struct Look {
    std::string effect; ///< Its flight; the same entry with "_hit" is its impact.
    std::string sound;
    // Height and depth of the collider; its width stays at laneWidth.
    float size = 0.5f;
    float strength = 1;
};

// Kind has to be a Projectile, as hitFx is set and Despawn is bound here. The component is
// returned so that a recipe can set what its kind adds.
template <class Kind> Kind& AddProjectile(SceneObject& object, const Look& look) {
    object.Add<BoxCollider>(Vec3(laneWidth, look.size, look.size)).isTrigger = true;
    HitAbleObject& hitObject = AddParts(object, look.strength);
    AddGlow(object, look.effect);
    object.Add<SoundEmitter>(look.sound);
    auto& projectile = object.Add<Kind>();
    // The effect "bolt" becomes "bolt_hit" here, so a look needs both entries.
    projectile.hitFx = Effect(look.effect + "_hit", "sfx_projectileHit");
    hitObject.eventZeroHealth.Bind(projectile, &Projectile::Despawn);
    // Decided at compile time: a kind that has PreTakeDamage hears of a hit before it counts, and
    // one without it still compiles.
    if constexpr (requires { &Kind::PreTakeDamage; }) {
        hitObject.eventBeforeTakeDamage.Bind(projectile, &Kind::PreTakeDamage);
    }
    return projectile;
}

// What a recipe leaves out keeps these defaults. Bolt names just speed and life, so it pushes with
// 3 and makes its victim flinch.
struct Flight {
    Curve speed;
    float life = 2;
    float push = 3;
    int hitDirection = HitDirection::Flinch;
};

BasicEnergyBallLF& AddBall(SceneObject& object, const Look& look, const Flight& flight) {
    auto& ball = AddProjectile<BasicEnergyBallLF>(object, look);
    ball.speedCurve = flight.speed;
    ball.life = flight.life;
    ball.damageForceMag = flight.push;
    ball.hitDirection = flight.hitDirection;
    return ball;
}

void Burst(SceneObject& object) {
    // The effect's recipe runs on the burst's own object, so flash, sound and blast belong to one
    // object and come and go together.
    OneShotEffect("skills/orbix_hit")(object);
    object.Add<SoundEmitter>("sfx_explosion").volume = 0.6f;
    SceneObject& blast = MakeSensor(object.AddChild("Blast").Add<SphereCollider>(1.7f)).Object();
    object.Add<OrbixBurst>().collisionDoDamage = blast.Add<CollisionDoDamage>();
}

} // namespace

Template Bolt() {
    return {"Bolt", [](SceneObject& object) {
                AddBall(object, {.effect = "bolt", .sound = "sfx_PelorinBolt", .strength = 3},
                        {.speed = {{0, 10}, {1, 14}}, .life = 1.6f});
            }};
}

Template Orbix() {
    return {"Orbix", [](SceneObject& object) {
                auto& orb = AddProjectile<OrbixProjectile>(object, {.effect = "orbix", .sound = "sfx_OskriOrbix"});
                // Replaces the plain impact effect from AddProjectile with a burst that does
                // damage itself, within a radius of 1.7.
                orb.hitFx = {"OrbixBurst", Burst};
                orb.life = 2.5f;
                object.Require<RigidBody>().useGravity = true;
                AddProp(object, "yarn").Object().Add<Spinner>(axis::right, 500);
            }};
}

Template Glaive() {
    return {"Glaive", [](SceneObject& object) {
                auto& blade = AddProjectile<GlaivorProjectile>(
                    object, {.effect = "glaive", .sound = "sfx_TagloGlaivor", .size = 0.7f, .strength = 3});
                blade.life = 3;
                blade.speedCurve = {{0, 7}, {0.3f, 9}, {1, 12}};
                blade.delayHoming = 0.5f;
                blade.homingTimeout = 1.5f;
                blade.damageForceMag = 4;
                blade.collisionDoDamage = object.Add<CollisionDoDamage>();
                // Taken from the projectile, so both ways of hitting show the same effect.
                blade.collisionDoDamage->hitFx = blade.hitFx;
                blade.collisionDoDamage->eventCollidEnemyHitObject.Bind(blade, &GlaivorProjectile::GlaivorHitTarget);
                SceneObject& pad = AddProp(object, "lily").Object();
                pad.SetLocalRotation(Euler(0, 0, 90));
                pad.Add<Spinner>(axis::up, 1300);
            }};
}

Template Breaker() {
    return {"Breaker", [](SceneObject& object) {
                AddBall(
                    object, {.effect = "breaker", .sound = "sfx_KorvuBreaker", .size = 0.9f, .strength = 6},
                    {.speed = {{0, 4}, {1, 5.5f}}, .life = 2.6f, .push = 6, .hitDirection = HitDirection::BlownAway})
                    .isGuardBreak = true;
                // The glove's time repeats the life of 2.6 given above. Change both together, or
                // the glove vanishes too early or is cut off.
                PopInAndOut(AddProp(object, "glove").Object(), 2.6f);
            }};
}

Template Wave() {
    return {"Wave", [](SceneObject& object) {
                auto& wave = AddBall(object, {.effect = "wave", .sound = "sfx_DravikWave", .size = 1.1f, .strength = 4},
                                     {.speed = {{0, 9}, {1, 6}}, .life = 1.5f, .push = 5});
                // Lets the wave go on after it hits a player, instead of ending there.
                wave.isInstantDieWhenImpactPlayer = false;
                wave.haveFading = true;
            }};
}

Template Rivet() {
    return {"Rivet", [](SceneObject& object) {
                auto& shot = AddBall(object, {.effect = "rivet", .sound = "sfx_PexilGun", .strength = 2},
                                     {.speed = Curve::Constant(15), .life = 1.2f});
                // A second component on the same object listens to the ball's damage event and
                // brings the shrinking, so the ball's own kind stays a plain one.
                auto& shrinker = object.Add<PexilGunDoDamage>();
                shrinker.fxMicro = Effect("shrink", "sfx_slip");
                shot.doDamageEvent.Bind(shrinker, &PexilGunDoDamage::OnDoDamage);
            }};
}

Template Dart() {
    return {"Dart", [](SceneObject& object) {
                // A steady 21 for 0.9 seconds covers about 18.9 units, close to the rivet's 15
                // times 1.2, which is 18.
                AddBall(object, {.effect = "dart", .sound = "sfx_SkorridDart"},
                        {.speed = Curve::Constant(21), .life = 0.9f, .push = 2});
                AddProp(object, "dart");
            }};
}

Template Fireball() {
    return {"Fireball", [](SceneObject& object) {
                auto& ball = AddBall(
                    object, {.effect = "comet", .sound = "sfx_VoskFireball", .size = 0.9f, .strength = 8},
                    {.speed = {{0, 6}, {0.4f, 12}}, .life = 2, .push = 7, .hitDirection = HitDirection::BlownAway});
                // Keeps the "comet_hit" look that AddProjectile has set, but with the sound of an
                // explosion.
                ball.hitFx = Effect("comet_hit", "sfx_explosion");
                object.Require<HitAbleObject>().eventBeforeTakeDamage.Bind(object.Add<VoskFireballPreTakeDamage>(),
                                                                           &VoskFireballPreTakeDamage::PreTakeDamage);
            }};
}

Template EnergyBall() {
    return {"EnergyBall", [](SceneObject& object) {
                auto& ball =
                    AddProjectile<BasicEnergyBall>(object, {.effect = "rivet", .sound = "sfx_shoot", .strength = 2});
                ball.speed = 8;
                ball.damage = 15;
                ball.damageForceMag = 3;
                // The ball is given no life here, so this timer returns it. At speed 8, four
                // seconds make about 32 units of flight.
                ReturnAfter(object, 4);
            }};
}

Template HomingBall() {
    return {"HomingBall", [](SceneObject& object) {
                auto& ball = AddProjectile<HomingEnergyBall>(object, {.effect = "bolt", .sound = "sfx_shoot"});
                ball.life = 3;
                ball.startSpeed = 3;
                ball.maxSpeed = 11;
                ball.speedCurve = {{0, 0}, {1, 1}};
                ball.damage = 20;
                ball.damageForceMag = 3;
            }};
}

Template Shuriken() {
    return {"Shuriken", [](SceneObject& object) {
                // Enough strength to get past the sensors of its thrower and of its victim.
                auto& star =
                    AddProjectile<ShurikenProjectile>(object, {.effect = "dart", .sound = "sfx_blade", .strength = 4});
                star.life = 2;
                star.startSpeed = 13;
                star.damage = 12;
                // Clears the "dart_hit" effect that AddProjectile filled in from the look.
                star.hitFx = {};
                SceneObject& blades = AddProp(object, "shuriken").Object();
                blades.SetLocalRotation(Euler(0, 0, 90));
                blades.Add<Spinner>(axis::up, 1500);
            }};
}

Template CannonBall() {
    return {"CannonBall", [](SceneObject& object) {
                // Unlike the box in AddProjectile, this sphere is not made a trigger, as the ball
                // has to bounce off what it meets.
                auto& hull = object.Add<SphereCollider>(0.45f);
                hull.bounce = 0.3f;
                HitAbleObject& hitObject = AddParts(object, 8);
                auto& body = object.Require<RigidBody>();
                body.useGravity = true;
                body.angularDrag = 2;
                AddProp(object, "cannon_ball");

                auto& ball = object.Add<ProjectileObject>();
                ball.selfCollider = hull;
                ball.damage = 30;
                ball.startSpeed = 14;
                ball.isAlwayStay = true;
                ball.explodeTemplate = OneShotEffect("kit/explosion");
                // Bound by hand, as AddProjectile is not used: before the damage, on the damage,
                // and at zero health, where the ball explodes rather than despawns.
                hitObject.eventBeforeTakeDamage.Bind(ball, &ProjectileObject::PreTakeDamage);
                hitObject.eventTakeDamage.Bind(ball, &ProjectileObject::TakeDamage);
                hitObject.eventZeroHealth.Bind(ball, &ProjectileObject::Explode);
            }};
}

} // namespace scrimo::projectiles
