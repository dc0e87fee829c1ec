#pragma once

#include "fighters/damage/hit_boxes.h"
#include "fighters/player_control.h"

namespace scrimo {

/// What a skill, projectile or hazard decides about its hit box. The interval and the cost per hit are the template's.
struct HitBoxSetup {
    Handle<PlayerControl> caster;
    Handle<HitAbleObject> payer{}; ///< Of the hit box's cost per hit.
    float damage = 0;              ///< Per hit.
    float push = 0;
    DamageFrom source = DamageFrom::PROJECTILE;
    int hitDirection = HitDirection::Plain;
    bool breaksGuard = false;
};

/// Sets the hit box up and switches it on.
inline void Arm(CollisionDoDamage& hitBox, const HitBoxSetup& setup) {
    hitBox.caster = setup.caster;
    hitBox.hitObject = setup.payer;
    hitBox.damage = setup.damage;
    hitBox.damageForceMag = setup.push;
    hitBox.damageFrom = setup.source;
    hitBox.hurtDireciton = setup.hitDirection;
    hitBox.isGuardBreakAttack = setup.breaksGuard;
    hitBox.SetEnabled(true);
}

} // namespace scrimo
