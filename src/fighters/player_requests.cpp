// What can be asked of a fighter, and about it.

#include "engine/physics/physics.h"
#include "engine/time/clocks.h"
#include "engine/time/tween.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/look_at_my_enemy.h"
#include "fighters/mana_controller.h"
#include "fighters/pickups/pickup_controller.h"
#include "fighters/player_control.h"
#include "fighters/rest_zone.h"
#include "fighters/skill_caster.h"

namespace scrimo {
namespace {

// Takes the commands given to a fighter and answers questions about its condition. Most requests
// only check whether they are allowed and then set flags, timers or counters for the frame and
// animation passes to act on; turning, scaling, skill casting and mana take effect at once. Blows
// and skills share the path through SnapToTarget and LookAtPlayer, which leaves its result in
// lastLookatTarget. OnMessage lets clips reach some of the same methods by name.
constexpr float godModeDuration = 1;
constexpr float microScale = 0.5f;
constexpr float scaleDuration = 0.3f;
constexpr float snapTurnLimit = 350;
/// In free mode, a blow at a downed fighter this near becomes an uppercut.
constexpr float uppercutReach = 1.2f;

} // namespace

bool PlayerControl::isSick() const {
    return isDown || IsDie() || isWaitingInRestZone || isReadyToSpawn || isHurt || isBeingPicked || isBeingThrown ||
           isCrossCatch || isFrostCatch;
}

bool PlayerControl::IsArmor() const { return isManualUnStopAble || animator->GetFloat(animCurves::isArmor) >= 1; }

bool PlayerControl::IsUsingSkill() const {
    return std::ranges::any_of(slotSkill, [](const SkillCaster* skill) { return skill->IsCasting(); });
}

Vec3 PlayerControl::DesireFacingDirection() const {
    return IsZero(movementDirection) ? Forward() : Normalized(movementDirection);
}

Vec3 PlayerControl::Center() const { return Position() + capsuleCollider->center; }

// With a cooldown of 4, a roll at 10 s and a clock at 11.5 s, 2.5 s remain. The clock is the
// fighter's own, the one DoRoll stamps lastRollTime with.
float PlayerControl::GetRollCD() const { return Clamp(rollCooldown - (time().Time() - lastRollTime), 0, rollCooldown); }

float PlayerControl::GetYForceForHeight(float height) const {
    // This is v = sqrt(2gh), with the fighter's extra gravity added to g. At a gravity of 10 and
    // no extra, a height of 2.5 needs sqrt(50), about 7.07; an extra of 3 makes g four times as
    // large and doubles the speed.
    return std::sqrt(2 * std::abs(gravity.y) * (1 + hitObject->addGravityMultiplier) * height);
}

void PlayerControl::DoMoveDirection(Vec3 moveNorm) {
    if (IsDie()) {
        return;
    }
    // Clamping stops diagonals from being faster: (1, 0, 1) becomes about (0.71, 0, 0.71), and
    // msg_speed is then 0.71. Without control the direction is zeroed, so the fighter doesn't keep
    // walking on its last request.
    movementDirection = canControl ? ClampLength(is2DControl ? Flat(moveNorm) : moveNorm, 1) : Vec3{};
    msg_speed = std::max(std::abs(movementDirection.x), std::abs(movementDirection.z));
}

void PlayerControl::DoMoveInput(float h, float v) {
    if (IsDie()) {
        return;
    }
    movementDirection = canControl ? ClampLength(screenMovementRight * h + screenMovementForward * v, 1) : Vec3{};
    // Taken from the raw axes, so a full diagonal gives 1 here, where DoMoveDirection gives about
    // 0.71.
    msg_speed = std::max(std::abs(h), std::abs(v));
}

void PlayerControl::DoSetFacingDirection(Vec3 faceDir) {
    if (is2DControl) {
        // A direction with no x keeps the present side, so a purely vertical request can't turn
        // the fighter into the screen.
        Object().SetForward(Normalized({faceDir.x != 0 ? faceDir.x : Forward().x, faceDir.y, 0}));
    }
}

void PlayerControl::LookAtPlayer(const SceneObject* targetPlayer, float limitAngle) {
    // Cleared first, so a missing target, side view or too wide an angle leaves no old target
    // behind.
    lastLookatTarget = nullptr;
    if (targetPlayer == nullptr) {
        LogError("no one to look");
        return;
    }
    const Vec3 offset = targetPlayer->Position() - Position();
    if (is2DControl) {
        DoSetFacingDirection(axis::right * Sign(offset.x));
        return;
    }
    const float angle = LookAtMyEnemy::AngleAroundAxis(Forward(), Normalized(offset), axis::up);
    if (std::abs(angle) <= limitAngle) {
        lastLookatTarget = targetPlayer->Get<HitAbleObject>();
        Object().SetRotation(Object().Rotation() * Yaw(angle));
        body->SetAngularVelocity({});
    }
}

void PlayerControl::DoJump() {
    if (canControl) {
        OnJump();
    }
}

void PlayerControl::DoRun() {
    if (canControl) {
        SetRun(true);
    }
}

void PlayerControl::SetRun(bool isRunning) {
    // The events are raised only when the flag changes, so repeated requests to run or stop are
    // harmless to listeners.
    if (std::exchange(runFlag, isRunning) != isRunning) {
        (isRunning ? eventStartRun : eventStopRun).Raise();
    }
}

void PlayerControl::DoRoll() {
    if (canControl && isRollReady) {
        // Blocks further rolls until the flag is set again, which this method never does itself.
        isRollReady = false;
        isRoll = true;
        lastRollTime = time().Time();
    }
}

void PlayerControl::AddForce(Vec3 force, ForceMode mode) const { body->AddForce(force, mode); }

void PlayerControl::DoAttackL() { OnAttack(AttackInput::Light); }

void PlayerControl::DoAttackH() { OnAttack(AttackInput::Heavy); }

void PlayerControl::DoUppercut() {
    // Unlike light and heavy blows, an uppercut or counter is refused while a skill is being cast.
    if (!IsUsingSkill()) {
        OnAttack(AttackInput::Uppercut);
    }
}

void PlayerControl::DoCounter() {
    if (!IsUsingSkill()) {
        OnAttack(AttackInput::Counter);
    }
}

void PlayerControl::OnAttack(AttackInput type) {
    if (!CanAct()) {
        return;
    }
    ++attackSeq;
    // Set before the target is known; the branches below may replace it with a blow suited to a
    // downed enemy, though not from a guard.
    inputAttackType = type;
    // A held fighter is the target whatever the view or distance, so no search or turn is made.
    if (isGrabPlayer && pickupController->pickPlayer) {
        lastLookatTarget = pickupController->pickPlayer->hitObject;
    } else if (is2DControl) {
        if (!isGuard && IsOverDownedEnemy()) {
            inputAttackType = AttackInput::OnDownedEnemy;
        }
        lastLookatTarget = nullptr;
    } else if (const HitAbleObject* target = SnapToTarget(attackSnapRange, attackSnapAngle)) {
        const auto* enemy = target->Get<PlayerControl>();
        if (!isGuard && enemy != nullptr && enemy->isDown && Distance(Position(), enemy->Position()) <= uppercutReach) {
            inputAttackType = AttackInput::Uppercut;
        }
    }
}

bool PlayerControl::IsOverDownedEnemy() const {
    // Dead fighters and team mates in the attack box don't turn the blow into one against a downed
    // enemy.
    return std::ranges::any_of(attackCheckHit->Holding<PlayerControl>(), [this](const PlayerControl* other) {
        return other->isDown && !other->IsDie() && !IsSameTeam(*other);
    });
}

HitAbleObject* PlayerControl::SnapToTarget(float range, float angle) {
    lastLookatTarget = nullptr;
    HitAbleObject* target =
        LookAtMyEnemy::GetClosestHitAbleObjectFromDirection(*hitObject, DesireFacingDirection(), range, angle);
    if (target != nullptr) {
        LookAtPlayer(&target->Object(), snapTurnLimit);
    }
    // The target is returned even if LookAtPlayer refused to turn, in which case lastLookatTarget
    // stays null.
    return target;
}

void PlayerControl::AimShot() {
    if (is2DControl) {
        lastLookatTarget = nullptr;
    } else {
        SnapToTarget(shootSnapRange, shootSnapAngle);
    }
}

void PlayerControl::DoGuard() {
    const StateInfo state = animator->CurrentState();
    // Accepting the guard state as well lets repeated requests renew the time while the guard is
    // already up.
    if (!IsDie() && (state.IsName(animStates::idle) || state.IsTag(animTags::guard))) {
        curGuardDuration = guardDownDuration;
        isGuardDown = true;
    }
}

void PlayerControl::DoCharge() {
    if (canControl) {
        OnAttackCharge();
    }
}

void PlayerControl::DoReleaseCharge() {
    if (canControl) {
        OnAttackRelease();
    }
}

bool PlayerControl::DoSpecial(int slotIndex) { return CanAct() && OnSpecial(slotIndex); }

bool PlayerControl::OnSpecial(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= std::ssize(slotSkill)) {
        LogError("slotIndex {} out of range", slotIndex);
        return false;
    }
    SkillCaster& skill = *slotSkill[static_cast<std::size_t>(slotIndex)];
    // Checked before anything changes, so a refused skill neither turns the fighter nor stops the
    // running one. Mana equal to the cost is enough.
    if (manaController->curMp < skill.mpUse) {
        LogInfo("Not enough mp for {}", skill.Name());
        return false;
    }
    AimShot();
    // Must come before CastSkill, or the loop could stop the skill that has just been cast. It
    // also lets a skill interrupt itself and start anew.
    for (SkillCaster* running : slotSkill) {
        if (running->IsCasting()) {
            running->StopSkill();
        }
    }
    manaController->Consume(skill.mpUse);
    skill.CastSkill();
    animator->SetInt(animParams::specialId, skill.skillId);
    isSpecial = true;
    return true;
}

