/*
 * Flight and impact of the thrown kinds. The Glaivor recomputes its direction and speed each frame
 * and leaves the damage to an armed hit box, the shuriken pays for its contacts through Graze, and
 * the orb passes its damage on to a burst. What the Glaivor and the orb do to a pending hit is
 * decided in PreTakeDamage, by changing m_lastDamage before it is applied.
 */
#include "skills/projectiles/thrown_projectiles.h"

#include "core/util/kv_util_rand.h"
#include "engine/physics/physics.h"
#include "engine/time/clocks.h"
#include "skills/hit_box_setup.h"
#include "skills/skill.h"

namespace scrimo {

void GlaivorProjectile::OnLaunch() {
    Arm(*collisionDoDamage, {.caster = caster,
                             .payer = hitObject,
                             .damage = damage,
                             .push = damageForceMag,
                             .hitDirection = HitDirection::BlownAway,
                             .breaksGuard = true});
    const auto enemies = ActiveEnemiesOf(*caster);
    // An empty list must not reach the random pick; without a target the blade simply levels out.
    targetPlayer = enemies.empty() ? nullptr : KvUtilRand::TakeRandom1(enemies);
    moveDir = originalDir = Forward();
}

void GlaivorProjectile::OnFrame() {
    constexpr float levellingRate = 2;
    // There is no fading: the blade despawns in the frame its life ends.
    Age(0);
    // A fighter that has left the stage is parked far away.
    if (targetPlayer && targetPlayer->IsRunning()) {
        Vec3 toTarget = targetPlayer->hitObject->GetCenter() - Position();
        // Sideways distance counts only as left or right, so height and depth weigh more in the
        // aim: an offset of (10, 2, 0) becomes (1, 2, 0) before it is normalized.
        toTarget.x = Sign(toTarget.x);
        // With delayHoming 1, at age 0.25 the direction is three quarters launch direction and one
        // quarter target direction.
        moveDir = Lerp(originalDir, Normalized(toTarget), InverseLerp(0, delayHoming, stayTime));
    } else {
        targetPlayer = nullptr;
        // A frame of 0.02 covers 0.04 of the remaining way to level flight, so the turn eases out.
        moveDir = Lerp(moveDir, axis::right * Sign(Forward().x), levellingRate * hitObject->time().DeltaTime());
    }
    // With the defaults the blade gives up at age 4, that is 1 of turning and 3 of homing.
    if (stayTime >= delayHoming + homingTimeout) {
        targetPlayer = nullptr;
    }
    FlyAlong(moveDir, speedCurve.Evaluate(InverseLerp(0, life, stayTime)));
}

void GlaivorProjectile::GlaivorHitTarget(HitAbleObject& otherHit) {
    // Striking some other fighter on the way does not end the homing.
    if (targetPlayer && targetPlayer->hitObject == &otherHit) {
        targetPlayer = nullptr;
    }
}

void GlaivorProjectile::PreTakeDamage(HitAbleObject& selfHitObject) {
    // Counters are tested first because they alone show the effect. Both fatal cases cost the full
    // starting health, so no remaining strength survives them.
    if (selfHitObject.m_lastDamageFrom == DamageFrom::COUNTER) {
        ShowEffect(collisionDoDamage->hitFx);
        MakeFatal(selfHitObject);
    } else if (IsBreakingHit(selfHitObject)) {
        MakeFatal(selfHitObject);
    } else {
        ApplyClashRule(selfHitObject);
    }
}

void ShurikenProjectile::Counter(PlayerControl& casterVal) {
    SetCaster(casterVal);
    // The push follows Forward(), so the new facing has to be set first.
    Object().SetForward(casterVal.FacingDirection());
    Body().AddForce(Forward() * startSpeed, ForceMode::VelocityChange);
}

void ShurikenProjectile::OnTriggerEnter(Collider& other) {
    if (isActive && !IsCasters(other) && !IsCarriedByCaster(other)) {
        Graze(other);
        LogInfo("homing hit {}", other.Name());
    }
}

Routine OrbixProjectile::Lob() {
    constexpr float steepness = 1.5f;
    constexpr float speed = 5;
    co_await NextFrame();
    const Vec3 facing = caster ? caster->FacingDirection() : Forward();
    // For a level facing of length 1 the sum is 1 forward and 1.5 up; scaled to speed 5 that is
    // about 2.8 forward and 4.2 up.
    Body().SetVelocity(Normalized(facing + axis::up * steepness) * speed);
}

void OrbixProjectile::PreTakeDamage(HitAbleObject& selfHitObject) const {
    const DamageFrom source = selfHitObject.m_lastDamageFrom;
    // Damage marked SELF keeps its amount as well; anything else is set to zero.
    if (source != DamageFrom::SELF && source != DamageFrom::COUNTER) {
        selfHitObject.m_lastDamage = 0;
    }
}

void OrbixProjectile::OnTriggerEnter(Collider& other) {
    if (!isActive || IsCasters(other) || IsSensor(other)) {
        return;
    }
    const SceneObject* effect = SpawnBattleObject(hitFx, Position(), LookRotation(-Forward()));
    // Without a caster, or with an effect that has no burst, the effect is merely shown.
    if (auto* burst = effect != nullptr ? effect->Get<OrbixBurst>() : nullptr; burst != nullptr && caster) {
        burst->Ignite(*caster, damage);
    }
    Despawn();
}

void OrbixBurst::Ignite(PlayerControl& caster, float damage) {
    Arm(*collisionDoDamage, {.caster = caster,
                             .damage = damage,
                             .push = damageForceMag,
                             .source = DamageFrom::EXPLODE,
                             .hitDirection = HitDirection::BlownAway});
    // The collider comes on after Arm, so no contact can meet the values of an earlier blast.
    collisionDoDamage->Require<Collider>().SetEnabled(true);
    After(duration, [this] {
        collisionDoDamage->SetEnabled(false);
        collisionDoDamage->Require<Collider>().SetEnabled(false);
    });
}

} // namespace scrimo
