#pragma once

#include "fighters/player_control.h"
#include "fighters/skill_caster.h"

namespace scrimo {

/// Takes a projectile, hazard or effect from the battle's pool. Without a template it takes nothing.
SceneObject* SpawnBattleObject(const Template& source, Vec3 position, Quat rotation = {},
                               SceneObject* parent = nullptr);

/// Shows or hides an optional part.
void SetShown(SceneObject* part, bool isShown);

/// The fighters in play that are not on this one's team, in the order of the registry.
std::vector<PlayerControl*> ActiveEnemiesOf(const PlayerControl& fighter);

/// What the bodies of all skills have in common, so that a caster says only what is its own.
class Skill : public SkillCaster {
protected:
    PlayerControl& Fighter() const { return *playerControl; }
    bool IsEnemy(const HitAbleObject& other) const { return !Fighter().hitObject->IsSameTeam(other); }

    /// True in the first step in which the animation says "act"; `hasActed` remembers it for the rest of the cast.
    bool TakesCue(bool& hasActed) const;
    bool TakesCueIn(int stateId, bool& hasActed) const { return StateId() == stateId && TakesCue(hasActed); }

    /// Deals the hit in the name of this skill and its fighter.
    void Strike(HitAbleObject& victim, Hit hit) const;
    SceneObject* SpawnHere(const Template& source) const;
};

} // namespace scrimo
