/*
 * Runs a fighter's carrying in steps that depend on their order: DoTryPickup chooses a target and
 * asks for an animation, DoPickup attaches it, and DoThrowPickup or DoReleasePickup sends it off.
 * In between, OnLateFrame keeps the load in the hand, and drops it if it dies, is switched off or,
 * for a fighter, has been held long enough. Every way out goes through EmptyHands, which resets
 * the handles here together with the isGrab flags on the holder's PlayerControl.
 */
#include "fighters/pickups/pickup_controller.h"

#include "engine/physics/physics.h"
#include "engine/time/clocks.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

/// A throw covers its distance in the time that it takes to fall this far.
constexpr float throwDrop = 1.7f;
constexpr float throwSpin = 1500;
constexpr float anyAngle = 360;

// The time to fall a height h under acceleration a is sqrt(2h / a). At an acceleration of 13.6 the
// drop of 1.7 takes sqrt(3.4 / 13.6) = 0.5 seconds, so a throwDistance of 5 needs a speed of 10.
float ThrowSpeed(const PickupAbleObject& load) {
    const float fallAcceleration = std::abs(gravity.y) * (1 + load.hitObject->addGravityMultiplier);
    return load.throwDistance / std::sqrt(2 * throwDrop / fallAcceleration);
}

} // namespace

void PickupController::OnCreate() {
    playerControl = Require<PlayerControl>();
    if (!heavyPickupPos) {
        LogError("{} no heavyPickupPos assigned", Name());
        // PlaceInHand dereferences this handle for heavy loads, so it falls back to the ordinary
        // hand.
        heavyPickupPos = pickupPos;
    }
}

void PickupController::DoTryPickup() {
    const std::vector<PickupAbleObject*> inReach = playerControl->attackCheckHit->Holding<PickupAbleObject>();
    const auto ready = std::ranges::find_if(inReach, &PickupAbleObject::IsReadyToPick);
    // Full hands, or nothing ready in reach, also clear a target left over from an earlier try.
    targetPickObject = ready != inReach.end() && !pickObject ? *ready : nullptr;
    if (!targetPickObject) {
        return;
    }
    switch (targetPickObject->pickupType) {
    case PickupType::LIGHT:
    case PickupType::BANANA:
        playerControl->DoPickupLight();
        break;
    case PickupType::PLAYER:
        playerControl->DoPickupPlayer();
        break;
    case PickupType::HEAVY:
        playerControl->DoPickupHeavy();
        break;
    }
}

void PickupController::DoPickup() {
    PlayerControl& holder = *playerControl;
    // The target may have gone, or been taken, while the holder bent down.
    PickupAbleObject* target = std::exchange(targetPickObject, nullptr);
    if (holder.isSick() || pickObject || target == nullptr || !target->IsReadyToPick()) {
        return;
    }
    // The holder turns to the target before MayGrab is asked, so it faces even a fighter that it
    // then fails to grab.
    holder.LookAtPlayer(&target->Object(), anyAngle);
    auto* fighter = target->Get<PlayerControl>();
    if (fighter != nullptr && !MayGrab(*fighter)) {
        return;
    }

    pickObject = target;
    pickPlayer = fighter;
    target->HangFrom(*holder.hitObject);
    holder.isGrabPlayer = fighter != nullptr;
    holder.isGrabHeavy = target->pickupType == PickupType::HEAVY;
    holder.isGrabBanana = target->pickupType == PickupType::BANANA;
    if (fighter != nullptr) {
        // The held fighter sets how long it can be held, but the count runs here, on the holder's
        // clock.
        curplayerReleaseTime = fighter->pickedEscapeTime;
        fighter->DoBeingPicked();
        // A fighter that is picked up drops its own load, so carriers do not form a chain.
        if (fighter->pickupController) {
            fighter->pickupController->DoReleasePickup();
        }
    }
}

bool PickupController::MayGrab(const PlayerControl& other) const {
    return !other.isGod && !other.isBeingPicked && !playerControl->IsSameTeam(other);
}

