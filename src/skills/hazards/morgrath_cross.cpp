/*
 * Runs a cross through waiting, holding a fighter, bursting and returning to the pool. Spawning
 * resets it and starts the burst timer, but it catches nobody until a caster has been set. A catch
 * starts repeated damage, and the burst, whether timed or early, frees the fighter and scatters
 * the debris. The catch target and the exploded flag keep it to one catch per spawn.
 */
#include "skills/hazards/morgrath_cross.h"

#include "engine/physics/physics.h"
#include "engine/scene/pool.h"

namespace scrimo {

void MorgrathCross::OnCreate() {
    for (RigidBody* body : crossDebis->GetAllInChildren<RigidBody>()) {
        // The resting places are recorded once, before any burst has moved the pieces, so that
        // Scatter can rebuild the cross on each reuse.
        splinters.push_back({body, body->Object().LocalPosition(), body->Object().LocalRotation()});
    }
}

void MorgrathCross::OnSpawned() {
    crossStand->SetActive(true);
    crossDebis->SetActive(false);
    isExplode = false;
    caster = catchTarget = nullptr;
    After(explodeAfter, [this] { ExplodeAndDespawn(); });
}

void MorgrathCross::OnTriggerStay(Collider& other) {
    if (!caster || catchTarget || isExplode) {
        return;
    }
    auto* fighter = other.Get<PlayerControl>();
    if (fighter != nullptr && !caster->IsSameTeam(*fighter) && !fighter->IsDie() && !fighter->isGod) {
        Catch(*fighter);
    }
}

void MorgrathCross::Catch(PlayerControl& fighter) {
    catchTarget = fighter;
    fighter.Object().SetPosition(Position());
    fighter.DoSetFacingDirection(axis::right * Sign(Forward().x));
    fighter.DoCrossCatch();
    // Each tick deals the share of its interval: 1 per second at 0.25 seconds makes 0.25 a tick.
    Every(0, damageInterval, [this] { CrossDamageOvertime(); });
}

void MorgrathCross::OnFrame() {
    // The fighter lost its caught state by other means than the burst, so the cross goes off
    // early.
    if (catchTarget && !catchTarget->isCrossCatch) {
        ExplodeAndDespawn();
    }
}

void MorgrathCross::CrossDamageOvertime() const {
    if (catchTarget && caster && !catchTarget->IsDie()) {
        catchTarget->hitObject->TakeDamage({.damage = damagePerSec * damageInterval,
                                            .attacker = Object(),
                                            .attackerInCharge = caster->Object(),
                                            .downTypeVal = DownType::NoReaction,
                                            .damageFrom = DamageFrom::CROSS,
                                            .inIsEffectTimeScale = false});
    }
}

void MorgrathCross::ExplodeAndDespawn() {
    // Stops the damage ticks and a burst timer still pending, which would otherwise set off a
    // second burst. It must stay ahead of the despawn call scheduled below, or that would be
    // cancelled too.
    CancelCalls();
    isExplode = true;
    // The target is cleared before the release, so OnFrame does not mistake the release for an
    // escape.
    if (PlayerControl* caught = std::exchange(catchTarget, nullptr)) {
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
    for (const Splinter& splinter : splinters) {
        // Pieces still lie where the last burst threw them, so they go back to their places before
        // the new push.
        splinter.body->Object().SetLocalPlacement(splinter.position, splinter.rotation);
        splinter.body->AddExplosionForce(force, Position(), radius, lift, ForceMode::VelocityChange);
    }
}

void MorgrathCross::Despawn() const { DespawnOrDeactivate(Object()); }

} // namespace scrimo
