/*
 * Moves a carryable object between idle, picked and thrown. HangFrom makes its body kinematic, and
 * LetGo hands it back to the physics at rest, so that a caller sets any speed afterwards. OnFrame
 * then watches a flight until the body slows down, while OnContactEnter hurts both what it strikes
 * and the object itself. The thrower, set by HangFrom or by a counter, decides whom a hit spares,
 * and is cleared once the object is idle. The registry holds each object from OnStart to
 * OnDestroy, whatever its state, so the queries filter it.
 */
#include "fighters/pickups/pickup_able_object.h"

#include "engine/physics/physics.h"
#include "engine/time/clocks.h"
#include "fighters/look_at_my_enemy.h"
#include "fighters/player_control.h"
#include "fighters/registry.h"

namespace scrimo {
namespace {

constexpr float restingSpeed = 0.1f;
/// A thrown fighter that is pushed within this angle of straight up has landed.
constexpr float landingAngle = 20;
constexpr float counterAngle = 45;
constexpr float counterSpeed = 10;

} // namespace

const std::vector<Handle<PickupAbleObject>>& PickupAbleObject::listAllPickup() {
    return Registry<PickupAbleObject>::All();
}

std::vector<PickupAbleObject*> PickupAbleObject::GetReadyToPickObjects() {
    return Registry<PickupAbleObject>::Where([](const PickupAbleObject& pickup) { return pickup.IsReadyToPick(); });
}

std::vector<PickupAbleObject*> PickupAbleObject::GetReadyToPickObjectsNoPlayer() {
    return Registry<PickupAbleObject>::Where([](const PickupAbleObject& pickup) {
        return pickup.pickupType != PickupType::PLAYER && pickup.IsReadyToPick();
    });
}

bool PickupAbleObject::IsReadyToPick() const {
    return pickState == PickupState::IDLE && !hitObject->isDie() && Object().IsActive();
}

void PickupAbleObject::OnCreate() {
    hitObject = Require<HitAbleObject>();
    originalTeam = hitObject->m_team;
    if (Get<PlayerControl>() != nullptr) {
        pickupType = PickupType::PLAYER;
    }
    if (!grabedPos) {
        grabedPos = Object();
    }
}

void PickupAbleObject::OnStart() { Registry<PickupAbleObject>::Add(*this); }

void PickupAbleObject::OnDestroy() { Registry<PickupAbleObject>::Remove(*this); }

void PickupAbleObject::OnSpawned() {
    if (pickState != PickupState::IDLE) {
        LetGo(PickupState::IDLE);
    }
}

// Only a flight is ended here. An object switched off while it is held stays PICKED, and its
// holder's next late frame finds it inactive and releases it.
void PickupAbleObject::OnDisable() {
    if (pickState == PickupState::THROWN) {
        pickState = PickupState::IDLE;
    }
}

void PickupAbleObject::HangFrom(HitAbleObject& holder) {
    pickState = PickupState::PICKED;
    thrower = holder;
    myRigidBody().SetVelocity({});
    myRigidBody().isKinematic = true;

    // A body that nothing can push would otherwise shove its holder across the stage.
    StopPassingThrough();
    // The pair is remembered only if it was not ignored already, so StopPassingThrough never
    // switches back on a collision that something else had turned off.
    if (!Physics::IsIgnored(*hitObject->selfCollider, *holder.selfCollider)) {
        Physics::IgnoreCollision(*hitObject->selfCollider, *holder.selfCollider);
        passedThrough = holder.selfCollider;
    }
}

// The pass through the holder is left in force, because the two bodies still overlap at this
// moment; OnFrame ends it once their bounds part. Clearing the hit list lets the next flight
// strike the same objects again.
void PickupAbleObject::LetGo(PickupState state) {
    pickState = state;
    myRigidBody().isKinematic = false;
    myRigidBody().SetVelocity({});
    throwTime = 0;
    listAlreadyHitObject.clear();
}

void PickupAbleObject::StopPassingThrough() {
    if (Collider* holder = std::exchange(passedThrough, nullptr)) {
        Physics::IgnoreCollision(*hitObject->selfCollider, *holder, false);
    }
}

void PickupAbleObject::OnFrame() {
    // True only on the first frame that sees a changed state.
    const bool isNewState = std::exchange(lastState, pickState) != pickState;
    if (pickState == PickupState::THROWN) {
        FollowFlight(isNewState);
    }
    // Tested after FollowFlight, so a flight that ends in this frame also forgets its thrower in
    // this frame.
    if (pickState == PickupState::IDLE) {
        thrower = nullptr;
    }
    if (passedThrough && pickState != PickupState::PICKED &&
        !passedThrough->WorldBounds().Intersects(hitObject->selfCollider->WorldBounds())) {
        StopPassingThrough();
    }
}

void PickupAbleObject::FollowFlight(bool isFirstFrame) {
    const bool isResting = Length(myRigidBody().Velocity()) <= restingSpeed;
    // A slow body does not end the flight on its first frame, and throwTime starts counting on the
    // second.
    if (isFirstFrame) {
        if (isResting) {
            LogError("for some reason throw force set to 0 at start. Ignore disable by speed here");
        }
        return;
    }
    throwTime += hitObject->time().DeltaTime();
    if (isResting) {
        pickState = PickupState::IDLE;
    }
}

void PickupAbleObject::OnContactEnter(const Contact& contact) {
    SceneObject& other = contact.other.Object();
    if (pickState != PickupState::THROWN ||
        std::ranges::count(listAlreadyHitObject, &other, &Handle<SceneObject>::Get) > 0) {
        return;
    }
    // Listed before any damage is dealt, so each object is struck at most once per flight, however
    // often it bounces back.
    listAlreadyHitObject.emplace_back(other);
    targetHitObject = nullptr;

    const bool isMassive = pickupType == PickupType::HEAVY || pickupType == PickupType::PLAYER;
    Hit hit{.damage = throwDamage,
            .attacker = Object(),
            .attackerInCharge = thrower ? thrower->Object() : Object(),
            .hitDirVal = isMassive ? HitDirection::BlownAway : HitDirection::Plain,
            .damageFrom = DamageFrom::THROW};
    if (auto* victim = other.Get<HitAbleObject>()) {
        hit.damageForce = other.Position() - Position();
        // With no thrower left, nobody is spared. For a victim three units along +x and a
        // damageForceMag of 2, the force is (2, 0, 0), whatever the distance.
        if (!thrower || !thrower->IsSameTeam(*victim)) {
            hit.damageForce = Normalized(Flat(hit.damageForce)) * damageForceMag;
            victim->TakeDamage(hit);
        }
    }

    // The same hit is turned on the object itself: one point of damage and the opposite push, (-2,
    // 0, 0) in that example. It is dealt even when the other side is a wall or a teammate.
    hit.damage = 1;
    hit.damageForce = -hit.damageForce;
    // An impulse of (1, 4, 0) leans about 14 degrees from up and counts as landing, while (1, 2,
    // 0) leans about 27 and does not.
    if (pickupType == PickupType::PLAYER && Angle(contact.impulse, axis::up) <= landingAngle) {
        hit.downTypeVal = DownType::NoReaction;
    }
    hitObject->TakeDamage(hit);
}

void PickupCounter::Counter(PlayerControl& casterVal) const {
    auto& pickup = Require<PickupAbleObject>();
    // Changing the thrower changes sides: from here on the hits spare the caster's team and can
    // hurt the one who threw it.
    pickup.thrower = casterVal.hitObject;

    auto targets = LookAtMyEnemy::GetAllHitAbleObjectsFromDirection(*pickup.hitObject, casterVal.Forward(),
                                                                    pickup.throwDistance, counterAngle);
    // The search starts from the pickup and not from the caster, so the caster can be among the
    // results.
    std::erase(targets, casterVal.hitObject.Get());
    HitAbleObject* target = targets.empty() ? nullptr : targets.front();
    pickup.targetHitObject = target;
    LogInfo("Counter to {}", target != nullptr ? target->Name() : "");

    Object().SetForward(target != nullptr ? target->GetCenter() - Position() : casterVal.Forward());
    pickup.originalDir = Forward();
    pickup.myRigidBody().SetVelocity(Forward() * counterSpeed);
}

} // namespace scrimo
