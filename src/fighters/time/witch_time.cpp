/*
 * Polls for new hits and for the first player's skills once a frame and answers them by bending
 * clocks. Finishing blows and special shots run a curve on the shared battle clock, so either one
 * first stops the other's routine. Ordinary hits go by message to the objects concerned, where
 * LocalClockController runs the same kind of curve on the object's own clock. InitEvent has to
 * find the first player before skills are watched; hits are handled without it.
 */
#include "fighters/time/witch_time.h"

#include "engine/render/camera/virtual_camera.h"
#include "engine/time/tween.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

constexpr char hitStopMessage[] = "DoHitStopLight";
constexpr int skillsPerSpecialShot = 3;

/// Runs a clock along the curve, in engine time so that a slow motion does not lengthen itself.
template <class AnyClock> Routine SlowTime(AnyClock* clock, Curve curve, float duration) {
    for (float time = 0; time <= duration; time += frameTime) {
        // Negative curve values are raised to zero, so a clock can stand still but not run
        // backwards.
        clock->localTimeScale = std::max(curve.Evaluate(InverseLerp(0, duration, time)), 0.0f);
        co_await NextFrame();
    }
    // Reached only when the curve has played out. A routine that is stopped early leaves the scale
    // where it was, so whoever stops it must start another or reset the clock.
    clock->localTimeScale = 1;
}

bool IsHuman(const SceneObject* object) { return object != nullptr && object->tag == tags::player; }

} // namespace

void WitchTime::InitEvent(SceneObject* playerCurveFollow) {
    if (playerCurveFollow != nullptr && specialVCam) {
        specialVCam->follow = specialVCam->lookAt = playerCurveFollow;
        isAimedAtPlayer = true;
    }
    playerControl1 = PlayerControl::Named(slots::player1);
}

void WitchTime::OnStart() { battleClock = PerWorld<Clocks>().Named(clockName); }

void WitchTime::OnFrame() {
    const HitAbleObject* victim = HitAbleObject::lastestHitAbleObject();
    // The latest victim stays the same for many frames; the changed stamp is what marks a new hit
    // and keeps one hit from being handled twice.
    if (victim != nullptr && lastHitTimeStamp != HitAbleObject::lastHitTimeStamp()) {
        lastHitTimeStamp = HitAbleObject::lastHitTimeStamp();
        HandleHit(*victim);
    }
    if (playerControl1) {
        WatchSkills();
    }
}

void WitchTime::HandleHit(const HitAbleObject& victim) {
    const bool isHumanHit = IsHuman(&victim.Object());
    if (victim.isEffectLocalTimeScale) {
        // The battle slows only if the victim is dead, was at least knocked back, and a human is
        // on either side; any other hit gets the local hit-stop.
        const bool isFinishingBlow = victim.isDie() && victim.m_lastHitDirection >= HitDirection::KnockedBack;
        if (isFinishingBlow && (isHumanHit || IsHuman(victim.m_lastAttackerInCharge))) {
            ClearAllSlowTime();
            ctGlobalDeadSlow = Start(GlobalSlowTime(globalDeadSlowDuration));
        } else {
            Start(DelayDoHitStop(victim.m_lastAttackerInCharge));
            Start(DelayDoHitStop(victim.Object()));
        }
    }
    if (isHumanHit) {
        LittleShake();
    }
}

void WitchTime::WatchSkills() {
    const bool wasUsingSkill = std::exchange(player1UsingNewSkill, playerControl1->IsUsingSkill());
    // Counts only the frame in which a skill begins, since the increment is skipped unless the
    // first two tests hold. The shot comes at counts 3, 6, 9 and so on.
    if (player1UsingNewSkill && !wasUsingSkill && ++playerUseSkillCount % skillsPerSpecialShot == 0) {
        StartSpecialShot();
    }
}

void WitchTime::StartSpecialShot() {
    if (specialVCam) {
        if (isAimedAtPlayer) {
            specialVCam->trackedObjectOffset.x = playerControl1->FacingDirection().x;
        }
        specialVCam->Object().SetActive(true);
        // The timer of an earlier shot would otherwise switch the camera off in the middle of this
        // one.
        ctDisableSpecialVCam.Stop();
        ctDisableSpecialVCam = Start(DisableSpecialVCam());
    }
    // Both slow motions write to the same clock, and one left running would overwrite the new
    // curve and set the scale back to 1 when it ended.
    ClearAllSlowTime();
    ctSpecialSlow = Start(SpecialSlowTime(resumeFromSpecialCameraAfter));
}

Routine WitchTime::DisableSpecialVCam() {
    co_await Seconds(resumeFromSpecialCameraAfter);
    if (specialVCam) {
        specialVCam->Object().SetActive(false);
    }
}

Routine WitchTime::GlobalSlowTime(float duration) const {
    return SlowTime(battleClock.Get(), globalDeadSlowTimeCurve, duration);
}

Routine WitchTime::SpecialSlowTime(float duration) const {
    return SlowTime(battleClock.Get(), specialTimeCurve, duration);
}

void WitchTime::ClearAllSlowTime() const {
    ctSpecialSlow.Stop();
    ctGlobalDeadSlow.Stop();
}

Routine WitchTime::DelayDoHitStop(Handle<SceneObject> target) {
    co_await NextFrame();
    // The target may be null from the start, as when a hit has no attacker, or may have gone
    // during the frame of waiting.
    if (target) {
        target->Send(hitStopMessage);
    }
}

void WitchTime::LittleShake() const {
    if (gameCamera) {
        ShakeRotation(*gameCamera, {.duration = littleShakeCameraDuration,
                                    .strength = littleShakeCameraStrengh,
                                    .vibrato = littleShakeCameraVibrato});
    }
}

void LocalClockController::OnMessage(const Message& message) {
    message.Route(hitStopMessage, *this, &LocalClockController::DoHitStopLight);
}

void LocalClockController::DoHitStopLight() {
    if (!witchTime) {
        witchTime = FindFirst<WitchTime>();
    }
    if (witchTime) {
        ctSlowTime.Stop();
        ctSlowTime =
            Start(SlowTime(&Require<LocalClock>(), witchTime->littleHitTimeCurve, witchTime->littleHitSlowDuration));
    }
}

void LocalClockController::ResumeTime() const {
    // Stopped first, or the routine would write its curve over the reset on the next frame.
    ctSlowTime.Stop();
    Require<LocalClock>().localTimeScale = 1;
}

void AutoAddWitchTimeEvent::OnStart() {
    LogError("AutoAddWitchTimeEvent is obsolete found in {}", Name());
    eventTakeDamage.Clear();
}

void LittleSlowLocalClockOnStart::OnStart() { LogError("LittleSlowLocalClockOnStart is obsolete found in {}", Name()); }

} // namespace scrimo
