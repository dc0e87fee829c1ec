#pragma once

#include "engine/math/curve.h"
#include "fighters/damage/hit_boxes.h"
#include "skills/projectiles/projectile.h"

namespace scrimo {

/// Pushed once and left to physics. It passes through all but enemies, and lasts until they have used it up.
class BasicEnergyBall final : public Projectile {
public:
    float speed = 1;

    void Counter(PlayerControl& casterVal) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnLaunch() override { FlyAlong(Forward(), speed); }
};

/// Flies straight at a speed that follows a curve over its life, and hits each enemy once. Walls end it, and as a rule
/// fighters do. Before its launch it hangs still and harmless.
class BasicEnergyBallLF final : public ScalingProjectile {
public:
    bool isInstantDieWhenImpactPlayer = true;
    bool haveFading = false;
    Curve speedCurve;
    int hitDirection = HitDirection::Plain;
    bool isCanCounter = true; ///< A counter blow reflects it; otherwise that destroys it.
    bool isGuardBreak = false;
    CollisionDoDamageEvent doDamageEvent; ///< After each hit.

    bool isLaunch = false;

    void Counter(PlayerControl& casterVal) override;
    void PreTakeDamage(HitAbleObject& selfHitObject);

    void OnSpawned() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    /// Whoever it already touches when it is launched will never enter it, and is hit all the same.
    void OnTriggerStay(Collider& other) override;

private:
    void OnLaunch() override;
    bool TryHit(const Collider& other, Vec3 push);

    Vec3 moveDir;
    std::vector<Handle<HitAbleObject>> listAlreadyHitObject;
};

/// Steers for a while toward what its caster was looking at, within a cone, and gathers speed. Every contact costs it.
class HomingEnergyBall final : public Projectile {
public:
    float startSpeed = 1;
    float maxSpeed = 2;
    Curve speedCurve; ///< From `startSpeed` (0) to `maxSpeed` (1), over `delayToMaxSpeed`.
    float delayToMaxSpeed = 1;
    float homingDuration = 1;
    float limitAngle = 30;

    Handle<HitAbleObject> targetHitObject;

    void Counter(PlayerControl& casterVal) override;

    void OnSpawned() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnLaunch() override;

    Vec3 moveDir;
    Vec3 originalDir;
};

/// Makes a barrier or another such fireball destroy this one outright. Bind it after the ball's own hook, which would
/// take a barrier for a counter blow.
class VoskFireballPreTakeDamage final : public Component {
public:
    void PreTakeDamage(HitAbleObject& selfHitObject) const;
};

/// Shrinks the fighter that a shot has hit.
class PexilGunDoDamage final : public Component {
public:
    Template fxMicro;

    /// For the ball's `doDamageEvent`.
    void OnDoDamage(HitAbleObject& otherHitObject) const;
};

} // namespace scrimo
