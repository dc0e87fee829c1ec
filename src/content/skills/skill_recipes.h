#pragma once

#include "content/skills/skill_kit.h"
#include "skills/casters/beam_casters.h"
#include "skills/casters/projectile_casters.h"

#include <span>

// What the files of the three rarities share.

namespace scrimo::skill_kit {

struct HeroSkills {
    using Recipe = void (*)(PlayerControl&);

    std::string_view hero;
    Recipe first;
    Recipe second;
};

std::span<const HeroSkills> RareHeroSkills();
std::span<const HeroSkills> EpicHeroSkills();
std::span<const HeroSkills> LegendaryHeroSkills();

/// Gives a throwing skill its projectile, which sets off ahead of the fighter's chest.
void SetProjectile(ThrowingCaster& caster, Template projectile);
/// A plain throw from one animator state, with an effect on the hand while it winds up.
void AddThrow(PlayerControl& fighter, std::string skillId, int state, Template projectile, Color tint);

struct BeamLook {
    Vec3 origin;
    Color color;
    float width = 0.5f;
    float jitter = 0;
};

/// Gives a beam skill its picture, its tip and its sound.
void SetBeam(BeamCaster& caster, int beamState, const BeamLook& look);
/// A beam that holds enemies at its tip, from three animator states in a row: charge, fire, cool down.
LumoraBeamCaster& AddPushingBeam(PlayerControl& fighter, std::string skillId, int firstState, const BeamLook& look);

} // namespace scrimo::skill_kit
