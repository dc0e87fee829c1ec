#pragma once

#include "engine/math/curve.h"
#include "fighters/damage/hit_boxes.h"
#include "skills/projectiles/projectile.h"

namespace scrimo {

/// A blade that curves after a random enemy until it has struck it or given up, and then levels out. Its hit box does
/// the damage, and breaks guards.
class GlaivorProjectile final : public ScalingProjectile {
public:
    Curve speedCurve;
    float delayHoming = 1;   ///< Over this time it turns from its launch direction to its target.
    float homingTimeout = 3; ///< And for this long after that it keeps homing.
    Handle<CollisionDoDamage> collisionDoDamage;

    Handle<PlayerControl> targetPlayer;

    /// For the hit box's event.
    void GlaivorHitTarget(HitAbleObject& otherHit);
    void PreTakeDamage(HitAbleObject& selfHitObject);

    void OnFrame() override;

private:
    void OnLaunch() override;

    Vec3 moveDir; ///< Shorter than 1 in a turn, which slows the blade there.
    Vec3 originalDir;
};

/// Pushed once. Every contact costs it, even with a sensor.
class ShurikenProjectile final : public Projectile {
public:
    float startSpeed = 5;

    void Counter(PlayerControl& casterVal) override;

    void OnFrame() override { Age(); }
    void OnTriggerEnter(Collider& other) override;

private:
    void OnLaunch() override { FlyAlong(Forward(), startSpeed); }
};

/// A lobbed orb. At its first contact it hands its damage and its caster to `hitFx`, an `OrbixBurst`, and is gone.
/// Only counters wear it down.
class OrbixProjectile final : public ScalingProjectile {
public:
    void PreTakeDamage(HitAbleObject& selfHitObject) const;

    void OnFrame() override { Age(); }
    void OnTriggerEnter(Collider& other) override;

private:
    void OnLaunch() override { Start(Lob()); }
    Routine Lob();
};

/// The blast of an orb: for a moment its hit box hurts every enemy in it.
class OrbixBurst final : public Component {
public:
    float duration = 0.12f;
    float damageForceMag = 5;
    Handle<CollisionDoDamage> collisionDoDamage;

    void Ignite(PlayerControl& caster, float damage);
};

} // namespace scrimo
