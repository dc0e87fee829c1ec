// A fighter's creation, its registry, and the work of each physics step and each frame.

#include "fighters/player_control.h"

#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"
#include "engine/time/clocks.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/animation/state_behaviours.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/mana_controller.h"
#include "fighters/names.h"
#include "fighters/pickups/pickup_controller.h"
#include "fighters/registry.h"

namespace scrimo {
namespace {

constexpr float maxTurnSpeed = 20;
// Half the height of the probe box, which is centred on the fighter's position and so reaches this
// far both above and below it.
constexpr float groundProbeReach = 0.5f;
constexpr float extraFallGravity = 2;

constexpr float stompShareOfHeight = 0.6f;
constexpr float stompBounceHeight = 0.5f;
constexpr float stompDuration = 0.1f;
constexpr float slideOffSpeed = 6;

} // namespace

const std::vector<Handle<PlayerControl>>& PlayerControl::listAllPlayer() { return Registry<PlayerControl>::All(); }

void PlayerControl::AddPlayer(PlayerControl& player) { Registry<PlayerControl>::Add(player); }

// Gives the first match in the registry, or null if there is none.
PlayerControl* PlayerControl::Named(std::string_view name) {
    const auto found = std::ranges::find(listAllPlayer(), name, &PlayerControl::Name);
    return found != listAllPlayer().end() ? found->Get() : nullptr;
}

std::vector<PlayerControl*> PlayerControl::ListActivePlayer() {
    return Registry<PlayerControl>::Where(
        [](const PlayerControl& player) { return player.CanAct() && player.Object().IsActive(); });
}

// Sick fighters are left out, but inactive ones are not, unlike in ListActivePlayer.
std::vector<PlayerControl*> PlayerControl::ListOKPlayer() {
    return Registry<PlayerControl>::Where([](const PlayerControl& player) { return !player.isSick(); });
}

void PlayerControl::OnCreate() {
    SetUpBattleLayers();
    hitObject = Require<HitAbleObject>();
    // Reads the flag and switches it off in one step, so a wrongly configured fighter is reported
    // and still plays by the rule.
    if (std::exchange(hitObject->isAutoAddDamageForce, false)) {
        LogError("Player can't use autoAddDamageForce {}", Name());
    }
    body = Require<RigidBody>();
    body->maxAngularVelocity = maxTurnSpeed;
    capsuleCollider = Require<CapsuleCollider>();
    manaController = Get<ManaController>();
    pickupController = Get<PickupController>();

    animator = Handle(Object().GetInChildren<BaseOnAnimateMove>(true))->Require<Animator>();
    // Only the camera's yaw is used, so a camera that looks down does not tilt the movement axes
    // into the floor. Without a main camera they keep their initial values.
    if (const Camera* camera = Camera::Main()) {
        const Quat yaw = Yaw(EulerAngles(camera->Object().Root().Rotation()).y);
        screenMovementForward = yaw * axis::forward;
        screenMovementRight = yaw * axis::right;
    }
    SetUpAttackBox();
}

void PlayerControl::SetUpAttackBox() {
    SceneObject& box = attackBoxCollider->Object();
    box.SetLayer(layers::onlyPlayerSensor);
    box.GetOrAdd<RigidBody>().isKinematic = true;
    attackCheckHit = box.GetOrAdd<ColliderCheckHit>();
    // Otherwise the fighter's own capsule, which sits by the box, could be found as something to
    // hit.
    Physics::IgnoreCollision(*capsuleCollider, *attackBoxCollider);
}

void PlayerControl::OnEnable() {
    playerHip = animator->FindBone("Hips");
    // Fighters join here and leave in OnDestroy, so the registry can hold inactive ones; callers
    // that need active fighters must filter.
    AddPlayer(*this);
}

void PlayerControl::OnStart() {
    originalScale = {flatness, 1, 1};
    Object().SetLocalScale(originalScale);
    SceneObject& box = attackBoxCollider->Object();
    // Dividing by the fighter's scale cancels it for the box. With a flatness of 0.5, a box scale
    // of 1 along x becomes 2, and 0.5 * 2 gives the full width again. The flatness must therefore
    // not be zero.
    box.SetLocalScale(box.LocalScale() / originalScale);
}

void PlayerControl::OnDestroy() { Registry<PlayerControl>::Remove(*this); }

void PlayerControl::OnPhysicsStep() {
    // Checked at every step, since on another layer the box could meet more than the `player`
    // layer.
    if (SceneObject& box = attackBoxCollider->Object(); box.GetLayer() != layers::onlyPlayerSensor) {
        box.SetLayer(layers::onlyPlayerSensor);
    }
    // ProbeGround only ever sets the flag to true, so it is cleared first. Comparing it with the
    // old value raises the landing event once per landing, not at every step on the ground.
    const bool wasOnGround = std::exchange(isOnGround, false);
    ProbeGround();
    if (isOnGround && !wasOnGround) {
        eventLanding.Raise();
    }
}

void PlayerControl::ProbeGround() {
    std::array<Collider*, 5> buffer{};
    const Vec3 halfExtents{capsuleCollider->radius, groundProbeReach, capsuleCollider->radius};
    for (const Collider* collider : PerWorld<Physics>().Overlapping(Shape::Box(Position(), halfExtents), buffer)) {
        // Sensors, the fighter itself and the load in its hands are no ground to stand on.
        if (collider->isTrigger || &collider->Object() == &Object() ||
            (pickupController && pickupController->Carries(collider->Object()))) {
            continue;
        }
        auto* other = collider->Get<PlayerControl>();
        if (other == nullptr) {
            // Any other solid collider counts as ground and ends the probe. A fighter underfoot
            // does not: it leaves the flag false and goes to LandOnFighter, or is passed over
            // under is2DControl.
            isOnGround = true;
            return;
        }
        if (!is2DControl) {
            LandOnFighter(*other);
            return;
        }
    }
}

// Acts only while this fighter moves down onto the upper part of the other one. It slides off a
// body that is dead or down, and stomps on one that stands.
void PlayerControl::LandOnFighter(PlayerControl& other) {
    // For a capsule of height 2, the feet must be more than 1.2 above the other's position.
    const bool isOnHead = Position().y - other.Position().y > stompShareOfHeight * other.capsuleCollider->height;
    if (!isOnHead || body->Velocity().y >= 0) {
        return;
    }
    if (other.IsDie() || other.isDown) {
        if (other.Object().GetLayer() == layers::player) {
            // Sideways speed is dropped before the push, so the slide has the same strength
            // however the fighter came in.
            body->SetVelocity(axis::up * body->Velocity().y);
            AddForce(Direction(other.Position(), Position()) * slideOffSpeed, ForceMode::VelocityChange);
        }
    } else if (!std::exchange(isJumpStomping, true)) {
        // The upward speed is the one that GetYForceForHeight gives for a bounce of 0.5. The flag
        // taken in the condition stays set until EndStomp clears it, so the overlaps of the next
        // steps cannot deal the damage again.
        body->SetVelocity(DesireFacingDirection() + axis::up * GetYForceForHeight(stompBounceHeight));
        animator->SetTrigger(animParams::jumpStomp);
        DoDamage(*other.hitObject, {.damageFrom = DamageFrom::LIGHT});
        Start(EndStomp());
    }
}

Routine PlayerControl::EndStomp() {
    // Waits on the fighter's own clock, the one that also sets the animator's speed.
    co_await time().WaitFor(stompDuration);
    isJumpStomping = false;
}

// The order matters. The state is brought up to date, WriteParameters shows it to the animator,
// and the one-frame flags are cleared last, so that each is seen once. UpdateGuard comes after the
// writing, so its changes reach the animator on the next frame.
void PlayerControl::OnFrame() {
    const float deltaTime = time().DeltaTime();
    if (is2DControl) {
        // With an angle of 30, the figure is turned by 30 when it faces right and by -30 when it
        // faces left.
        animator->Object().SetLocalRotation(Yaw(Sign(Forward().x) * faceToCameraAngle));
    }
    animator->speed = time().TimeScale();
    isRollReady = time().Time() - lastRollTime >= rollCooldown;
    if (runFlag) {
        movementDirection = Normalized(movementDirection);
    }
    // Falls back to false as soon as the fighter is alive again, so that its next death can be
    // reported too.
    isDeathReported = isDeathReported && IsDie();
    UpdateFall(deltaTime);
    UpdateEating();
    UpdateDown(deltaTime);
    UpdateConditions(deltaTime);
    WriteParameters();
    UpdateGuard(deltaTime);
    ClearOneFrameFlags();
}

void PlayerControl::UpdateFall(float deltaTime) {
    if (isOnGround) {
        isFall = false;
        return;
    }
    // Once set, isFall stays until the ground is found, even if something throws the fighter
    // upward in between.
    if (body->Velocity().y < 0) {
        isFall = true;
        isJumping = false;
    }
    if (isFall) {
        // Added to the velocity directly, on top of whatever the physics applies. With a gravity
        // of -10 and a frame of 0.02 seconds, this takes another 0.4 off the vertical speed.
        body->SetVelocity(body->Velocity() + gravity * extraFallGravity * deltaTime);
    }
}

void PlayerControl::UpdateEating() {
    const bool isEatingNow = animator->GetFloat(animCurves::isEating) >= 1;
    // Sent only on the frame where the curve reaches 1, so one bite is one message, however long
    // the curve stays up.
    if (isEatingNow && !isEating && pickupController && pickupController->pickObject) {
        pickupController->pickObject->Object().Send("Eat", *this);
    }
    isEating = isEatingNow;
}

void PlayerControl::UpdateDown(float deltaTime) {
    const bool wasDown = std::exchange(isDown, animator->GetFloat(animCurves::isDown) > 0);
    if (!isDown) {
        curDownTime = 0;
        return;
    }
    // The first frame on the floor loads the full time and later frames count it down: a downTime
    // of 2 with frames of 0.1 gives 2, 1.9, 1.8. It is not stopped at zero.
    curDownTime = wasDown ? curDownTime - deltaTime : downTime;
    body->SetAngularVelocity({});
    if (IsDie()) {
        LeaveDead();
    }
}

void PlayerControl::UpdateConditions(float deltaTime) {
    if (isGod) {
        curGodTime -= deltaTime;
        // The flag follows the timer, so setting isGod without a positive curGodTime lasts only
        // until this line.
        isGod = curGodTime > 0;
    }
    if (isMicro) {
        curMicroDuration -= deltaTime;
        if (curMicroDuration <= 0) {
            DoUnMicro();
        }
    }
}

// Copies the state and changes none of it. A flag that is set and cleared between two calls never
// reaches the animator.
void PlayerControl::WriteParameters() {
    Animator& shown = *animator;
    const bool isFaceLeft = Forward().x < 0;
    shown.SetFloat(animParams::curDownTime, curDownTime);
    shown.SetInt(animParams::attackSeq, attackSeq);
    shown.SetFloat(animParams::speed, msg_speed);
    shown.SetInt(animParams::hitCount, hitCount);
    shown.SetBool(animParams::isJump, isJump);
    shown.SetBool(animParams::isRun, runFlag);
    shown.SetBool(animParams::isRoll, isRoll);
    shown.SetBool(animParams::isSpecial, isSpecial);
    shown.SetBool(animParams::isUsingSkill, IsUsingSkill());
    shown.SetBool(animParams::isAttackCharge, isAttackCharge);
    shown.SetBool(animParams::isFall, isFall);
    shown.SetBool(animParams::isRingPrison, isRingPrison);
    shown.SetBool(animParams::isCrossCatch, isCrossCatch);
    shown.SetBool(animParams::isFrostCatch, isFrostCatch);
    shown.SetBool(animParams::isBeingPicked, isBeingPicked);
    shown.SetBool(animParams::isBeingThrown, isBeingThrown);
    shown.SetInt(animParams::downType, downType);
    shown.SetInt(animParams::inputAttackType, static_cast<int>(inputAttackType));
    shown.SetBool(animParams::isOnGround, isOnGround);
    shown.SetBool(animParams::isSick, isSick());
    shown.SetBool(animParams::isDie, IsDie());
    shown.SetFloat(animParams::stateTime, stateTime);
    shown.SetBool(animParams::isGuardDown, isGuardDown);
    shown.SetBool(animParams::isGuardSuccess, isGuardSuccess);
    shown.SetBool(animParams::isPickupPlayer, isPickupPlayer);
    shown.SetBool(animParams::isPickupLight, isPickupLight);
    shown.SetBool(animParams::isPickupHeavy, isPickupHeavy);
    shown.SetBool(animParams::isGrabHeavy, isGrabHeavy);
    shown.SetBool(animParams::isGrabPlayer, isGrabPlayer);
    shown.SetBool(animParams::isThrowPickup, isThrowPickup);
    shown.SetBool(animParams::isEatBanana, isEatBanana);
    shown.SetBool(animParams::isFaceLeft, isFaceLeft);
    shown.SetBool(animParams::isInvertFaceLeft, !isFaceLeft);
}

void PlayerControl::UpdateGuard(float deltaTime) {
    if (curGuardDuration > 0) {
        curGuardDuration -= deltaTime;
    } else {
        curGuardDuration = 0;
        isGuardDown = false;
    }
    // A success can only be kept here, not gained, and it ends with either the guard or its time
    // window.
    isGuardSuccess = isGuardSuccess && isGuard && isGuardDown;

    if (curGuard < maxGuard) {
        curGuardRecoverTime += frameTime;
        if (curGuardRecoverTime >= guardRecoverTime) {
            // Starts again from zero and drops the excess. With a guardRecoverTime of 1 and steps
            // of 0.4, a point returns on the third step, at 1.2, and the next one takes three
            // steps again.
            curGuardRecoverTime = 0;
            curGuard = std::min(curGuard + 1, maxGuard);
        }
    }
}

// Whatever sets one of these flags must do so again for each use. The minimum below resets a
// downType above None to None and leaves a lower one as it is.
void PlayerControl::ClearOneFrameFlags() {
    isJump = isRoll = isSpecial = false;
    isPickupPlayer = isPickupLight = isPickupHeavy = false;
    isThrowPickup = isBeingThrown = isEatBanana = false;
    // "No reaction" stays until the next hit.
    downType = std::min(downType, DownType::None);
}

} // namespace scrimo
