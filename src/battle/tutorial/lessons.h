#pragma once

#include "battle/tutorial/tutorial_control_base.h"
#include "core/records/team_model.h"
#include "fighters/damage/hit.h"

namespace scrimo {

class BoxCollider;
class CameraGroupInterface;
class HitAbleObject;
class PlayerControl;
class TutorialGameLogic;

/// Is done when every one of its boxes has been switched off, which the scene does when the player walks in.
class TutorialControlMove final : public TutorialControlBase {
public:
    std::vector<Handle<BoxCollider>> listMoveTrigger;

private:
    Routine TutorialRunning() override;
};

/// Counts three landings, whatever lifted the fighter.
class TutorialJump final : public TutorialControlBase {
public:
    static constexpr int landingsWanted = 3;

    Handle<PlayerControl> playerControl; ///< The first player's, unless set.
    int jumpCount = 0;
    Event<int> eventLanded; ///< With the count so far.

private:
    Routine TutorialRunning() override;
    void WatchLandings();

    bool isPlayerReady = false; ///< It has been seen standing, so its arrival is no landing.
    bool isJumping = false;
};

/// A lesson with somebody to practise on. The dummy comes back for as long as the lesson runs, is killed at its end
/// and cleared away at its close.
class DummyLesson : public TutorialControlBase {
public:
    Handle<TutorialGameLogic> gamelogic;
    PlayerInGame targetPractice;
    Template aicpu; ///< The dummy's behaviour tree; without one it just stands there.
    Handle<CameraGroupInterface> cameraGroupInterface;
    Vec3 targetSpawn;

    Handle<PlayerControl> targetPlayer;

protected:
    virtual void ClearGoals() = 0;
    /// Is run in every frame, and tells whether all goals have been met.
    virtual bool CheckGoals() = 0;
    virtual void OnDummyCreated() {}
    void OnTutorialEnd() override;

    PlayerControl& Pupil() const;
    /// These look at the battle's latest hit, if it was on the dummy.
    bool WasHitBy(DamageFrom source) const;
    bool WasHitFromState(int stateId) const;
    /// Raises the goal's event the first time that it is met.
    static void Track(bool& isComplete, bool isMet, const Event<>& eventComplete);

private:
    Routine TutorialRunning() final;
    void OnTutorialClose() final;
    void CreateDummyTarget();
    void OnPlayerDespawn(PlayerControl& despawnPlayer);
    const HitAbleObject* LatestHitOnDummy() const;

    RoutineHandle ctRespawn;
};

class TutorialAttack final : public DummyLesson {
public:
    Event<> eventLightAttackComplete;
    Event<> eventHardAttackComplete;
    Event<> eventEnemyDefeat;

private:
    void ClearGoals() override;
    bool CheckGoals() override;

    bool isLightAttackComplete = false;
    bool isHardAttackComplete = false;
    bool isEnemyDefeat = false;
};

class TutorialRunAttack final : public DummyLesson {
public:
    Event<> eventRunComplete;
    Event<> eventRunPunchComplete;
    Event<> eventRunKickComplete;

private:
    void ClearGoals() override;
    bool CheckGoals() override;

    bool isRunComplete = false;
    bool isRunpunchComplete = false;
    bool isRunkickComplete = false;
};

class TutorialGuard final : public DummyLesson {
public:
    static constexpr int guardsWanted = 3;

    Event<> eventGuardComplete;
    Event<> eventUppercutComplete;
    Event<> eventCounterComplete;

private:
    void ClearGoals() override;
    bool CheckGoals() override;
    void OnDummyCreated() override;
    void OnTutorialEnd() override;
    void OnPlayerGuard() { ++guardCount; }

    int guardCount = 0;
    bool isGuardComplete = false;
    bool isUppercutComplete = false;
    bool isCounterComplete = false;
};

class TutorialSpecial final : public DummyLesson {
public:
    Event<> eventSpecial1Complete;
    Event<> eventSpecial2Complete;

private:
    void ClearGoals() override;
    bool CheckGoals() override;
    void OnDummyCreated() override;
    void OnTutorialEnd() override;

    bool isSpecial1Complete = false;
    bool isSpecial2Complete = false;
};

} // namespace scrimo
