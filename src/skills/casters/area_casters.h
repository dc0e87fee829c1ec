#pragma once

#include "fighters/damage/hit_boxes.h"
#include "skills/burns.h"
#include "skills/skill.h"

namespace scrimo {

/// A stamp that throws up every enemy in its volume a moment later.
class TorvakGroundBreakCaster final : public Skill {
public:
    static constexpr int stampState = 1220;

    float forceMag = 12;
    float hitDelay = 0.2f; ///< In engine time.
    Handle<ColliderCheckHit> checkHit;
    Template fxGroundBreak;

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override { checkHit->Object().SetActive(false); }
    void DoDamage();

    bool isDoDamageCall = false;
    bool isDoDamageDone = false;
};

/// A blast around the fighter, set off by its animation, that hurls everything hostile upward and burns fighters.
class MeskoExplodeCaster final : public Skill {
public:
    Template fxExplodeTemplate;
    Template templateFxBurn;
    float explodeRadius = 3;
    float damageForceMag = 3;

    void ActivateEffect();
    /// The second beat of the clip, after the blast; it asks nothing more of the skill.
    void ActivateAdditionalEffect() const {}

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override { burns.Clear(); }

    bool isExploded = false;
    Burns burns;
};

/// Pushes enemies away while it heals the fighter's team, once, by a quarter more than the skill's strength.
class AulanaHealingCaster final : public Skill {
public:
    static constexpr int danceState = 1150;
    static constexpr float healFactor = 1.25f;

    Handle<SceneObject> fxHealing;
    float forceMag = 10;
    float healRangeSqr = 25;
    Handle<CollisionDoDamage> collisionDoDamage;

    void OnStart() override { SetShown(fxHealing, false); }

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override;
    void HealTeam() const;
};

} // namespace scrimo
