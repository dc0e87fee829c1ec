/*
 * Runs the single lessons of the tutorial as routines that check their goals once per frame. The
 * move and jump lessons only watch the player. The others share DummyLesson, which clears the
 * goals, creates the dummy and then polls CheckGoals until it returns true; the derived lessons
 * supply the goals and adjust the dummy or the pupil through OnDummyCreated and OnTutorialEnd.
 * Most goals are read from the battle's latest hit, and Track keeps each one met after that hit
 * has been replaced by another.
 */
#include "battle/tutorial/lessons.h"

#include "battle/camera/camera_group_interface.h"
#include "battle/hud/fighter_card.h"
#include "battle/tutorial/tutorial_game_logic.h"
#include "engine/physics/collider.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/mana_controller.h"
#include "fighters/names.h"
#include "fighters/player_control.h"
#include "fighters/skill_caster.h"

namespace scrimo {
namespace {

constexpr float dummyManaPerSecond = 100;

} // namespace

Routine TutorialControlMove::TutorialRunning() {
    // Without any boxes the lesson is done at once.
    while (std::ranges::any_of(listMoveTrigger, &BoxCollider::IsEnabled)) {
        co_await NextFrame();
    }
}

Routine TutorialJump::TutorialRunning() {
    jumpCount = 0;
    // Looks once before the first wait and then once after each frame, so the count is fresh
    // whenever it is tested.
    for (WatchLandings(); jumpCount < landingsWanted; WatchLandings()) {
        co_await NextFrame();
    }
}

void TutorialJump::WatchLandings() {
    // Tried again in each frame until the fighter exists.
    if (!playerControl) {
        playerControl = PlayerControl::Named(slots::player1);
    }
    const bool isOnGround = playerControl && playerControl->isOnGround;
    // Here isJumping still holds the previous frame's answer, so air followed by ground is one
    // landing. It must be updated only after this test.
    if (isJumping && isOnGround) {
        eventLanded.Raise(++jumpCount);
    }
    // Stays true once set. A fighter that first appears in the air is not yet ready, so isJumping
    // stays false and touching down adds nothing.
    isPlayerReady |= isOnGround;
    isJumping = isPlayerReady && !isOnGround;
}

Routine DummyLesson::TutorialRunning() {
    ClearGoals();
    co_await NextFrame();
    CreateDummyTarget();
    while (!CheckGoals()) {
        co_await NextFrame();
    }
}

void DummyLesson::CreateDummyTarget() {
    // A dummy left from an earlier run must not stand beside the new one.
    if (targetPlayer && !targetPlayer->IsDie()) {
        targetPlayer->DoDie();
    }
    targetPlayer = gamelogic->CreateChracter(targetPractice, targetSpawn);
    if (aicpu) {
        BaseGameLogic::AddAICpu(targetPlayer->Object(), aicpu);
    }
    // Turns the dummy towards the pupil: with the pupil at x = 5 and the dummy at x = 2, the sign
    // is +1 and it faces right.
    targetPlayer->DoSetFacingDirection(axis::right * Sign(Pupil().Position().x - targetSpawn.x));
    gamelogic->eventPlayerDespawn.Bind(*this, &DummyLesson::OnPlayerDespawn);
    OnDummyCreated();
    cameraGroupInterface->ReCreateTarget();
}

void DummyLesson::OnPlayerDespawn(PlayerControl& despawnPlayer) {
    // The state is already Success when OnTutorialEnd kills the dummy, so that death brings nobody
    // back. While the lesson runs, the same fighter returns, and OnDummyCreated is not called
    // again.
    if (&despawnPlayer == targetPlayer && state == TutorialControlState::Running) {
        ctRespawn = Start(gamelogic->DelayRespawnPlayer(targetPlayer, targetSpawn, BaseGameLogic::respawnDelay));
    }
}

void DummyLesson::OnTutorialEnd() {
    // Otherwise a dummy that is on its way back would turn up in the next lesson.
    ctRespawn.Stop();
    if (targetPlayer && !targetPlayer->IsDie()) {
        targetPlayer->DoDie();
    }
}

void DummyLesson::OnTutorialClose() {
    // Unbound first, so that the despawn below no longer reaches this lesson.
    gamelogic->eventPlayerDespawn.Unbind(*this);
    // The lesson may be closed before its dummy was ever created.
    if (!targetPlayer) {
        return;
    }
    if (const PlayerOnScreenHUD* card = gamelogic->CardOf(*targetPlayer)) {
        card->Object().SetActive(false);
    }
    if (!targetPlayer->IsDie()) {
        targetPlayer->Despawn();
    }
}

PlayerControl& DummyLesson::Pupil() const { return *gamelogic->tutorialPlayerControl; }

const HitAbleObject* DummyLesson::LatestHitOnDummy() const {
    // This is one record for the whole battle: as soon as somebody else is hit, the last hit on
    // the dummy can no longer be seen here.
    const HitAbleObject* victim = HitAbleObject::lastestHitAbleObject();
    return victim == targetPlayer->hitObject ? victim : nullptr;
}

bool DummyLesson::WasHitBy(DamageFrom source) const {
    const HitAbleObject* hit = LatestHitOnDummy();
    return hit != nullptr && hit->m_lastDamageFrom == source;
}

bool DummyLesson::WasHitFromState(int stateId) const {
    const HitAbleObject* hit = LatestHitOnDummy();
    return hit != nullptr && hit->m_lastAttackStateId == stateId;
}

void DummyLesson::Track(bool& isComplete, bool isMet, const Event<>& eventComplete) {
    // The flag is touched only when the goal is met. The first time, the exchange returns false
    // and the event is raised; from then on it returns true, and the goal stays met even if isMet
    // turns false again.
    if (isMet && !std::exchange(isComplete, true)) {
        eventComplete.Raise();
    }
}

void TutorialAttack::ClearGoals() { isLightAttackComplete = isHardAttackComplete = isEnemyDefeat = false; }

bool TutorialAttack::CheckGoals() {
    Track(isLightAttackComplete, WasHitBy(DamageFrom::LIGHT), eventLightAttackComplete);
    Track(isHardAttackComplete, WasHitBy(DamageFrom::HARD), eventHardAttackComplete);
    // Kept by Track, so the goal survives the dummy's return, and the attacks may still be shown
    // afterwards.
    Track(isEnemyDefeat, targetPlayer->IsDie(), eventEnemyDefeat);
    return isLightAttackComplete && isHardAttackComplete && isEnemyDefeat;
}

void TutorialRunAttack::ClearGoals() { isRunComplete = isRunpunchComplete = isRunkickComplete = false; }

bool TutorialRunAttack::CheckGoals() {
    Track(isRunComplete, Pupil().isRun(), eventRunComplete);
    Track(isRunpunchComplete, WasHitFromState(stateIds::runPunch), eventRunPunchComplete);
    Track(isRunkickComplete, WasHitFromState(stateIds::runKick), eventRunKickComplete);
    return isRunComplete && isRunpunchComplete && isRunkickComplete;
}

void TutorialGuard::ClearGoals() {
    guardCount = 0;
    isGuardComplete = isUppercutComplete = isCounterComplete = false;
}

void TutorialGuard::OnDummyCreated() { Pupil().eventGuard.Bind(*this, &TutorialGuard::OnPlayerGuard); }

bool TutorialGuard::CheckGoals() {
    // Guards beyond the third keep counting while the other goals are open, hence the comparison
    // with at least.
    Track(isGuardComplete, guardCount >= guardsWanted, eventGuardComplete);
    Track(isUppercutComplete, WasHitBy(DamageFrom::POP), eventUppercutComplete);
    Track(isCounterComplete, WasHitBy(DamageFrom::COUNTER), eventCounterComplete);
    return isGuardComplete && isUppercutComplete && isCounterComplete;
}

void TutorialGuard::OnTutorialEnd() {
    DummyLesson::OnTutorialEnd();
    Pupil().eventGuard.Unbind(*this);
}

void TutorialSpecial::ClearGoals() { isSpecial1Complete = isSpecial2Complete = false; }

// Refills the dummy's mana, not the pupil's, while the lesson runs.
void TutorialSpecial::OnDummyCreated() { targetPlayer->manaController->regenPerSec = dummyManaPerSecond; }

bool TutorialSpecial::CheckGoals() {
    const auto hasSucceeded = [this](std::size_t slot) {
        // A fighter with fewer skills than the slot asks for has simply not succeeded, and the
        // list is not read past its end.
        return slot < Pupil().slotSkill.size() && Pupil().slotSkill[slot]->result == SkillCaster::Result::Success;
    };
    Track(isSpecial1Complete, hasSucceeded(0), eventSpecial1Complete);
    Track(isSpecial2Complete, hasSucceeded(1), eventSpecial2Complete);
    return isSpecial1Complete && isSpecial2Complete;
}

void TutorialSpecial::OnTutorialEnd() {
    DummyLesson::OnTutorialEnd();
    // A lesson that is stopped in its first frame has no dummy yet.
    if (targetPlayer) {
        // Both go to zero: the refill so that no more mana comes, and the store so that none is
        // left.
        targetPlayer->manaController->regenPerSec = targetPlayer->manaController->curMp = 0;
    }
}

} // namespace scrimo
