#pragma once

#include "fighters/effects/spawn_effects.h"
#include "skills/skill.h"

namespace scrimo {

/// Opens a window, which outlasts the cast, in which every hit first heals half of its damage and then lands with a
/// tenth. The skill's strength is how much damage the window can take.
class QuillorAbsorbDamageCaster final : public Skill {
public:
    static constexpr float healedShare = 0.5f;
    static constexpr float landingShare = 0.1f;

    Handle<SceneObject> fxAbsorb;          ///< Shown while the window is open.
    Handle<SpawnFromPool> fxAbsorbTrigger; ///< Fired at each hit.
    float absorbDuration = 5;              ///< On the fighter's clock.

    /// For the event before the damage of the fighter's own hit object.
    void PretakeDamage(HitAbleObject& hitObject);

    void OnStart() override { SetShown(fxAbsorb, false); }
    void OnFrame() override;

private:
    Routine CastingSkill() override;

    bool isAbsorbDamage = false;
    float curAbsorbDamage = 0;
    float curDuration = 0;
};

/// Drains every enemy that is in play when it begins, however far away, and heals the fighter by as much. The skill's
/// strength is the drain per second and enemy.
class PowerAbsorbCaster final : public Skill {
public:
    static constexpr float tickInterval = 0.3f; ///< In engine time.

    Template absorbParticle; ///< One stream per enemy.
    Handle<SceneObject> aura;

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override;
    void StartDraining();
    void Drain() const;

    std::vector<Handle<SceneObject>> listFx;
    std::vector<Handle<PlayerControl>> listDrainTarget;
};

} // namespace scrimo
