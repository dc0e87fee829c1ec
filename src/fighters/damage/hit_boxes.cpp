/*
 * Turns trigger contacts into a list for others to read, or directly into damage. On the damaging
 * side a contact is filtered against the caster, sets the push, must pass the per-target stamp,
 * and then strikes. Stamps last from one enabling to the next, so switching the volume off and on
 * lets it hit the same target again at once.
 */
#include "fighters/damage/hit_boxes.h"

#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "fighters/names.h"
#include "fighters/pickups/pickup_controller.h"
#include "fighters/player_control.h"
#include "fighters/time/elapsed.h"

namespace scrimo {

void ColliderCheckHit::OnStart() {
    if (!selfCollider) {
        selfCollider = Get<Collider>();
    }
    Object().tag = tags::checkHit;
}

void ColliderCheckHit::OnTriggerStay(Collider& other) {
    // Duplicates are judged by collider, not by object, so an object with two colliders inside is
    // listed twice.
    if (std::ranges::find(listStayTriggerCollider, &other, &Handle<Collider>::Get) == listStayTriggerCollider.end()) {
        listStayTriggerCollider.emplace_back(other);
    }
}

std::vector<SceneObject*> ColliderCheckHit::ListedObjects() const {
    std::vector<SceneObject*> objects;
    for (const Collider* collider : listStayTriggerCollider) {
        if (collider != nullptr) {
            objects.push_back(&collider->Object());
        }
    }
    return objects;
}

// A refusal leaves the stamp alone, so steady contact does not postpone the next hit. With an
// interval of 1 and a hit at 2.0, a contact at 2.5 is refused and one at 3.2 is allowed and
// becomes the new stamp.
bool CollisionDoDamage::StampHit(HitAbleObject& hit) {
    const auto stamp =
        std::ranges::find_if(listHitStamp, [&hit](const HitStamp& known) { return known.hitObject == &hit; });
    if (stamp == listHitStamp.end()) {
        listHitStamp.push_back({.hitObject = hit, .timeStamp = SceneTime(*this)});
        return true;
    }
    if (!HasElapsed(*this, stamp->timeStamp, hitInterval)) {
        return false;
    }
    stamp->timeStamp = SceneTime(*this);
    return true;
}

void CollisionDoDamage::OnTriggerStay(Collider& other) {
    auto* target = other.Get<HitAbleObject>();
    if (Ignores(other, target)) {
        return;
    }
    if (autoCalculateDamageForce) {
        // Worked out anew at each contact, before the strike raises its event; a listener's change
        // therefore holds for that hit only.
        damageForceXY = Normalized(Flat(other.Position() - Position())) * damageForceMag;
    }
    if (target != nullptr && StampHit(*target)) {
        Strike(*target);
    }
}

bool CollisionDoDamage::Ignores(const Collider& other, const HitAbleObject* target) const {
    // The caster is tested first because the checks below go through it.
    if (!caster || &other.Object() == &caster->Object() || other.Object().tag == tags::checkHit) {
        return true;
    }
    if (target == nullptr ? other.isTrigger : target->IsSameTeam(*caster->hitObject)) {
        return true;
    }
    return caster->pickupController && caster->pickupController->Carries(other.Object());
}

void CollisionDoDamage::Strike(HitAbleObject& target) {
    eventCollidEnemyHitObject.Raise(target);
    target.TakeDamage({.damage = damage,
                       .attacker = Object(),
                       .attackerInCharge = caster->Object(),
                       .damageForce = damageForceXY,
                       .hitDirVal = hurtDireciton,
                       .damageFrom = damageFrom,
                       .guardBreakAttack = isGuardBreakAttack});
    if (hitFx) {
        PoolNamed(pools::battleObjects).Spawn(hitFx, Position(), LookRotation(-Forward()));
    }
    if (selfDamage > 0 && hitObject) {
        // The recoil is the victim's push reversed, including whatever a listener made of it.
        hitObject->TakeDamage({.damage = selfDamage,
                               .attacker = Object(),
                               .attackerInCharge = Object(),
                               .damageForce = -damageForceXY,
                               .damageFrom = DamageFrom::SELF});
    }
}

} // namespace scrimo