void PlayerControl::DoTryPickup() {
    if (CanPickUp()) {
        eventTryPickup.Raise();
    }
}

// A request already pending stays pending even if picking up has since become impossible.
void PlayerControl::DoPickupLight() { isPickupLight = isPickupLight || CanPickUp(); }

void PlayerControl::DoPickupPlayer() { isPickupPlayer = isPickupPlayer || CanPickUp(); }

void PlayerControl::DoPickupHeavy() { isPickupHeavy = isPickupHeavy || CanPickUp(); }

void PlayerControl::DoUnBeingPicked() {
    if (is2DControl) {
        DoSetFacingDirection(Forward());
    } else {
        // Being carried may have left the fighter tilted; in free mode it gets its upright default
        // rotation back and so loses its facing.
        Object().SetRotation({});
    }
    hitCount = 0;
    isBeingPicked = false;
}

void PlayerControl::DoGodMode() {
    isGod = true;
    // A repeated call restarts the second instead of adding to it.
    curGodTime = godModeDuration;
}

void PlayerControl::DoMicro() {
    isMicro = true;
    curMicroDuration = MicroDuration;
    // Measured from originalScale, so shrinking twice still gives half the size, not a quarter.
    ScaleTo(originalScale * microScale);
}

void PlayerControl::DoUnMicro() {
    isMicro = false;
    curMicroDuration = MicroDuration;
    ScaleTo(originalScale);
}