void PickupController::OnLateFrame() {
    const PlayerControl& holder = *playerControl;
    if (!pickObject || pickObject->pickState != PickupState::PICKED) {
        // Destroyed, or handed out again by its pool, while it was held.
        if (pickObject || holder.isGrabPlayer || holder.isGrabHeavy || holder.isGrabBanana) {
            // Emptied first, so that EmptyHands finds no load and does not call LetGo on an object
            // whose state has already moved on. The call is still needed to reset the isGrab
            // flags.
            pickObject = nullptr;
            EmptyHands(PickupState::IDLE);
        }
        return;
    }
    if (pickObject->hitObject->isDie() || !pickObject->Object().IsActive()) {
        DoReleasePickup();
        return;
    }
    if (pickPlayer) {
        curplayerReleaseTime -= holder.time().DeltaTime();
        if (curplayerReleaseTime <= 0) {
            DoReleasePickup();
            return;
        }
    }
    PlaceInHand(*pickObject);
}

void PickupController::PlaceInHand(PickupAbleObject& load) const {
    const SceneObject& hand = load.pickupType == PickupType::HEAVY ? *heavyPickupPos : *pickupPos;
    SceneObject& object = load.Object();
    if (!pickPlayer) {
        // Undoing the grip's own rotation makes the grab point, rather than the object, line up
        // with the hand. A grip turned by 90 degrees turns the object by -90 relative to the hand.
        const Quat grip = load.grabedPos == &object ? Quat{} : load.grabedPos->LocalRotation();
        object.SetRotation(hand.Rotation() * Inverse(grip));
    }
    // This must follow the rotation, which swings the grab point around. If that point is then at
    // height 1 and the hand at 1.5, the whole object rises by 0.5.
    object.Move(hand.Position() - load.grabedPos->Position());
    if (pickPlayer) {
        // A hand that swings low would press the fighter into the floor.
        object.Move(axis::up * std::max(Position().y - object.Position().y, 0.0f));
        pickPlayer->LookAtPlayer(&Object(), anyAngle);
    }
}

void PickupController::DoThrowPickup() {
    const PlayerControl& holder = *playerControl;
    // Copied now, because EmptyHands clears pickPlayer.
    PlayerControl* fighter = pickPlayer;
    PickupAbleObject* load = EmptyHands(PickupState::THROWN);
    if (load == nullptr) {
        return;
    }
    load->Object().SetForward(holder.Forward());
    // The holder may last have looked at the load itself, which cannot be its own target; the
    // throw then goes straight ahead.
    load->targetHitObject = holder.lastLookatTarget != load->hitObject ? holder.lastLookatTarget : nullptr;
    load->originalDir =
        load->targetHitObject ? Direction(load->Position(), load->targetHitObject->GetCenter()) : holder.Forward();
    throwForce = ThrowSpeed(*load);

    RigidBody& body = load->myRigidBody();
    // Set only after EmptyHands, whose LetGo makes the body dynamic again and zeroes its velocity.
    body.SetVelocity(load->originalDir * throwForce);
    if (fighter != nullptr) {
        fighter->DoUnBeingPicked();
        fighter->DoBeingThrown();
    } else {
        body.SetAngularVelocity(load->Object().Right() * throwSpin);
    }
}

// Harmless with empty hands, so the damage and disable events can call it without checking.
void PickupController::DoReleasePickup() {
    PlayerControl* fighter = pickPlayer;
    PickupAbleObject* load = EmptyHands(PickupState::IDLE);
    if (load == nullptr) {
        return;
    }
    if (fighter != nullptr) {
        fighter->DoUnBeingPicked();
    }
    // Extents are half sizes, so the load leaves at one full holder depth per second: 0.8 for an
    // extent of 0.4.
    const float holderDepth = 2 * playerControl->capsuleCollider->WorldBounds().extents.z;
    load->myRigidBody().SetVelocity(Forward() * holderDepth);
}

PickupAbleObject* PickupController::EmptyHands(PickupState state) {
    playerControl->isGrabPlayer = playerControl->isGrabHeavy = playerControl->isGrabBanana = false;
    pickPlayer = nullptr;
    // The hands are emptied before LetGo runs, and the load is returned so that the caller can
    // still give it a speed.
    PickupAbleObject* load = std::exchange(pickObject, nullptr);
    if (load != nullptr) {
        load->LetGo(state);
    }
    return load;
}

} // namespace scrimo
