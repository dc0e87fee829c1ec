/*
 * Hurts what touches a volume on the caster's own object while an animation plays. A cast turns
 * the volume on, stops the fighter and follows the clip, and `OnSkillEnd` turns it off again. The
 * flame run leaves its damage to an armed hit box that calls back on a hit; the breath and the
 * spark read what their trigger holds and strike it themselves. The breath remembers its victims
 * so as to hit them once per stay, whereas the spark counts ticks to choose its reaction.
 */
#include "skills/casters/contact_casters.h"

#include "core/util/handle_list.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/time/clocks.h"
#include "fighters/pickups/pickup_controller.h"
#include "skills/hit_box_setup.h"

namespace scrimo {

void ContactCaster::OnStart() {
    originalLayer = Object().GetLayer();
    // The volume travels with the fighter, and would otherwise keep meeting the body that carries
    // it.
    Physics::IgnoreCollision(Require<Collider>(), *Fighter().hitObject->selfCollider);
}

void ContactCaster::FreeHandsAndFeet() const {
    Fighter().pickupController->DoReleasePickup();
    Fighter().DoStopRun();
    Fighter().DoMoveDirection({});
}

void ContactCaster::SufferFrom(SceneObject& met) const {
    const auto* hitBox = met.Get<CollisionDoDamage>();
    if (hitBox != nullptr && hitBox->IsRunning() && hitBox->isGuardBreakAttack) {
        // The force runs against the fighter's facing, so it is thrown back from what it ran into.
        // Damage and reaction are those of the hit box it met.
        Fighter().hitObject->TakeDamage({.damage = hitBox->damage,
                                         .attacker = met,
                                         .attackerInCharge = met,
                                         .damageForce = -Fighter().FacingDirection() * hitBox->damageForceMag,
                                         .hitDirVal = hitBox->hurtDireciton,
                                         .damageFrom = hitBox->damageFrom,
                                         .guardBreakAttack = true});
    }
}

Vec3 ContactCaster::PushAway(const HitAbleObject& victim) const {
    // The direction is not normalized: a force of 3 on a victim to the right gives (3, 3, 0),
    // which is stronger than 3 along the diagonal.
    return Vec3(Sign(victim.Position().x - Fighter().Position().x), 1, 0) * damageForceMag;
}

// The flame run

void MeskoFlameRunCaster::OnStart() {
    ContactCaster::OnStart();
    // Following `IsCasting` instead of plainly hiding the flame keeps it lit if a cast is already
    // under way here.
    effectFlame->Object().SetActive(IsCasting());
    SetShown(effectEvent, IsCasting());
}

Routine MeskoFlameRunCaster::CastingSkill() {
    burns.Clear();
    effectFlame->Object().SetActive(true);
    effectFlame->isEmitting = true;
    SetShown(effectEvent, true);
    // The strength is per second: 10 with a hit interval of 0.2 makes 2 a hit.
    Arm(*collisionDoDamage, {.caster = playerControl,
                             .payer = Fighter().hitObject,
                             .damage = skillDamage * collisionDoDamage->hitInterval,
                             .push = damageForceMag,
                             .source = DamageFrom::MESKO_FLAME,
                             .hitDirection = HitDirection::LastMild,
                             .breaksGuard = true});
    FreeHandsAndFeet();
    return Follow([this, slide = LaneSlide(Fighter())] {
        if (StateId() == igniteState) {
            slide.Advance();
        }
        // Set anew on each pass, which undoes the stop made by `FreeHandsAndFeet` and keeps the
        // run going the way the fighter faces.
        Fighter().DoMoveDirection(Fighter().FacingDirection());
        // The time counts in lengths of the clip, so the run lasts four and a half passes of it.
        return StateId() == runState && NormalizedTime() >= 4.5f;
    });
}

void MeskoFlameRunCaster::OnSkillEnd() {
    burns.Clear();
    Fighter().DoMoveDirection({});
    collisionDoDamage->SetEnabled(false);
    effectFlame->isEmitting = false;
    SetShown(effectEvent, false);
}

void MeskoFlameRunCaster::MeskoFlameHitTarget(HitAbleObject& other) {
    constexpr float lift = 5;
    // The push is worked out at the hit because the facing can change during the run. Facing along
    // +x with a force of 3, it is (3, 5, 0).
    collisionDoDamage->damageForceXY = Fighter().FacingDirection() * damageForceMag + axis::up * lift;
    burns.Ignite(other, templateFxBurn);
    SufferFrom(other.Object());
}

// The flame breath

void PyravixFlameCaster::OnStart() {
    ContactCaster::OnStart();
    SetBreathing(IsCasting());
}

void PyravixFlameCaster::SetBreathing(bool isBreathing) const {
    checkHit->SetEnabled(isBreathing);
    SetShown(soundEventObject, isBreathing);
}

Routine PyravixFlameCaster::CastingSkill() {
    listAlreadyHitObject.clear();
    isStarFlame = false;
    SetBreathing(true);
    FreeHandsAndFeet();
    return Follow([this] {
        const float now = Fighter().time().Time();
        if (TakesCueIn(finalStateId, isStarFlame)) {
            startFlameTimeStamp = now;
            effectFlame->Play();
        }
        // Until the cue has come, a curve still at zero would read as out of breath below and end
        // the cast before any flame.
        if (StateId() != finalStateId || !isStarFlame) {
            return false;
        }
        const bool isOutOfBreath = SpecialDoDamage() <= 0;
        // A flame lit at 12.0 first hurts at 12.3, and the frame on which the breath runs out
        // hurts nobody.
        if (!isOutOfBreath && now - startFlameTimeStamp >= spreadTime) {
            CheckHit();
        }
        return isOutOfBreath;
    });
}

void PyravixFlameCaster::CheckHit() {
    const auto inFlame = checkHit->Holding<HitAbleObject>();
    for (HitAbleObject* victim : inFlame) {
        if (IsEnemy(*victim) && !Holds(listAlreadyHitObject, *victim)) {
            listAlreadyHitObject.emplace_back(victim);
            Strike(*victim, {.damage = skillDamage,
                             .damageForce = PushAway(*victim),
                             .hitDirVal = HitDirection::BlownAway,
                             .damageFrom = DamageFrom::SPARK,
                             .guardBreakAttack = true});
            SetOnFire(*victim, templateFxBurn);
        }
    }
    // Whoever has left the flame is forgotten. An enemy inside for five frames is struck once, and
    // is struck again if it steps out and comes back.
    std::erase_if(listAlreadyHitObject, [&](HitAbleObject* hit) { return std::ranges::count(inFlame, hit) == 0; });
}

void PyravixFlameCaster::OnSkillEnd() {
    Fighter().DoMoveDirection({});
    SetBreathing(false);
    effectFlame->Stop();
}

// The spark

void SparvokSpark::OnStart() {
    ContactCaster::OnStart();
    SetSparking(IsCasting());
}

void SparvokSpark::SetSparking(bool isSparking) const {
    checkHit->SetEnabled(isSparking);
    SetShown(effectFlame, isSparking);
}

Routine SparvokSpark::CastingSkill() {
    hitCount = 0;
    // Zero makes the first tick due as soon as the spark state is reached, provided the clock
    // itself is past `hitInterval`.
    sparkTimeStamp = 0;
    // The volume is on from the start, or the first tick would find it empty.
    SetSparking(true);
    FreeHandsAndFeet();
    return Follow([this] {
        if (StateId() != sparkState) {
            return false;
        }
        if (NormalizedTime() >= 2.7f) {
            return true;
        }
        if (const float now = Fighter().time().Time(); now - sparkTimeStamp >= hitInterval) {
            // Counted before `DoHit`, since `TickFor` takes 1 to be the first tick.
            ++hitCount;
            // The next tick is counted from the real moment of this one. With an interval of 0.3,
            // a tick due at 1.3 but made at 1.32 puts the next at 1.62, so a slow frame delays
            // ticks and does not bunch them.
            sparkTimeStamp = now;
            DoHit();
        }
        return false;
    });
}

void SparvokSpark::DoHit() const {
    // Looping over a copy keeps the loop valid if a strike changes what the trigger holds. A
    // collider that has gone in the meantime shows up as null.
    for (const Collider* collider : std::vector(checkHit->listStayTriggerCollider)) {
        if (collider == nullptr) {
            continue;
        }
        // Done before the enemy test, because a hit box can hurt the fighter without being a
        // victim itself.
        SufferFrom(collider->Object());
        if (auto* victim = collider->Get<HitAbleObject>(); victim != nullptr && IsEnemy(*victim)) {
            Strike(*victim, TickFor(*victim));
        }
    }
}

Hit SparvokSpark::TickFor(const HitAbleObject& victim) const {
    struct Jolt {
        float lift;
        int hitDirection;
    };
    static constexpr std::array<Jolt, 3> jolts{
        {{4, HitDirection::FlinchLow}, {2, HitDirection::Flinch}, {2, HitDirection::FlinchLow}}};

    Hit hit{.damage = skillDamage * hitInterval, .damageFrom = DamageFrom::SPARK};
    // Counts 1 to 3 pick entries 0 to 2, and a count of 4 falls through to the throw. A count of 0
    // would wrap to a huge index and fall through as well.
    if (const auto tick = static_cast<std::size_t>(hitCount - 1); tick < jolts.size()) {
        hit.damageForce = axis::up * jolts[tick].lift;
        hit.hitDirVal = jolts[tick].hitDirection;
    } else {
        hit.damageForce = PushAway(victim);
        // The force depends on which side of the fighter the victim is, but the reaction on which
        // way the victim faces.
        hit.hitDirVal = victim.Forward().x > 0 ? HitDirection::Launched : HitDirection::Blasted;
    }
    return hit;
}

void SparvokSpark::OnSkillEnd() {
    Fighter().DoMoveDirection({});
    SetSparking(false);
}

} // namespace scrimo