void PlayerControl::ScaleTo(Vec3 scale) {
    // Finishes the earlier tween first, so that two of them never work on the same scale.
    twScale.Complete();
    twScale = TweenScale(Object(), scale, scaleDuration, {.ease = Ease::OutElastic});
}

void PlayerControl::DoFrostCatch(float frostTimeVal) {
    isFrostCatch = true;
    // Otherwise the timer of an earlier freeze would end this one too soon. A time of zero or less
    // starts none.
    ctFrost.Stop();
    if (frostTimeVal > 0) {
        ctFrost = Start(Thaw(frostTimeVal));
    }
}

Routine PlayerControl::Thaw(float delay) {
    co_await time().WaitFor(delay);
    DoUnFrostCatch();
}

void PlayerControl::DoUnFrostCatch() {
    // The count starts afresh after a release; when a hit does the thawing, CountHit then raises
    // it to 1.
    hitCount = 0;
    isFrostCatch = false;
}

void PlayerControl::DoUnCatchRing() {
    hitCount = 0;
    isRingPrison = false;
}

void PlayerControl::DoFreezePlayer() {
    if (const RestZone* zone = RestZone::Current()) {
        Object().SetPosition(zone->Position());
    }
    // Control is lost even when there is no rest zone to move to.
    canControl = false;
}

void PlayerControl::DoFly() {
    LogInfo("fly");
    animator->SetTrigger(animParams::isVictory);
}

void PlayerControl::OnMessage(const Message& message) {
    // Routed to the inner handler, not to DoJump, so a clip's jump isn't subject to canControl.
    // The two charge handlers are bound the same way.
    message.Route("OnJump", *this, &PlayerControl::OnJump);
    message.Route("OnAttackCharge", *this, &PlayerControl::OnAttackCharge);
    message.Route("OnAttackRelease", *this, &PlayerControl::OnAttackRelease);
    message.Route("OnThrowPickup", *this, &PlayerControl::DoThrowPickup);
    message.Route("OnBeingPicked", *this, &PlayerControl::DoBeingPicked);
    message.Route("OnUnBeingPicked", *this, &PlayerControl::DoUnBeingPicked);
    message.Route("OnCatchRing", *this, &PlayerControl::DoCatchRing);
    message.Route("OnUnCatchRing", *this, &PlayerControl::DoUnCatchRing);
    message.Route("OnCrossCatch", *this, &PlayerControl::DoCrossCatch);
    message.Route("OnUnCrossCatch", *this, &PlayerControl::DoUnCrossCatch);
    message.Route("OnUnFrostCatch", *this, &PlayerControl::DoUnFrostCatch);
}

} // namespace scrimo
