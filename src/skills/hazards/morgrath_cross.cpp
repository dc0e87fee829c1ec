#include "skills/hazards/morgrath_cross.h"

#include "engine/physics/physics.h"
#include "engine/scene/pool.h"

namespace scrimo {

void MorgrathCross::OnCreate() {
    for (RigidBody* body : crossDebis->GetAllInChildren<RigidBody>()) {
        splinters_.push_back({body, body->Object().LocalPosition(), body->Object().LocalRotation()});
    }
}

void MorgrathCross::OnSpawned() {
    crossStand->SetActive(true);
    crossDebis->SetActive(false);
    isExplode_ = false;
    caster_ = catchTarget_ = nullptr;
    After(explodeAfter, [this] { ExplodeAndDespawn(); });
}

void MorgrathCross::OnTriggerStay(Collider& other) {
    if (!caster_ || catchTarget_ || isExplode_) {
        return;
    }
    auto* fighter = other.Get<PlayerControl>();
    if (fighter != nullptr && !caster_->IsSameTeam(*fighter) && !fighter->IsDie() && !fighter->isGod) {
        Catch(*fighter);
    }
}

void MorgrathCross::Catch(PlayerControl& fighter) {
    catchTarget_ = fighter;
    fighter.Object().SetPosition(Position());
    fighter.DoSetFacingDirection(axis::right * Sign(Forward().x));
    fighter.DoCrossCatch();
    Every(0, damageInterval, [this] { CrossDamageOvertime(); });
}

void MorgrathCross::OnFrame() {
    if (catchTarget_ && !catchTarget_->isCrossCatch) {
        ExplodeAndDespawn();
    }
}

void MorgrathCross::CrossDamageOvertime() const {
    if (catchTarget_ && caster_ && !catchTarget_->IsDie()) {
        catchTarget_->hitObject->TakeDamage({.damage = damagePerSec * damageInterval,
                                             .attacker = Object(),
                                             .attackerInCharge = caster_->Object(),
                                             .downTypeVal = DownType::NoReaction,
                                             .damageFrom = DamageFrom::CROSS,
                                             .inIsEffectTimeScale = false});
    }
}

void MorgrathCross::ExplodeAndDespawn() {
    CancelCalls();
    isExplode_ = true;
    if (PlayerControl* caught = std::exchange(catchTarget_, nullptr)) {
        caught->DoUnCrossCatch();
    }
    crossStand->SetActive(false);
    crossDebis->SetActive(true);
    Scatter();
    After(debrisTime, [this] { Despawn(); });
}

void MorgrathCross::Scatter() const {
    constexpr float force = 5;
    constexpr float radius = 4;
    constexpr float lift = 1;
    for (const Splinter& splinter : splinters_) {
        splinter.body->Object().SetLocalPlacement(splinter.position, splinter.rotation);
        splinter.body->AddExplosionForce(force, Position(), radius, lift, ForceMode::VelocityChange);
    }
}

void MorgrathCross::Despawn() const { DespawnOrDeactivate(Object()); }

} // namespace scrimo
