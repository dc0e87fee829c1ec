// Both ends of a fighter's damage, and its death and return.

#include "engine/physics/physics.h"
#include "engine/scene/follower.h"
#include "engine/scene/pool.h"
#include "engine/time/clocks.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/names.h"
#include "fighters/player_control.h"
#include "fighters/skill_caster.h"

namespace scrimo {
namespace {

// Scales and delivers a fighter's outgoing blows, softens and reacts to incoming ones, and takes
// the fighter through death, despawn and respawn. An incoming hit passes PreTakeDamage, which may
// cut the damage and set isGuardSuccess, and then TakeDamage, which reads that flag to choose the
// push and the reaction. Zero health only reports the death; a violent hit on a dead fighter
// starts LeaveDead, which despawns it after a delay. isDeathReported and isLeavingDead keep those
// steps from repeating until DoReSpawn clears them.
constexpr float microDamageShare = 0.5f;
constexpr float guardedDamageShare = 0.2f;
constexpr float guardedPush = 3;
constexpr float despawnDelay = 0.5f;
constexpr Vec3 deathEffectOffset{0, 0.2f, 0};
constexpr Vec3 parkingPlace{999, 999, 999};

float DamageFactor(DamageFrom source) {
    switch (source) {
    case DamageFrom::LIGHT:
        return 1;
    case DamageFrom::HARD:
        return 2;
    case DamageFrom::COUNTER:
        return 2.2f;
    case DamageFrom::POP:
        return 1.5f;
    default:
        LogError("{} isn't defined damage output in PlayerDoDamage", NameOf(source));
        return 1;
    }
}

} // namespace

void PlayerControl::DoDamage(HitAbleObject& reciever, Blow blow) {
    // The fighter's own hit object is let through, so a blow may strike its owner.
    if (&reciever != hitObject && hitObject->IsSameTeam(reciever)) {
        return;
    }
    blow.attackStateId = attackStateId = animator->GetInt(animParams::stateId);
    // With attack 1, a COUNTER blow from a shrunken fighter deals 1 * 2.2 * 0.5 = 1.1. The skill
    // that owns the state comes afterwards, so its override has the last word.
    blow.damage = attack * DamageFactor(blow.damageFrom) * (isMicro ? microDamageShare : 1);
    for (SkillCaster* skill : slotSkill) {
        if (skill->OwnsState(attackStateId)) {
            skill->OverrideTakeDamage(blow);
        }
    }
    reciever.TakeDamage({.damage = blow.damage,
                         .attacker = Object(),
                         .attackerInCharge = Object(),
                         .damageForce = blow.damageForce,
                         .hitDirVal = blow.hitDirVal,
                         .downTypeVal = blow.downTypeVal,
                         .damageFrom = blow.damageFrom,
                         .attackStateId = attackStateId,
                         .guardBreakAttack = blow.guardBreakAttack});
}

void PlayerControl::PreTakeDamage(HitAbleObject& hit) {
    // Floor damage bypasses invulnerability, armour and guard alike.
    if (hit.m_lastDamageFrom == DamageFrom::DEAD_FLOOR || hit.m_lastDamageFrom == DamageFrom::RESET_FLOOR) {
        return;
    }
    if (isGod) {
        hit.m_lastDamage = 0;
    }
    if (IsArmor()) {
        if (hit.m_guardBreakAttack) {
            eventGuardBreak.Raise();
        } else {
            hit.m_lastDamage = 0;
            eventGuard.Raise();
        }
    }
    if (isGuard) {
        AbsorbWithGuard(hit);
    }
}

void PlayerControl::AbsorbWithGuard(HitAbleObject& hit) {
    if (!hit.m_guardBreakAttack) {
        // Without recovery, five light blows take a guard of 6 down to 1, and the sixth breaks it,
        // since success below needs more than zero left. Other sources cost 2, so the third one
        // breaks it.
        const float cost = hit.m_lastDamageFrom == DamageFrom::LIGHT ? 1 : 2;
        curGuard = std::max(0.0f, curGuard - cost);
    }
    isGuardSuccess = !hit.m_guardBreakAttack && curGuard > 0;
    if (isGuardSuccess) {
        hit.m_lastDamage *= guardedDamageShare;
    } else {
        eventGuardBreak.Raise();
    }
}

void PlayerControl::TakeDamage() {
    const HitAbleObject& hit = *hitObject;
    animator->SetInt(animParams::hitDirection, hit.m_lastHitDirection);
    downType = hit.m_lastDownType;
    damageForce = isGuardSuccess ? Flat(hit.m_lastDirFromAttacker * guardedPush) : hit.m_lastDamageForce;
    // downType must be set by now because FaceAttacker reads it. CountHit has to follow, since it
    // may lift the frost or cross that keeps the fighter from turning.
    if (SceneObject* attacker = hit.m_lastAttackerInCharge) {
        FaceAttacker(*attacker);
    }
    if (downType < 0) {
        hitCount = 0;
    } else {
        CountHit();
    }
    if (isGuardSuccess) {
        eventGuard.Raise();
    }
}

void PlayerControl::FaceAttacker(SceneObject& attacker) {
    // The attacker is credited only when neither invulnerability nor the guard stopped the hit.
    if (const auto* fighter = attacker.Get<PlayerControl>(); fighter != nullptr && !isGod && !isGuardSuccess) {
        fighter->eventAttackSuccess.Raise();
    }
    if (downType >= 0 && !isDown && !isFrostCatch && !isCrossCatch) {
        LookAtPlayer(&attacker, 180);
    }
}

void PlayerControl::CountHit() {
    const bool isViolent = hitObject->m_lastHitDirection > HitDirection::LastMild;
    if (isViolent && IsDie()) {
        LeaveDead();
    }
    if (isFrostCatch) {
        DoUnFrostCatch();
    }
    // A mild hit leaves the cross hold in place and the count at 0; a violent one ends the hold
    // and is counted.
    isCrossCatch = isCrossCatch && !isViolent;
    hitCount = isCrossCatch ? 0 : hitCount + 1;
}

void PlayerControl::LeaveDead() {
    // Not told by the layer, which a roll borrows.
    if (std::exchange(isLeavingDead, true)) {
        return;
    }
    Object().SetLayer(layers::playerDead);
    eventDeadNoneInteract.Raise();
    if (fxDeadExplode) {
        SceneObject& effect =
            PoolNamed(pools::battleObjects).Spawn(fxDeadExplode, playerHip->Position(), Object().Rotation());
        auto& follower = effect.GetOrAdd<Follower>();
        follower.target = playerHip;
        follower.offset = deathEffectOffset;
    }
    Start(DelayDespawn(despawnDelay));
}

Routine PlayerControl::DelayDespawn(float delay) {
    co_await time().WaitFor(delay);
    Despawn();
}

void PlayerControl::Despawn() {
    // The thaw would never come: routines end when their object is switched off.
    if (ctFrost.IsRunning()) {
        DoUnFrostCatch();
    }
    // Read before the move to parkingPlace, which would otherwise be recorded instead.
    lastPlaceOnStage = playerHip->Position();
    Object().SetActive(false);
    Object().SetPosition(parkingPlace);
    isReadyToSpawn = true;
    eventDespawn.Raise();
    Report(messagePlayerDespawn);
}

void PlayerControl::DoDie() {
    hitObject->SetHealth(0);
    OnDie();
}

void PlayerControl::OnDie() {
    // DoDie and the zero-health event both lead here, and the flag lets only the first one report.
    if (std::exchange(isDeathReported, true)) {
        return;
    }
    DoStopRun();
    Report(messagePlayerDie);
}

void PlayerControl::DoFallReset() {
    // canControl is not among the values that DoReSpawn resets, so control has to be given back
    // separately.
    canControl = false;
    DoStopRun();
    Report(messagePlayerFallToReset);
}

void PlayerControl::Report(const std::string& message) {
    if (messagePlayerDieReceiver && !message.empty()) {
        messagePlayerDieReceiver->Send(message, *this);
    }
}

void PlayerControl::DoReSpawn() {
    Object().SetActive(true);
    // Has to come before the reset, which clears isRolling and would strand the child objects on
    // the roll's layer. EndRoll may return a dead fighter's root to playerDead, which the SetLayer
    // below then undoes.
    if (isRolling) {
        EndRoll();
    }
    Object().SetLayer(layers::player);
    DoStopRun();
    // Assigns the base part only, so settings, canControl and the frost, cross and ring flags
    // survive.
    static_cast<FighterActionState&>(*this) = {};
    body->SetVelocity({});
    body->SetAngularVelocity({});
    // isMicro has just been cleared, so the scale itself has to tell whether the fighter was
    // shrunk.
    if (Object().LocalScale() != originalScale) {
        DoUnMicro();
    }
    eventRespawn.Raise();
}

void PlayerControl::DoReSpawnAtpos(Vec3 spawnPos) {
    DoReSpawn();
    Object().SetPosition(spawnPos);
}

} // namespace scrimo
