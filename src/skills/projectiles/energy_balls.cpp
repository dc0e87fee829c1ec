/*
 * Flies energy balls and settles what happens when they touch something or are struck. Spawning
 * resets a ball, launching fixes its direction, and each frame then ages it and sets its velocity.
 * The straight ball remembers whom it has hit and can pass through, while the homing ball bends
 * towards a target until time or a touch ends the pursuit. A counter hands a ball to a new caster
 * and redirects it. Two small hooks add rules for particular balls.
 */
#include "skills/projectiles/energy_balls.h"

#include "core/util/handle_list.h"
#include "engine/physics/collider.h"
#include "fighters/look_at_my_enemy.h"
#include "skills/hazards/barrier.h"
#include "skills/skill.h"

namespace scrimo {

void BasicEnergyBall::Counter(PlayerControl& casterVal) {
    if (caster) {
        // Aims back at the old caster, which has to happen before SetCaster puts the new one in
        // its place.
        Object().SetForward(Flat(caster->Position() - Position()));
    }
    SetCaster(casterVal);
    FlyAlong(Forward(), speed);
}

void BasicEnergyBall::OnTriggerEnter(Collider& other) {
    if (HitAbleObject* enemy = isActive ? EnemyOn(other) : nullptr) {
        const Vec3 push = FlatPush(other);
        Strike(*enemy, {.damageForce = push});
        Wear(1, push);
    }
}

// The straight ball

void BasicEnergyBallLF::OnSpawned() {
    isLaunch = false;
    Projectile::OnSpawned();
}

void BasicEnergyBallLF::OnLaunch() {
    isLaunch = true;
    listAlreadyHitObject.clear();
    moveDir = Forward();
}

void BasicEnergyBallLF::OnFrame() {
    if (isLaunch) {
        Age(haveFading ? fadingTime : 0);
        // The curve is read over the whole life: with a life of 2, an age of 0.5 reads it at 0.25.
        FlyAlong(moveDir, speedCurve.Evaluate(InverseLerp(0, life, stayTime)));
    }
}

void BasicEnergyBallLF::OnTriggerEnter(Collider& other) {
    if (!isActive || IsCasters(other) || IsSensor(other)) {
        return;
    }
    const Vec3 push = axis::right * Sign(other.Position().x - Position().x) * damageForceMag;
    const bool isWall = other.Get<HitAbleObject>() == nullptr && !other.isTrigger;
    // Something that is neither a wall nor a fresh enemy leaves the ball unworn and shows no
    // effect.
    if (!isWall && !TryHit(other, push)) {
        return;
    }
    if (isWall || (isInstantDieWhenImpactPlayer && other.Get<PlayerControl>() != nullptr)) {
        // Wear equal to the full starting health uses the ball up at once, whereas other hits let
        // it fly on.
        Wear(hitObject->m_StartingHealth, push);
    }
    ShowEffect(hitFx);
}

void BasicEnergyBallLF::OnTriggerStay(Collider& other) {
    // An enemy may have entered the trigger before the ball could hit, and no second enter would
    // come for it. Age stays 0 until the first frame after launch, and the list of those hit
    // prevents a double strike.
    if (stayTime == 0 && EnemyOn(other) != nullptr) {
        OnTriggerEnter(other);
    }
}

bool BasicEnergyBallLF::TryHit(const Collider& other, Vec3 push) {
    HitAbleObject* enemy = EnemyOn(other);
    if (enemy == nullptr || IsCarriedByCaster(other) || Holds(listAlreadyHitObject, *enemy)) {
        return false;
    }
    Strike(*enemy, {.damageForce = push, .hitDirVal = hitDirection, .guardBreakAttack = isGuardBreak});
    doDamageEvent.Raise(*enemy);
    listAlreadyHitObject.emplace_back(enemy);
    return true;
}

void BasicEnergyBallLF::PreTakeDamage(HitAbleObject& selfHitObject) {
    const bool isCounter = selfHitObject.m_lastDamageFrom == DamageFrom::COUNTER;
    if (isCounter && isCanCounter) {
        const SceneObject* inCharge = selfHitObject.m_lastAttackerInCharge;
        if (auto* fighter = inCharge != nullptr ? inCharge->Get<PlayerControl>() : nullptr) {
            // The blow that turns the ball round must not cost it health.
            selfHitObject.m_lastDamage = 0;
            Counter(*fighter);
        }
    } else if (isCounter || IsBreakingHit(selfHitObject)) {
        // Reached by a counter on a ball that cannot be countered, or by a breaking hit; either
        // one destroys it.
        ShowEffect(hitFx);
        MakeFatal(selfHitObject);
    } else {
        ApplyClashRule(selfHitObject);
    }
}

void BasicEnergyBallLF::Counter(PlayerControl& casterVal) {
    // One that still hangs stays its caster's, who alone can launch it or take it away.
    if (isLaunch) {
        SetCaster(casterVal);
        moveDir = -moveDir;
    }
}

// The homing ball

void HomingEnergyBall::OnSpawned() {
    targetHitObject = nullptr;
    moveDir = {};
    Projectile::OnSpawned();
}

void HomingEnergyBall::OnLaunch() {
    targetHitObject = caster->lastLookatTarget;
    moveDir = originalDir = Forward();
}

void HomingEnergyBall::OnFrame() {
    Age();
    if (targetHitObject) {
        // The turn is measured from the launch direction, not the current one, so it cannot add up
        // over frames: with a limit of 30, a target 50 degrees off is followed only to 30. When
        // homing ends, the last direction stays.
        moveDir = RotateTowards(originalDir, targetHitObject->GetCenter() - Position(), limitAngle);
        if (stayTime >= homingDuration) {
            targetHitObject = nullptr;
        }
    }
    const float ramp = speedCurve.Evaluate(InverseLerp(0, delayToMaxSpeed, stayTime));
    // Speed blends from start to maximum: 4 and 10 with a ramp of 0.5 give 7.
    FlyAlong(moveDir, startSpeed + (maxSpeed - startSpeed) * ramp);
}

void HomingEnergyBall::OnTriggerEnter(Collider& other) {
    if (isActive && !IsCasters(other) && !IsSensor(other) && !IsCarriedByCaster(other)) {
        Graze(other);
        // The first touch ends the homing, so the ball does not circle back to a target it has
        // grazed.
        targetHitObject = nullptr;
    }
}

void HomingEnergyBall::Counter(PlayerControl& casterVal) {
    constexpr float searchAngle = 45;
    SetCaster(casterVal);
    const Vec3 facing = casterVal.FacingDirection();
    targetHitObject =
        LookAtMyEnemy::GetClosestHitAbleObjectFromDirection(*hitObject, facing, LookAtMyEnemy::anyRange, searchAngle);
    LogInfo("Counter to {}", targetHitObject ? targetHitObject->Name() : "");
    // Without a target the ball simply follows the new caster's facing. The direction reached here
    // becomes the new base for the turning limit.
    Object().SetForward(targetHitObject ? targetHitObject->GetCenter() - Position() : facing);
    moveDir = originalDir = Forward();
}

// Hooks of particular balls

void VoskFireballPreTakeDamage::PreTakeDamage(HitAbleObject& selfHitObject) const {
    const SceneObject* attacker = selfHitObject.m_lastAttacker;
    // Only a barrier or another ball carrying this hook destroys the ball outright; damage from
    // other attackers is left as it was.
    if (attacker != nullptr &&
        (attacker->Get<Barrier>() != nullptr || attacker->Get<VoskFireballPreTakeDamage>() != nullptr)) {
        selfHitObject.m_lastDamage = selfHitObject.m_StartingHealth;
    }
}

void PexilGunDoDamage::OnDoDamage(HitAbleObject& otherHitObject) const {
    SpawnBattleObject(fxMicro, otherHitObject.GetCenter(), otherHitObject.Object().Rotation());
    // Struck objects that are not fighters get the visual effect alone.
    if (auto* fighter = otherHitObject.Get<PlayerControl>()) {
        fighter->DoMicro();
    }
}

} // namespace scrimo
