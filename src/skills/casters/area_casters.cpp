/*
 * Three skills that act on everyone within reach at one moment. Each cast waits for its animation
 * state: the ground break strikes a set delay after its cue, the explosion strikes when
 * ActivateEffect is called, and the healing reaches the team on its cue while an armed collision
 * deals the damage. The routines end on flags that those steps set, or on the state's progress.
 */
#include "skills/casters/area_casters.h"

#include "skills/hit_box_setup.h"

namespace scrimo {

Routine TorvakGroundBreakCaster::CastingSkill() {
    checkHit->Object().SetActive(true);
    isDoDamageCall = isDoDamageDone = false;
    CancelCalls();
    return Follow([this] {
        if (TakesCueIn(stampState, isDoDamageCall)) {
            SpawnHere(fxGroundBreak);
            After(hitDelay, [this] { DoDamage(); });
        }
        // The cast cannot end before the delayed DoDamage has run, even when the stamp state has
        // been reached.
        return StateId() == stampState && isDoDamageDone;
    });
}

void TorvakGroundBreakCaster::DoDamage() {
    constexpr float lift = 0.6f;
    for (HitAbleObject* victim : checkHit->Holding<HitAbleObject>()) {
        if (IsEnemy(*victim)) {
            // The lift is scaled along with the rest: a forceMag of 10 adds 6 upward.
            const Vec3 away = Flat(Direction(Position(), victim->Position())) + axis::up * lift;
            Strike(*victim, {.damage = skillDamage,
                             .damageForce = away * forceMag,
                             .hitDirVal = HitDirection::Launched,
                             .damageFrom = DamageFrom::EXPLODE,
                             .guardBreakAttack = true});
        }
    }
    // Set even when nobody was hit, or the routine would go on waiting.
    isDoDamageDone = true;
}

Routine MeskoExplodeCaster::CastingSkill() {
    isExploded = false;
    // Forgets the burns of the last cast, so a victim still alight from it counts as not burning
    // in this one.
    burns.Clear();
    return Follow([this] { return isExploded && HasPassed(finalStateId, 0.9f); });
}

void MeskoExplodeCaster::ActivateEffect() {
    const Vec3 origin = Fighter().Position();
    SpawnBattleObject(fxExplodeTemplate, origin);
    isExploded = true;
    // A copy, since a hit may bring new things into the battle.
    for (HitAbleObject* victim : std::vector(HitAbleObject::listAllHitAbleObject())) {
        // The copied list can hold entries that an earlier hit in this loop has killed or switched
        // off, so each is checked at its turn. A victim exactly at explodeRadius is still hit.
        if (victim == nullptr || !victim->Object().IsActive() || victim->isDie() || !IsEnemy(*victim) ||
            Distance(origin, victim->Position()) > explodeRadius) {
            continue;
        }
        const Vec3 away = Direction(origin, victim->Position()) * 0.5f + axis::up * 2.0f;
        Strike(*victim, {.damage = skillDamage,
                         .damageForce = away * damageForceMag,
                         .hitDirVal = HitDirection::Blasted,
                         .damageFrom = DamageFrom::EXPLODE,
                         .guardBreakAttack = true});
        burns.Ignite(*victim, templateFxBurn);
    }
}

Routine AulanaHealingCaster::CastingSkill() {
    Arm(*collisionDoDamage, {.caster = playerControl,
                             .payer = Fighter().hitObject,
                             .damage = skillDamage,
                             .push = forceMag,
                             .source = DamageFrom::EXPLODE,
                             .hitDirection = HitDirection::Launched,
                             .breaksGuard = true});
    // The flag lives in the lambda, so each cast starts with its healing still to be given.
    return Follow([this, hasHealed = false]() mutable {
        if (TakesCueIn(danceState, hasHealed)) {
            HealTeam();
            SetShown(fxHealing, true);
        }
        return HasPassed(danceState, 1.4f);
    });
}

void AulanaHealingCaster::HealTeam() const {
    for (const PlayerControl* mate : PlayerControl::ListActivePlayer()) {
        // Both sides are squared, which saves a root: a reach of 10 needs a healRangeSqr of 100.
        if (Fighter().IsSameTeam(*mate) && SquaredLength(mate->Position() - Fighter().Position()) <= healRangeSqr) {
            mate->hitObject->AddHealth(skillDamage * healFactor);
        }
    }
}

void AulanaHealingCaster::OnSkillEnd() {
    collisionDoDamage->SetEnabled(false);
    SetShown(fxHealing, false);
}

} // namespace scrimo
