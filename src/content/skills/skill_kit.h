#pragma once

#include "content/effects/effect_kit.h"
#include "engine/animation/humanoid.h"
#include "engine/physics/collider.h"
#include "skills/skill.h"

// The pieces that the recipes of skills, projectiles and hazards are made of. A skill's effects are entries of
// assets/effects/skills.yaml, and its sound is "sfx_" followed by its id.

namespace scrimo::skill_kit {

/// An effect that plays once, with a sound if one is named.
Template Effect(const std::string& entry, const std::string& sound = {});
/// A child that shows an effect while it is active.
ParticleSystem& AddGlow(SceneObject& parent, const std::string& entry, Vec3 at = {});
/// The same, switched off until its caster shows it, and with a sound at that moment.
SceneObject& AddHiddenGlow(SceneObject& parent, const std::string& entry, const std::string& sound, Vec3 at = {});
/// A child that shows an effect once it is told to play.
ParticleSystem& AddIdleGlow(SceneObject& parent, const std::string& entry, Vec3 at = {});

SceneObject& AddPoint(SceneObject& parent, std::string name, Vec3 at);
/// A child that shows a model of assets/models/skills/.
Renderer& AddProp(SceneObject& parent, const std::string& model, Vec3 at = {});
/// Makes the object spring up whenever it is activated, and shrink away to be gone after `seconds`.
void PopInAndOut(SceneObject& object, float seconds);
/// Sends the object back to the battle's pool that long after it was taken.
void ReturnAfter(SceneObject& object, float seconds);

/// The object for a skill's caster: named after the skill, and in the round although its fighter is flattened.
SceneObject& AddSkillObject(PlayerControl& fighter, std::string skillId);

/// Puts a caster into the fighter's next slot. The first of its animator states is the one that a cast selects.
template <class Caster> Caster& AddCaster(PlayerControl& fighter, std::string skillId, std::vector<int> states) {
    auto& caster = AddSkillObject(fighter, std::move(skillId)).Add<Caster>();
    caster.playerControl = fighter;
    caster.skillId = states.front();
    caster.listStateId = std::move(states);
    fighter.slotSkill.emplace_back(caster);
    return caster;
}

/// Makes the collider a trigger that senses fighters and their like, and that no projectile takes for a target.
Collider& MakeSensor(Collider& collider);
/// As `MakeSensor`, and it is there only during a cast.
SceneObject& MakeVolume(SkillCaster& caster, Collider& collider);

SceneObject& BoneOf(const SkillCaster& caster, Bone bone);
std::string SoundOf(const SkillCaster& caster);
void SoundAtStart(SkillCaster& caster, std::string sound);
void PlayDuringCast(SkillCaster& caster, ParticleSystem& effect);
/// Gives each of the skill's blows its sound, an effect ahead of the fighter, and a spark on that bone when it lands.
void DressBlows(SkillCaster& caster, Bone striking, const std::string& entry = {});

} // namespace scrimo::skill_kit
