/*
 * Runs pickups that lie where they drop, then home in on a fighter and pay out on contact. A
 * trigger entry picks the target, the late frame steers toward it once the delay has run out, and
 * the collecting step hands the effect to the subclass. Orbs come from a pool, so enabling one has
 * to wipe the motion, target and collected mark of an earlier use.
 */
#include "battle/items/orbs.h"

#include "battle/logic/arcade_game_logic.h"
#include "battle/teams.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "fighters/mana_controller.h"
#include "fighters/names.h"
#include "fighters/player_control.h"
#include "skills/skill.h"

namespace scrimo {
namespace {

constexpr float delayBeforeFlight = 1.5f;
constexpr float flightSpeed = 7;
// Compared with a squared length, so the real pickup radius is about 0.71.
constexpr float squaredCollectDistance = 0.5f;
constexpr float healthShare = 0.1f;
constexpr float manaGain = 10;

constexpr float scatter = 0.5f;
constexpr float burstForce = 2;
constexpr float burstRadius = 2;
constexpr float burstLift = 0.5f;

} // namespace

void OrbBase::OnEnable() {
    rigid->SetVelocity({});
    magnetDelay = delayBeforeFlight;
    isCollect = false;
    followTarget = nullptr;
}

void OrbBase::OnStart() { orbCore->Object().SetLayer(layers::playerDead); }

void OrbBase::OnPhysicsStep() {
    // The push stops once vertical speed is exactly zero, which leaves a settled orb alone.
    if (rigid->Velocity().y != 0) {
        rigid->AddForce(gravity);
    }
}

void OrbBase::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == tags::player) {
        followTarget = other.Get<PlayerControl>();
    }
}

void OrbBase::OnLateFrame() {
    magnetDelay -= frameTime;
    // It would revive the dead, or chase the fallen out of the stage.
    if (followTarget && (followTarget->IsDie() || followTarget->isWaitingInRestZone)) {
        followTarget = nullptr;
    }
    // The collected mark keeps an orb that is still around after pickup from paying twice.
    if (isCollect || !followTarget || magnetDelay > 0) {
        return;
    }
    const Vec3 offset = followTarget->hitObject->GetCenter() - Position();
    if (SquaredLength(offset) >= squaredCollectDistance) {
        // Set anew each frame, so the orb turns with a moving target.
        rigid->SetVelocity(Normalized(offset) * flightSpeed);
    } else {
        Collect(*followTarget);
    }
}

void OrbBase::Collect(PlayerControl& collector) {
    isCollect = true;
    SpawnBattleObject(fxCollect, collector.Position(), {}, &collector.Object());
    eventCollectOrb.Raise(collector);
    OnCollectOrb(collector);
}

void OrbHealth::OnCollectOrb(PlayerControl& collector) {
    collector.hitObject->AddHealth(healthShare * collector.hitObject->m_StartingHealth);
}

void OrbMana::OnCollectOrb(PlayerControl& collector) { collector.manaController->Add(manaGain); }

void OrbGold::OnCollectOrb(PlayerControl& collector) { LogError("A gold orb has nothing for {}", collector.Name()); }

void OrbSpawner::SpawnSingleOrb(const Template& orbType, Vec3 pivotPos) {
    Vec3 offset = Rng().OnSphere() * scatter;
    // The height ends up between 1 and 1.5 above the pivot, inside the burst radius of 2, so the
    // push from the pivot sends the orb upward.
    offset.y = std::abs(offset.y) + 1;
    const SceneObject& orb = PoolNamed(pools::battleObjects).Spawn(orbType, pivotPos + offset);
    orb.Require<RigidBody>().AddExplosionForce(burstForce, pivotPos, burstRadius, burstLift, ForceMode::VelocityChange);
}

void OrbSpawnerArcade::SpawnOrbAtPlayer(PlayerControl& despawnPlayer) {
    if (despawnPlayer.hitObject->m_team == teams::enemy && !arcadeLogic->IsExtraChar(despawnPlayer)) {
        SpawnSingleOrb(orbHealth, despawnPlayer.lastPlaceOnStage);
    }
}

} // namespace scrimo
