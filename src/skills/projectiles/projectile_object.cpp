/*
 * Moves a solid object through throw, counter and explosion. Throw gives it a caster, a direction
 * and a first push; the physics step then drives it and caps its speed, while the frame hook
 * counts down to the explosion. A counter blow arrives as a pending hit, is made free of damage
 * and becomes a new throw. SetCaster must run at each change of thrower, since it keeps the
 * collision exemption and the team in step with `caster`.
 */
#include "skills/projectiles/projectile_object.h"

#include "engine/scene/pool.h"
#include "engine/time/clocks.h"
#include "fighters/names.h"
#include "skills/skill.h"

namespace scrimo {

void ProjectileObject::OnSpawned() {
    curStayTime = stayTime;
    forceDir = {};
    curSpeed = 0;
    // This also makes the last thrower of an earlier use solid to it again.
    SetCaster(nullptr);
}

void ProjectileObject::OnFrame() {
    if (isAlwayStay) {
        return;
    }
    // Throw does not restart this count, so a countered object explodes no later than it would
    // have without the counter.
    curStayTime -= Require<LocalClock>().DeltaTime();
    if (curStayTime <= 0) {
        Explode();
    }
}

void ProjectileObject::Explode() {
    SpawnBattleObject(explodeTemplate, Position(), Object().Rotation());
    // An object that the pool does not know cannot be returned to it and is destroyed instead.
    if (Pool& pool = PoolNamed(pools::battleObjects); pool.Knows(Object())) {
        pool.Despawn(Object());
    } else {
        Object().Destroy();
    }
}

void ProjectileObject::OnPhysicsStep() {
    auto& body = Require<RigidBody>();
    // In the other modes the single push in Throw is all the force it gets.
    if (forceMode == ForceMode::Force || forceMode == ForceMode::Acceleration) {
        body.AddForce(forceDir * curSpeed, forceMode);
    }
    // With startSpeed 0 and accSpeed 10, steps that add up to 0.1 bring curSpeed to 1, and the
    // push grows with it.
    curSpeed += accSpeed * frameTime;
    if (Length(body.Velocity()) > maxSpeed) {
        // The cap replaces the whole velocity, so any sideways or falling part is lost along with
        // the excess.
        body.SetVelocity(forceDir * maxSpeed);
    }
}

void ProjectileObject::Throw(SceneObject& casterGo, Vec3 throwDir) {
    SetEnabled(true);
    SetCaster(&casterGo);
    forceDir = throwDir;
    curSpeed = startSpeed;
    auto& body = Require<RigidBody>();
    // The old motion is cleared first; otherwise a countered object would carry its incoming speed
    // into the new throw.
    body.SetVelocity({});
    body.SetAngularVelocity({});
    body.AddForce(forceDir * startSpeed, forceMode);
}

void ProjectileObject::SetCaster(SceneObject* casterGo) {
    const auto passThrough = [this](const SceneObject* thrower, bool doesPass) {
        if (auto* its = thrower != nullptr ? thrower->Get<Collider>() : nullptr) {
            Physics::IgnoreCollision(*selfCollider, *its, doesPass);
        }
    };
    // The old exemption is lifted before the new one is set. In the reverse order, a thrower who
    // throws it twice running would end up colliding with it.
    passThrough(caster, false);
    caster = casterGo;
    passThrough(caster, true);

    auto* own = Get<HitAbleObject>();
    if (own != nullptr && casterGo == nullptr) {
        own->m_team = HitAbleObject::noTeam;
    } else if (own != nullptr && casterGo->Get<HitAbleObject>() != nullptr) {
        // A caster without a hit object leaves the team as it was.
        own->m_team = casterGo->Require<HitAbleObject>().m_team;
    }
}

void ProjectileObject::OnContactEnter(const Contact& contact) {
    constexpr int attackStateId = 1;
    SceneObject& other = contact.other.Object();
    if (&other == caster) {
        return;
    }
    auto* own = Get<HitAbleObject>();
    auto* victim = other.Get<HitAbleObject>();
    // Decided first: its own wear may knock it out of its flight, and out of its team.
    const bool isEnemy = victim != nullptr && (own == nullptr || !own->IsSameTeam(*victim));
    if (own != nullptr) {
        // Every contact with something other than the caster costs 1, even where there is nothing
        // to hurt.
        own->TakeDamage({.damage = 1,
                         .attacker = other,
                         .attackerInCharge = other,
                         .damageForce = Normalized(contact.relativeVelocity),
                         .attackStateId = attackStateId});
    }
    if (isEnemy) {
        victim->TakeDamage({.damage = damage,
                            .attacker = Object(),
                            .attackerInCharge = Object(),
                            .damageForce = forceDir,
                            .damageFrom = DamageFrom::PROJECTILE,
                            .attackStateId = attackStateId});
    }
}

void ProjectileObject::PreTakeDamage(HitAbleObject& selfHitObject) {
    if (selfHitObject.m_lastAttackerInCharge && selfHitObject.m_lastDamageFrom == DamageFrom::COUNTER) {
        // The blow is turned into a throw, so it must not cost health as well.
        selfHitObject.m_lastDamage = 0;
        GetCounter(*selfHitObject.m_lastAttackerInCharge);
    }
}

void ProjectileObject::GetCounter(SceneObject& counterCaster) {
    Vec3 direction = Position() - counterCaster.Position();
    if (caster) {
        LogInfo("dir is to last caster");
        // `caster` is still the previous thrower here, because Throw replaces it afterwards. With
        // the object at x 4 and that thrower at x 10 on the same line, the difference of 6 becomes
        // a direction of 1 along x. A first counter has no such thrower and sends it away from the
        // one who struck.
        direction = caster->Position() - Position();
    }
    Throw(counterCaster, Normalized(Flat(direction)));
}

void ProjectileObject::TakeDamage(HitAbleObject& hitObject) {
    if (isDisableWhenTakeDamage) {
        Require<RigidBody>().AddForce(hitObject.m_lastDamageForce, ForceMode::Impulse);
        DisableProjectile();
    }
}

void ProjectileObject::DisableProjectile() {
    // Out of flight it belongs to nobody, so its former thrower collides with it again.
    SetCaster(nullptr);
    SetEnabled(false);
    curSpeed = 0;
}

} // namespace scrimo
