// The pass in which the animation drives a fighter: what each kind of state does, and the hit windows of its blows.

#include "engine/physics/physics.h"
#include "engine/time/clocks.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/names.h"
#include "fighters/pickups/pickup_controller.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

/// A blow from within this angle of the target's facing comes from in front.
constexpr float frontAngle = 50;
/// How much faster than a jump an uppercut sends its victim up.
constexpr float launchFactor = 1.2f;
// A rate per second: at 60 passes a second, each pass closes 4/60, about 7%, of the height gap
// between victim and attacker.
constexpr float airComboPull = 4;

// Matches the curve's value exactly, so a value between two codes, or one not listed here, gives
// no source and StrikeInWindow deals no damage.
std::optional<DamageFrom> SourceOf(float blowCode) {
    constexpr std::pair<BlowCode, DamageFrom> sources[] = {{BlowCode::Light, DamageFrom::LIGHT},
                                                           {BlowCode::Hard, DamageFrom::HARD},
                                                           {BlowCode::Pop, DamageFrom::POP},
                                                           {BlowCode::Counter, DamageFrom::COUNTER}};
    for (const auto& [code, source] : sources) {
        if (blowCode == static_cast<float>(code)) {
            return source;
        }
    }
    return std::nullopt;
}

} // namespace

struct PlayerControl::Pass {
    StateInfo current;
    StateInfo next;
    bool isEntered = false; ///< This is the first pass in the current state.

    bool IsIn(NameHash tag) const { return current.IsTag(tag); }
    // False when no transition is under way, and also when the next state carries the same tag, so
    // going from one hit state to another does not count as leaving.
    bool IsLeaving(NameHash tag) const { return next.name && !next.IsTag(tag); }
};

// Reads the animator once, then refreshes the state flags before any Follow method runs. The flags
// matter beyond this fighter: FollowAirCombo on a victim reads isAttack and isOnGround of its
// attacker.
void PlayerControl::OnAnimatorMoveRoot() {
    Pass pass{.current = animator->CurrentState(), .next = animator->NextState()};
    // The second test catches a state that transitions into itself: its name stays the same, but
    // the previous pass had already announced it as next. Both tests need the previous pass's
    // names, so those are overwritten only afterwards.
    pass.isEntered = pass.current.name != oldState || pass.current.name == oldNextState;
    oldState = pass.current.name;
    oldNextState = pass.next.name;
    stateTime = pass.isEntered ? 0 : stateTime + time().DeltaTime();
    animator->SetFloat(animParams::normalizedTime, pass.current.normalizedTime);

    isHit = pass.IsIn(animTags::hit);
    isHurt = isHit || pass.IsIn(animTags::hurt2);
    isAttack = isAttacking = pass.IsIn(animTags::attack);
    isGuard = pass.IsIn(animTags::guard);

    if (isAttack) {
        FollowAttack(pass);
    } else if (pass.isEntered) {
        attackSeq = 0;
    }
    const float inputFactor = animator->GetFloat(animCurves::movebyInput);
    FollowRoll(pass.current.IsName(animStates::roll), inputFactor > 0);
    Move(inputFactor);
    // isHurt includes isHit, so the hit test has to come first; the air combo branch is left for
    // states tagged hurt2 alone.
    if (isHit) {
        FollowHit(pass);
    } else if (isHurt) {
        FollowAirCombo();
    } else if (isGuard) {
        FollowGuard(pass);
    }
    FollowCarrying(pass);
    if (pass.isEntered && pass.IsIn(animTags::shoot)) {
        isSpecial = false;
        Halt();
        AimShot();
    }
    isJumping = pass.current.IsName(animStates::jump);
    if (pass.isEntered && pass.current.IsName(animStates::die)) {
        body->SetVelocity({});
    }
    MoveByAnimation(animator->GetFloat(animCurves::movebyAnimation));
}

// Entering an attack state takes one off attackSeq, down to zero at the least, while
// OnAnimatorMoveRoot clears it on entering any state that is no attack.
void PlayerControl::FollowAttack(const Pass& pass) {
    DoStopRun();
    if (pass.isEntered) {
        DoSetFacingDirection(DesireFacingDirection());
        attackSeq = std::max(attackSeq - 1, 0);
        isAttackCharge = isAttackCharge && pass.IsIn(animTags::charge);
    }
    const float window = animator->GetFloat(animCurves::attackDoDamage);
    // A new hit window starts whenever the curve rises, not only after it has returned to zero.
    // With values 0, 1, 1, 2, 2 a target can be struck at the first 1 and again at the first 2;
    // the repeated values keep the list, and so does a fall from 2 to 1.
    if (pass.isEntered || window <= 0 || window > lastAttackDoDamage) {
        isAttackFxSpawn = false;
        listAlreadyHitByAttack.clear();
    }
    lastAttackDoDamage = window;
    if (window >= 1) {
        RunHitWindow();
    }
}

void PlayerControl::RunHitWindow() {
    // Raised once per window, on its first pass, whether or not anything is within reach.
    if (!std::exchange(isAttackFxSpawn, true)) {
        eventAttack.Raise();
    }
    // During a grab only the held fighter can be struck, and the reach check is not consulted;
    // with nobody held, the window strikes nothing.
    if (isGrabPlayer) {
        if (const PlayerControl* held = pickupController->pickPlayer) {
            StrikeInWindow(*held->hitObject);
        }
    } else if (isMeleeAttacker) {
        for (HitAbleObject* target : attackCheckHit->Holding<HitAbleObject>()) {
            StrikeInWindow(*target);
        }
    }
}

