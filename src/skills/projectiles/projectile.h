#pragma once

#include "fighters/player_control.h"

namespace scrimo {

class ParticleSystem;

/// What every pooled projectile has in common.
///
/// Its object is tagged "Projectile" and also carries a trigger, a body, a local clock and a hit object, whose health
/// is the projectile's strength. The template binds zero health to `Despawn`, and the event before the damage to the
/// kind's `PreTakeDamage`. A caster takes it from the pool, aims it, and sends "SetDamage" and then "Launch".
class Projectile : public Component {
public:
    static constexpr std::string_view setDamageMessage = "SetDamage"; ///< Ignored by kinds with a fixed strength.
    static constexpr std::string_view launchMessage = "Launch";

    float damage = 1;
    float damageForceMag = 1;
    float life = 5;          ///< On its own clock.
    float fadingTime = 0.5f; ///< From the end of its life to its return to the pool.
    Template hitFx;

    Handle<PlayerControl> caster;
    Handle<HitAbleObject> hitObject;
    bool isActive = false; ///< It hits only while this is set.
    float stayTime = 0;    ///< Its age.

    /// Sends it off along its forward axis.
    void Launch(PlayerControl& casterVal);
    /// It joins that fighter's team.
    void SetCaster(PlayerControl& casterVal);
    /// Turns it against its thrower, for the kinds that can be.
    virtual void Counter(PlayerControl& /*casterVal*/) {}
    void Despawn() const;

    void OnCreate() override;
    void OnSpawned() override;
    void OnMessage(const Message& message) override;

protected:
    virtual void OnLaunch() = 0;

    /// One frame of its life. At the end it stops hitting and emitting, and once faded it goes back to the pool.
    void Age(float fading);
    void Age() { Age(fadingTime); }
    RigidBody& Body() const { return *hitObject->myRigidBody(); }
    void FlyAlong(Vec3 direction, float speed) const;

    bool IsCasters(const Collider& other) const;
    bool IsCarriedByCaster(const Collider& other) const;
    static bool IsSensor(const Collider& other);
    /// The collider's hit object, unless it has none or is on the projectile's team.
    HitAbleObject* EnemyOn(const Collider& other) const;

    /// Level, and away from the projectile.
    Vec3 FlatPush(const Collider& other) const;
    /// Deals `damage` in the caster's name; the hit gives the push and whatever else is special.
    void Strike(HitAbleObject& victim, Hit hit) const;
    /// Costs it some of its own strength, with the recoil of that push.
    void Wear(float cost, Vec3 push) const;
    /// For kinds that pay for every contact: strikes an enemy, wears, and shows the effect.
    void Graze(const Collider& other) const;
    void ShowEffect(const Template& effect) const;

    // For `PreTakeDamage`: what the pending hit is, and what it shall cost.

    /// It breaks guards, and is not the projectile's own wear.
    static bool IsBreakingHit(const HitAbleObject& own);
    static void MakeFatal(HitAbleObject& own) { own.m_lastDamage = own.m_StartingHealth; }
    /// Another projectile costs it as much strength as that one has left.
    void ApplyClashRule(HitAbleObject& own) const;

private:
    void SetEmitting(bool isEmitting) const;

    std::vector<Handle<ParticleSystem>> listPs;
};

/// A projectile whose strength is that of the skill that throws it.
class ScalingProjectile : public Projectile {
public:
    void SetDamage(float dmg) { damage = dmg; }

    void OnMessage(const Message& message) override {
        message.Route(setDamageMessage, *this, &ScalingProjectile::SetDamage);
        Projectile::OnMessage(message);
    }
};

} // namespace scrimo
