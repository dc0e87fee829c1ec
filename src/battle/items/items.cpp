/*
 * Runs the props that fighters hit, eat or slip on, and throws broken pieces about. The canister,
 * the banana and the peel wear down their own health, and their zero-health events lead on to the
 * explosion, the peel or the despawn. Because of this, a burnt-out fuse and a destroyed canister
 * end in the same place. The blast is credited to whoever was last in charge of an attack on the
 * canister.
 */
#include "battle/items/items.h"

#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "fighters/names.h"
#include "fighters/player_control.h"
#include "fighters/time/elapsed.h"

namespace scrimo {
namespace {

constexpr float blastDamage = 50;
constexpr float blastForce = 6;
constexpr float slowestSlip = 1;
/// A fighter whose feet are higher than this above the touch has not stepped on the peel.
constexpr float highestSlip = 0.3f;

// The item is its own attacker, so its wear is credited to no fighter.
void WearOut(HitAbleObject& item, float damage) {
    item.TakeDamage({.damage = damage, .attacker = item.Object(), .attackerInCharge = item.Object()});
}

} // namespace

void GasItem::OnCreate() {
    hitObject = Require<HitAbleObject>();
    SetFlame(false);
}

// Refills the fuse in either direction, so a canister that comes from the pool again starts with a
// whole one.
void GasItem::SetFlame(bool isBurning) {
    isStartFlame = isBurning;
    curFrameToExplode = frameToExplodeDuration;
    fxLeakFrame->SetActive(isBurning);
}

// The hit that lights the flame takes nothing off the fuse; only later ones do. With a fuse of 2
// s, a later hit of 0.5 leaves 1.5 s, less the time burnt so far.
void GasItem::TakeDamage() {
    if (isStartFlame) {
        curFrameToExplode -= hitObject->m_lastDamage;
    } else if (hitObject->m_CurrentHealth <= minHpToStartFlame) {
        SetFlame(true);
    }
}

void GasItem::OnFrame() {
    if (!isStartFlame) {
        return;
    }
    curFrameToExplode -= frameTime;
    if (curFrameToExplode <= 0) {
        // Does not call Explode itself. Damage worth the full starting health is meant to set off
        // the zero-health event, which does.
        hitObject->TakeDamage({.damage = hitObject->m_StartingHealth,
                               .attacker = Object(),
                               .attackerInCharge = hitObject->m_lastAttackerInCharge});
    }
}

void GasItem::Explode() {
    PoolNamed(pools::battleObjects).Spawn(fxExplodeTemplate, Position());
    const Shape blast = Shape::Sphere(Position(), explodeRadius);
    for (const Collider* collider : PerWorld<Physics>().AllOverlapping(blast, layers::player)) {
        auto* victim = collider->Get<HitAbleObject>();
        // The canister's own hit object is left out, so that the blast does not strike its source.
        if (victim == nullptr || victim == hitObject) {
            continue;
        }
        LogInfo("{}take damage frome explode gas", victim->Name());
        victim->TakeDamage({.damage = blastDamage,
                            .attacker = Object(),
                            .attackerInCharge = hitObject->m_lastAttackerInCharge,
                            .damageForce = Direction(Position(), victim->Position()) * blastForce,
                            .hitDirVal = HitDirection::BlownAway,
                            .damageFrom = DamageFrom::EXPLODE});
    }
    // Comes last, since the loop still needs the object's position and names it as the attacker.
    SafeDespawn();
}

void GasItem::SafeDespawn() const { DespawnOrDeactivate(Object()); }

void BananaItem::Eat(PlayerControl& eaterVal) {
    eater = eaterVal;
    // Starting the clock here puts the first heal one interval after the eating begins.
    addHealthTimeStamp = SceneTime(*this);
}

void BananaItem::OnFrame() {
    if (!eater || !eater->isEating || eater->IsDie() || !HasElapsed(*this, addHealthTimeStamp, regenInterval)) {
        return;
    }
    addHealthTimeStamp = SceneTime(*this);
    // Multiplying by the interval keeps the rate per second. At 2 per second and 0.3 s a tick
    // heals 0.6, while the banana pays 0.3 whatever the rate.
    eater->hitObject->AddHealth(healthRegenPerSec * regenInterval);
    WearOut(*hitObject, regenInterval);
}

void BananaItem::DieAndSpawnPill() const {
    PoolNamed(pools::battleObjects).Spawn(pill, Position(), Object().Rotation());
    DespawnOrDeactivate(Object());
}

// The marker's local position is used as it is, so the marker has to sit directly below the body.
void BananaPill::OnStart() { rigid->centerOfMass = centerOfMass->LocalPosition(); }

void BananaPill::OnContactEnter(const Contact& contact) {
    const auto* fighter = contact.other.Get<PlayerControl>();
    // The null test has to come first, as the others use the fighter. With the touch at y 1, feet
    // at 1.2 slip and feet at 1.4 do not.
    if (fighter == nullptr || Length(fighter->myRigidBody().Velocity()) < slowestSlip ||
        fighter->Position().y - contact.point.y > highestSlip) {
        return;
    }
    fighter->hitObject->TakeDamage({.damage = 1,
                                    .attacker = Object(),
                                    .attackerInCharge = Object(),
                                    .hitDirVal = HitDirection::Slip,
                                    .damageFrom = DamageFrom::SLIP});
    WearOut(*hitObject, 1);
}

void BananaPill::Despawn() const { DespawnOrDeactivate(Object()); }

void ExplodeThis::OnStart() {
    // A list that was set by hand is kept, and the search runs only when it is empty.
    if (listRigid.empty()) {
        std::ranges::copy(Object().GetAllInChildren<RigidBody>(), std::back_inserter(listRigid));
        LogInfo("{}", listRigid.size());
    }
    for (RigidBody* piece : listRigid) {
        Vec3 impulse = Rng().InsideSphere() * explodeForce;
        // Turns z to 0 or below and leaves x and y alone, so an impulse with z 7 goes out with -7.
        impulse.z = -std::abs(impulse.z);
        piece->AddForce(impulse, ForceMode::Impulse);
    }
}

} // namespace scrimo
