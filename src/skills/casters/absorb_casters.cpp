/*
 * Runs two skills that turn damage into health. The first opens a timed window on its cue: OnFrame
 * counts it down, and PretakeDamage changes each hit before it lands. The second lists the enemies
 * once, on its cue, then strikes them at intervals and heals the fighter, until the skill's end
 * clears streams and targets.
 */
#include "skills/casters/absorb_casters.h"

#include "engine/scene/pool.h"
#include "engine/time/clocks.h"
#include "skills/hazards/drain_stream.h"

namespace scrimo {

Routine QuillorAbsorbDamageCaster::CastingSkill() {
    curAbsorbDamage = 0;
    curDuration = absorbDuration;
    return Follow([this] {
        if (TakesCueIn(finalStateId, isAbsorbDamage)) {
            SetShown(fxAbsorb, true);
        }
        return HasPassed(finalStateId, 0.9f);
    });
}

void QuillorAbsorbDamageCaster::OnFrame() {
    if (isAbsorbDamage) {
        // Counts down only while the window is open, so the time between the cast's start and its
        // cue costs nothing.
        curDuration -= Fighter().time().DeltaTime();
        isAbsorbDamage = curDuration > 0;
        SetShown(fxAbsorb, isAbsorbDamage);
    }
}

void QuillorAbsorbDamageCaster::PretakeDamage(HitAbleObject& hitObject) {
    const DamageFrom source = hitObject.m_lastDamageFrom;
    const bool isFloor = source == DamageFrom::DEAD_FLOOR || source == DamageFrom::RESET_FLOOR;
    // The window may outlast the fighter, whom the healing would then bring back from the dead.
    if (!isAbsorbDamage || isFloor || hitObject.isDie()) {
        return;
    }
    fxAbsorbTrigger->Spawn();
    // The full damage must be counted and healed from before it is cut. A hit of 20 adds 20 to the
    // total, heals 10 and lands as 2.
    curAbsorbDamage += hitObject.m_lastDamage;
    hitObject.AddHealth(hitObject.m_lastDamage * healedShare);
    hitObject.m_lastDamage *= landingShare;
    // The hit that goes over the limit is still absorbed, and the window closes at the next
    // OnFrame. With a strength of 100, hits of 60 and 40 leave it open.
    if (curAbsorbDamage > skillDamage) {
        curDuration = 0;
    }
}

Routine PowerAbsorbCaster::CastingSkill() {
    SetShown(aura, false);
    return Follow([this, hasStarted = false, nextTick = std::int64_t{0}]() mutable {
        const std::int64_t now = Object().GetScene().Frame();
        if (TakesCueIn(finalStateId, hasStarted)) {
            StartDraining();
            nextTick = now + FramesIn(tickInterval);
        }
        if (hasStarted && StateId() == finalStateId && now >= nextTick) {
            // Counted from this frame and not from the tick that was due, so a late tick is not
            // made up for by a quick second one.
            nextTick = now + FramesIn(tickInterval);
            Drain();
        }
        return HasPassed(finalStateId, 6.8f);
    });
}

void PowerAbsorbCaster::StartDraining() {
    SetShown(aura, true);
    SceneObject& center = Fighter().hitObject->GetCenterObject();
    for (PlayerControl* enemy : ActiveEnemiesOf(Fighter())) {
        listDrainTarget.emplace_back(enemy);
        if (SceneObject* stream = SpawnBattleObject(absorbParticle, center.Position(), {}, &center)) {
            listFx.emplace_back(stream);
            if (auto* aimer = stream->GetInChildren<locateAttacker>()) {
                aimer->attacker = enemy->hitObject->GetCenterObject();
            }
        }
    }
}

void PowerAbsorbCaster::Drain() const {
    // A strength of 50 per second makes 15 per tick. With three targets the fighter is healed by
    // 45.
    const float amount = skillDamage * tickInterval;
    for (const PlayerControl* target : listDrainTarget) {
        if (target != nullptr) {
            Strike(*target->hitObject, {.damage = amount,
                                        .downTypeVal = DownType::NoReaction,
                                        .damageFrom = DamageFrom::ABSORB,
                                        .inIsEffectTimeScale = false});
            Fighter().hitObject->AddHealth(amount);
        }
    }
}

void PowerAbsorbCaster::OnSkillEnd() {
    SetShown(aura, false);
    listDrainTarget.clear();
    for (SceneObject* stream : std::exchange(listFx, {})) {
        if (stream != nullptr) {
            DespawnOrDeactivate(*stream);
        }
    }
}

} // namespace scrimo
