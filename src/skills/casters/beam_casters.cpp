/*
 * Grows beams out of the fighter while a cast's animation runs. The casting routine watches the
 * animation and turns the beam on; from then on each physics step calls the subclass's `Shine`,
 * which sweeps a box along the beam and moves the tip through `MoveTip`. One beam strikes the
 * enemies its sweep meets, while the other arms a hit box and stops its tip at the nearest enemy.
 * `isStartAnimation` and `length` are what the routine and the physics steps share.
 */
#include "skills/casters/beam_casters.h"

#include "core/util/handle_list.h"
#include "fighters/time/elapsed.h"
#include "skills/hit_box_setup.h"
#include "skills/lane_slide.h"

namespace scrimo {

Routine BeamCaster::CastingSkill() {
    SetFiring(false);
    // Starting from zero with the tip at the origin keeps the new beam from appearing at the
    // length of the last one.
    length = 0;
    beamTarget->SetPosition(beam->Position());
    return Fire(Follow([this, slide = LaneSlide(Fighter())] {
        // The state is tested for the end only once the beam is on, because before that the
        // animation may not have reached the beam's state yet.
        if (isStartAnimation) {
            return StateId() != beamAnimationStateId;
        }
        if (IsTimeToFire()) {
            SetFiring(true);
        } else if (IsAiming()) {
            slide.Advance();
        }
        return false;
    }));
}

Routine BeamCaster::Fire(Routine firing) {
    co_await firing;
    // The last picture of a finished beam stays for a frame.
    isStartAnimation = false;
    // A failed cast goes dark at once. After a success `beam` stays active, but with the flag
    // cleared no physics step shines it any more.
    if (result == Result::Fail) {
        SetFiring(false);
    }
    co_await NextFrame();
}

void BeamCaster::SetFiring(bool isFiring) {
    isStartAnimation = isFiring;
    beam->SetActive(isFiring);
}

void BeamCaster::OnPhysicsStep() {
    if (isStartAnimation) {
        Shine();
    }
}

void BeamCaster::MoveTip(Vec3 direction, float reach) {
    // At speed 5 and a step of 0.02, a length of 3 grows to 3.1. If the reach has dropped to 2,
    // the length is 2 in the same step.
    length = std::min(length + beamSpeed * frameTime, reach);
    beamTarget->SetPosition(beam->Position() + direction * length);
}

// The result refers to the member `hits`, which the next sweep overwrites, so finish with it
// before sweeping again.
const std::vector<CastHit>& BeamCaster::SweepBeam(Vec3 direction, float distance, Quat orientation) {
    PerWorld<Physics>().Sweep(Shape::Box(beam->Position(), collisionBoxSize / 2.0f, orientation), direction, distance,
                              Fighter().Object().GetLayer(), hits);
    return hits;
}

// The piercing beam

void TessrayCaster::OnStart() {
    SetFiring(false);
    collisionBoxSize = beamBoxCollider->size;
    beamBoxCollider->SetEnabled(false);
}

void TessrayCaster::SetFiring(bool isFiring) {
    BeamCaster::SetFiring(isFiring);
    // Emptied whenever the beam goes on or off, so an enemy hit in one cast can be hit in the
    // next.
    listEverHitCollider.clear();
}

void TessrayCaster::Shine() {
    const Vec3 direction = Fighter().FacingDirection();
    MoveTip(direction, longestReach);
    // The sweep goes no farther than the tip has come: with a length of 3, an enemy 5 away is left
    // for a later step.
    for (const CastHit& hit : SweepBeam(direction, length, Object().Rotation())) {
        auto* victim = hit.collider->Get<HitAbleObject>();
        if (victim == nullptr || !IsEnemy(*victim) || Holds(listEverHitCollider, *hit.collider)) {
            continue;
        }
        listEverHitCollider.emplace_back(hit.collider);
        SpawnBattleObject(fxHit, victim->GetCenter());
        Strike(*victim, {.damage = skillDamage,
                         .hitDirVal = HitDirection::KnockedBack,
                         .damageFrom = DamageFrom::PROJECTILE,
                         .guardBreakAttack = true});
    }
}

// The pushing beam

void LumoraBeamCaster::OnStart() {
    SetFiring(false);
    collisionBoxSize = collisionDoDamage->Require<BoxCollider>().size;
}

void LumoraBeamCaster::SetFiring(bool isFiring) {
    BeamCaster::SetFiring(isFiring);
    SetShown(fxBeam, isFiring);
    if (!isFiring) {
        collisionDoDamage->SetEnabled(false);
        return;
    }
    // The strength is per second, so each hit carries its share: 20 with an interval of 0.25 makes
    // 5 a hit.
    Arm(*collisionDoDamage, {.caster = playerControl,
                             .damage = skillDamage * collisionDoDamage->hitInterval,
                             .push = damageForceMag,
                             .hitDirection = hurtDireciton,
                             .breaksGuard = isGuardBreak});
}

void LumoraBeamCaster::BeamHitTarget() {
    collisionDoDamage->damageForceXY = axis::right * Sign(Fighter().FacingDirection().x) * damageForceMag;

    // Every hit stops the caster for a moment. Victims hit in turn would keep it stopped, and the beam on, for as long
    // as they lived; so whoever is caught later joins the beat of the first.
    float beat = SceneTime(*this);
    // With the time at 10, an interval of 0.5 and stamps of 9.8 and 10, both become 9.8 and fall
    // due together at 10.3. A stamp of 9.2 has run out, so it does not set the beat, and the
    // minimum below leaves it alone.
    for (const HitStamp& stamp : collisionDoDamage->listHitStamp) {
        if (!HasElapsed(*this, stamp.timeStamp, collisionDoDamage->hitInterval)) {
            beat = std::min(beat, stamp.timeStamp);
        }
    }
    for (HitStamp& stamp : collisionDoDamage->listHitStamp) {
        stamp.timeStamp = std::min(stamp.timeStamp, beat);
    }
}

void LumoraBeamCaster::Shine() {
    const Vec3 direction = isFollowBeamDirection ? beam->Forward() : Fighter().FacingDirection();
    MoveTip(direction, ReachAlong(direction));
    if (fxBeam && fxBeamCollider) {
        fxBeamCollider->SetPosition(beamTarget->Position());
    }
}

float LumoraBeamCaster::ReachAlong(Vec3 direction) {
    const auto along = [&](Vec3 point) { return Dot(point - beam->Position(), direction); };
    for (const CastHit& hit : SweepBeam(direction, longestReach, collisionDoDamage->Object().Rotation())) {
        if (const auto* victim = hit.collider->Get<HitAbleObject>(); victim != nullptr && IsEnemy(*victim)) {
            // A distance of zero means the box already overlaps the enemy at the origin, so the
            // enemy's centre is measured instead of the hit point. An enemy met at 4 puts the tip
            // at 4.5, and a centre behind the origin is clamped to 0. Colliders that belong to no
            // enemy do not stop the beam.
            const bool isAhead = hit.distance > 0;
            return Clamp(isAhead ? along(hit.point) + bite : along(victim->GetCenter()), 0, longestReach);
        }
    }
    return longestReach;
}

void BeamStretch::Stretch() const {
    // Measured in the parent's space, where this object's own position and scale are given. With a
    // rest length of 2, a tip 5 away gives a scale of 2.5, and a tip 1 away gives 1.
    const float wanted = Length(Object().Parent()->PointFromWorld(tip->Position()) - Object().LocalPosition());
    const Vec3 scale = Object().LocalScale();
    Object().SetLocalScale({scale.x, scale.y, std::max(wanted / restLength, 1.0f)});
}

} // namespace scrimo