void PlayerControl::StrikeInWindow(HitAbleObject& target) {
    if (&target == hitObject || std::ranges::count(listAlreadyHitByAttack, &target, &Handle<HitAbleObject>::Get) > 0) {
        return;
    }
    // Listed before the checks below, so a target that they turn away is not tried again until the
    // list is next cleared.
    listAlreadyHitByAttack.emplace_back(target);

    const std::optional<DamageFrom> source = SourceOf(animator->GetFloat(animCurves::attackDamage));
    // Projectiles can be struck only by a counter.
    if (!source || (source != DamageFrom::COUNTER && target.Object().tag == tags::projectile)) {
        return;
    }
    // Under 2D control every target is pushed the way the attacker faces; otherwise each is pushed
    // along its own line from the attacker, so one swing can scatter several targets.
    const Vec3 ahead = is2DControl ? Forward() : Normalized(Flat(target.Position() - Position()));
    Blow blow{.damageForce = ahead * animator->GetFloat(animCurves::attackForceZ) +
                             axis::up * animator->GetFloat(animCurves::attackForceY),
              .hitDirVal = FloorToInt(animator->GetFloat(animCurves::attackDirection)),
              .damageFrom = *source};
    // Replaces the upward force taken from the curve instead of adding to it: a jump force of 10
    // sends the victim up with 12.
    if (source == DamageFrom::POP) {
        blow.damageForce.y = JumpForceY() * launchFactor;
    }
    if (animator->GetFloat(animCurves::attackDoDown) >= 1) {
        blow.downTypeVal = source == DamageFrom::LIGHT ? GetDownTypeOfTarget(target.Object()) : DownType::Heavy;
    }
    DoDamage(target, blow);
}

// Measures the angle between the target's facing and its direction to this fighter. An attacker at
// 30 degrees is in front, while one at 90 degrees, directly to the side, already counts as behind.
int PlayerControl::GetDownTypeOfTarget(const SceneObject& target) const {
    const bool isFromFront = Angle(target.Forward(), Direction(target.Position(), Position())) < frontAngle;
    return isFromFront ? DownType::FromFront : DownType::FromBehind;
}

void PlayerControl::FollowHit(const Pass& pass) {
    DoStopRun();
    curGuardRecoverTime = 0;
    if (pass.isEntered) {
        downType = DownType::None;
        hitCount = std::max(hitCount - 1, 0);
        body->SetAngularVelocity({});
        // The blow's force becomes the velocity itself, so whatever speed the victim had before is
        // discarded rather than added.
        body->SetVelocity(damageForce);
    }
    if (pass.IsLeaving(animTags::hit)) {
        // A hit that has landed since the parameters were written is still owed its reaction.
        hitCount = std::max(hitCount - animator->GetInt(animParams::hitCount), 0);
    }
}

// Holds an airborne victim near its attacker's height so that further blows can connect. It
// applies only while both are off the ground, the attacker is active and attacking, and the last
// hit direction is no higher than LastMild.
void PlayerControl::FollowAirCombo() {
    const SceneObject* inCharge = hitObject->m_lastAttackerInCharge;
    const auto* attacker = inCharge != nullptr ? inCharge->Get<PlayerControl>() : nullptr;
    if (isOnGround || attacker == nullptr || attacker->isOnGround || !attacker->isAttack ||
        !attacker->Object().IsActive() || hitObject->m_lastHitDirection > HitDirection::LastMild) {
        return;
    }
    // Without this, the fall would build up speed and work against the pull.
    body->SetVelocity({});
    Vec3 position = Position();
    position.y = Lerp(position.y, attacker->Position().y, time().DeltaTime() * airComboPull);
    Object().SetPosition(position);
}

void PlayerControl::FollowGuard(const Pass& pass) {
    if (pass.isEntered) {
        Halt();
    }
    // Moving between two guard states keeps the duration; only leaving for a state without the tag
    // resets it.
    if (pass.IsLeaving(animTags::guard)) {
        curGuardDuration = 0;
    }
}

void PlayerControl::FollowCarrying(const Pass& pass) {
    if (pass.IsIn(animTags::pickup)) {
        if (pass.isEntered) {
            Halt();
            isSendEventPickup = false;
        }
        SignalOnce(isSendEventPickup, eventPickup);
    } else if (pass.IsIn(animTags::throwPickup)) {
        if (pass.isEntered) {
            Halt();
            isSendThrowPickup = false;
            if (is2DControl) {
                DoSetFacingDirection(DesireFacingDirection());
            } else {
                SnapToTarget(shootSnapRange, throwSnapAngle);
            }
        }
        SignalOnce(isSendThrowPickup, eventThrowPickup);
    }
}

// The caller clears the flag on entering the state. The event then waits until the curve reaches 1
// and is raised once, however many passes the curve stays there.
void PlayerControl::SignalOnce(bool& isSent, const Event<>& moment) const {
    if (!isSent && animator->GetFloat(animCurves::specialDoDamage) >= 1) {
        isSent = true;
        moment.Raise();
    }
}

// Stops sliding and spinning but keeps the vertical speed, so a velocity of (3, -5, 0) becomes (0,
// -5, 0) and a fighter in the air goes on falling.
void PlayerControl::Halt() const {
    body->SetVelocity(axis::up * body->Velocity().y);
    body->SetAngularVelocity({});
}

} // namespace scrimo
