#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/time/clocks.h"

namespace scrimo {

class HitAbleObject;
class PlayerControl;
class VirtualCamera;

/// Makes hits felt through time; one per battle scene. An ordinary hit stops both sides for a moment, a human's
/// finishing blow slows the whole battle, and every third skill of the first player gets a camera shot of its own.
/// The curves map progress from 0 to 1 to a time scale, and all durations are in engine time.
class WitchTime final : public Component {
public:
    std::string clockName{battleClockName};

    Handle<VirtualCamera> specialVCam; ///< Its object is active only during the shot.
    float resumeFromSpecialCameraAfter = 0.7f;
    Curve specialTimeCurve = Curve::Constant(1);

    float globalDeadSlowDuration = 0.3f;
    Curve globalDeadSlowTimeCurve = Curve::Constant(1);

    Handle<SceneObject> gameCamera; ///< Shaken when a human's fighter is hit.
    float littleShakeCameraDuration = 0.3f;
    float littleShakeCameraStrengh = 1; ///< In degrees.
    int littleShakeCameraVibrato = 30;

    Curve littleHitTimeCurve = Curve::Constant(1);
    float littleHitSlowDuration = 0.3f;

    /// For the camera group's event, once the fighters exist. The point follows the first player; it may be null.
    void InitEvent(SceneObject* playerCurveFollow);
    void LittleShake() const;

    void OnStart() override;
    void OnFrame() override;

private:
    void HandleHit(const HitAbleObject& victim);
    void WatchSkills();
    void StartSpecialShot();
    Routine GlobalSlowTime(float duration) const;
    Routine SpecialSlowTime(float duration) const;
    /// Leaves the clock as it is, for the slow motion that follows.
    void ClearAllSlowTime() const;
    Routine DisableSpecialVCam();
    static Routine DelayDoHitStop(Handle<SceneObject> target);

    Handle<GlobalClock> battleClock;
    RoutineHandle ctSpecialSlow;
    RoutineHandle ctGlobalDeadSlow;
    RoutineHandle ctDisableSpecialVCam;
    float lastHitTimeStamp = 0;
    Handle<PlayerControl> playerControl1;
    int playerUseSkillCount = 0;
    bool player1UsingNewSkill = false;
    bool isAimedAtPlayer = false;
};

/// Gives the local clock of its object a hit-stop when `WitchTime` sends "DoHitStopLight".
class LocalClockController final : public Component {
public:
    void DoHitStopLight();

    void OnMessage(const Message& message) override;
    void OnSpawned() override { ResumeTime(); }
    /// A fighter that despawns in the middle of a hit-stop must not come back slowed.
    void OnDisable() override { ResumeTime(); }

private:
    void ResumeTime() const;

    Handle<WitchTime> witchTime;
    RoutineHandle ctSlowTime;
};

/// Retired: it only reports that a scene still carries it.
class AutoAddWitchTimeEvent final : public Component {
public:
    Event<> eventTakeDamage;

    void TakeDamage() const { eventTakeDamage.Raise(); }
    void OnStart() override;
};

/// Retired as well.
class LittleSlowLocalClockOnStart final : public Component {
public:
    void OnStart() override;
};

} // namespace scrimo
