/*
 * Drives a wall forward along a speed curve, and arms its contact damage on behalf of a caster
 * whose team it joins. SetCaster must run for the hit box to get its settings. A guard-breaking
 * hit is raised to the wall's full starting health.
 */
#include "skills/hazards/barrier.h"

#include "engine/scene/pool.h"
#include "engine/time/clocks.h"
#include "skills/hit_box_setup.h"
#include "skills/skill.h"

namespace scrimo {

void Barrier::SetCaster(PlayerControl& casterVal) {
    auto& hitObject = Require<HitAbleObject>();
    hitObject.m_team = casterVal.hitObject->m_team;
    // The strength is per second, so each hit carries its share: 1 per second at an interval of
    // 0.25 makes 0.25 per hit.
    Arm(*collisionDoDamage, {.caster = casterVal,
                             .payer = hitObject,
                             .damage = damage * collisionDoDamage->hitInterval,
                             .push = damageForceMag,
                             .source = DamageFrom::COUNTER,
                             .hitDirection = HitDirection::BlownAway,
                             .breaksGuard = true});
}

void Barrier::OnFrame() {
    const float deltaTime = Require<LocalClock>().DeltaTime();
    // An empty curve, or one whose last key is at 0, leaves the wall standing and avoids a
    // division by zero.
    if (const auto& keys = velocityOverSecond.Keys(); !keys.empty() && keys.back().time != 0) {
        Object().Move(Forward() * velocityOverSecond.Evaluate(Clamp01(t / keys.back().time)) * deltaTime);
    }
    t += deltaTime;
}

void Barrier::PreTakeDamage(HitAbleObject& selfHitObject) const {
    if (selfHitObject.m_guardBreakAttack && selfHitObject.m_lastDamageFrom != DamageFrom::SELF) {
        SpawnBattleObject(fxBreak, Position(), LookRotation(Forward()));
        selfHitObject.m_lastDamage = selfHitObject.m_StartingHealth;
    }
}

void Barrier::Despawn() const { DespawnOrDeactivate(Object()); }

} // namespace scrimo
