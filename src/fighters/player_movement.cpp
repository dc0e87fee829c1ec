// How a fighter gets about: by input, by a roll, and by its clips' own motion.

#include "core/util/scene_helpers.h"
#include "engine/physics/physics.h"
#include "engine/time/clocks.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/look_at_my_enemy.h"
#include "fighters/names.h"
#include "fighters/pickups/pickup_controller.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

// Turns the wanted direction or a clip's root motion into movement of the body. FollowRoll
// overwrites movementDirection during a roll and Move reads it, so FollowRoll must run first for
// the roll to hold its course. Move sets a velocity and leaves the step to physics, while
// MoveByAnimation clears the velocity and shifts the object itself. Both first probe the next step
// with IsNextMoveHitWithCapsule.
constexpr float microSpeedShare = 0.5f;
/// The look-ahead's capsule is shorter than the fighter's, so that it clears the floor.
constexpr float lookAheadShareOfHeight = 0.8f;

} // namespace

void PlayerControl::FollowRoll(bool isInRoll, bool isMoving) {
    if (isInRoll && isMoving) {
        // Direction and layer are taken once, on the first moving pass of the roll. On playerDead
        // the fighter is invisible to other fighters' look-ahead, so they don't stop at it.
        if (!std::exchange(isRolling, true)) {
            rollDirection = DesireFacingDirection();
            TransformExtensions::SetLayerRecursively(Object(), layers::playerDead);
        }
        movementDirection = rollDirection;
    } else if (!isInRoll) {
        if (isRolling) {
            EndRoll();
        }
        // While falling, a half-tilted stick counts as a full one: a direction of length 0.5
        // becomes 1.
        if (isMoving && isFall) {
            movementDirection = Normalized(movementDirection);
        }
    }
}

void PlayerControl::EndRoll() {
    isRolling = false;
    TransformExtensions::SetLayerRecursively(Object(), layers::player);
    // The recursive call also moved the root, so a fighter that died goes back to the layer
    // LeaveDead gave it.
    if (isLeavingDead) {
        Object().SetLayer(layers::playerDead);
    }
}

void PlayerControl::Move(float factor) {
    if (factor <= 0 || isDown) {
        return;
    }
    if (isJumpStomping) {
        movementDirection = DesireFacingDirection();
        factor = 1;
    }
    Vec3 velocity = movementDirection * moveSpeed * factor * (isMicro ? microSpeedShare : 1);
    if (!IsZero(velocity)) {
        if (const Collider* obstacle = IsNextMoveHitWithCapsule(velocity * time().DeltaTime())) {
            velocity *= SpeedShareAgainst(*obstacle);
        }
    }
    // The vertical speed is kept, so that jumps and gravity carry on undisturbed.
    body->SetVelocity({velocity.x, body->Velocity().y, velocity.z});
    TurnToMovement();
}

float PlayerControl::SpeedShareAgainst(const Collider& obstacle) const {
    const bool isAirborne = isFall || isJumping;
    const RigidBody* other = obstacle.Body();
    if (other == nullptr) {
        // Pressing against a wall in the air would let it cling there.
        return isAirborne || !isOnGround ? 0 : 1;
    }
    if (isAirborne || (is2DControl && IsTaggedFighter(obstacle.Object()))) {
        return 1;
    }
    // Against a body of equal mass the fighter keeps half its speed; from twice the other's mass
    // upward it keeps all of it.
    return std::min(1.0f, body->mass / (2 * other->mass));
}

void PlayerControl::TurnToMovement() {
    const Vec3 direction{movementDirection.x, movementDirection.y, is2DControl ? 0 : movementDirection.z};
    if (IsZero(direction)) {
        body->SetAngularVelocity({});
    } else if (is2DControl) {
        if (Angle(Forward(), direction) > 0) {
            Object().SetForward(direction);
        }
    } else {
        const float angle = LookAtMyEnemy::AngleAroundAxis(Forward(), direction, axis::up);
        // The spin is proportional to the angle still to go, so the turn slows as it nears the
        // direction.
        body->SetAngularVelocity(axis::up * angle * turningSmoothing);
    }
}

void PlayerControl::MoveByAnimation(float factor) {
    if (factor <= 0) {
        return;
    }
    body->SetAngularVelocity({});
    Vec3 step = animator->RootMotion() * factor;
    if (step == Vec3{}) {
        return;
    }
    // Cleared before the probe, so a blocked fighter stands still instead of drifting on with its
    // old speed.
    body->SetVelocity({});
    if (const Collider* obstacle = IsNextMoveHitWithCapsule(step)) {
        const RigidBody* other = obstacle->Body();
        // Only a clip whose curve reaches 1 pushes on, and only against a body that physics can
        // move; walls and kinematic bodies stop it regardless.
        if (animator->GetFloat(animCurves::isUnStopAble) < 1 || other == nullptr || other->isKinematic) {
            return;
        }
    }
    if (is2DControl) {
        // The visual is turned toward the camera; the fighter is not.
        step = Inverse(animator->Object().LocalRotation()) * step;
    }
    Object().Move(step);
}

Collider* PlayerControl::IsNextMoveHitWithCapsule(Vec3 move) const {
    const float radius = capsuleCollider->radius;
    const Vec3 middle = hitObject->GetCenter() + move;
    // With height 2 and radius 0.5 the ends lie 2 * 0.8 / 2 - 0.5 = 0.3 from the middle, so the
    // probe reaches 0.8 up and down instead of 1.
    const Vec3 toEnd = axis::up * (capsuleCollider->height * lookAheadShareOfHeight / 2 - radius);
    std::array<Collider*, 10> buffer{};
    const LayerMask solid = ~LayerMask(layers::playerDead);
    const Shape probe = Shape::Capsule(middle - toEnd, middle + toEnd, radius);
    for (Collider* found : PerWorld<Physics>().Overlapping(probe, buffer, solid)) {
        const bool isCarried = pickupController && pickupController->Carries(found->Object());
        // The probe overlaps the fighter's own capsule and whatever it carries, and either would
        // otherwise block each step.
        if (!found->isTrigger && found != capsuleCollider && !isCarried) {
            return found;
        }
    }
    return nullptr;
}

} // namespace scrimo
