#pragma once

#include "fighters/damage/hit_boxes.h"
#include "skills/burns.h"
#include "skills/lane_slide.h"
#include "skills/skill.h"

namespace scrimo {

class ParticleSystem;

/// A skill that hurts by contact for a stretch of its animation, through a trigger on the caster's own object.
class ContactCaster : public Skill {
public:
    float damageForceMag = 3;

    void OnStart() override;
    /// A roll changes the layer of everything on the fighter; the volume must keep its own.
    void OnFrame() override { Object().SetLayer(originalLayer); }

protected:
    /// The fighter drops what it carries and stops where it is.
    void FreeHandsAndFeet() const;
    /// Meeting a live hit box that breaks guards hurts the fighter, whoever it belongs to.
    void SufferFrom(SceneObject& met) const;
    /// Along x away from the fighter, and as much upward.
    Vec3 PushAway(const HitAbleObject& victim) const;

private:
    Layer originalLayer = Layer::Default;
};

/// A dash wrapped in flames. The skill's strength is its damage per second.
class MeskoFlameRunCaster final : public ContactCaster {
public:
    static constexpr int igniteState = 1050;
    static constexpr int runState = 1051;

    Handle<CollisionDoDamage> collisionDoDamage;
    Handle<ParticleSystem> effectFlame;
    Handle<SceneObject> effectEvent; ///< Shown while the skill runs.
    Template templateFxBurn;

    /// For the hit box's event.
    void MeskoFlameHitTarget(HitAbleObject& other);

    void OnStart() override;

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override;

    Burns burns;
};

/// A breath that burns each enemy once for as long as it stays in the flame.
class PyravixFlameCaster final : public ContactCaster {
public:
    /// The flame needs this long, on the fighter's clock, to fill its volume.
    static constexpr float spreadTime = 0.3f;

    Template templateFxBurn;
    Handle<SceneObject> soundEventObject; ///< Shown while the skill runs.
    Handle<ColliderCheckHit> checkHit;
    Handle<ParticleSystem> effectFlame;

    void OnStart() override;

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override;
    void SetBreathing(bool isBreathing) const;
    void CheckHit();

    bool isStarFlame = false;
    float startFlameTimeStamp = 0;
    std::vector<Handle<HitAbleObject>> listAlreadyHitObject;
};

/// Shocks everything around at a fixed tick: three ticks hold the victims up, the later ones throw them off.
/// The skill's strength is its damage per second.
class SparvokSpark final : public ContactCaster {
public:
    static constexpr int sparkState = 1310;

    float hitInterval = 0.3f; ///< On the fighter's clock.
    Handle<ColliderCheckHit> checkHit;
    Handle<SceneObject> effectFlame;

    void OnStart() override;

private:
    Routine CastingSkill() override;
    void OnSkillEnd() override;
    void SetSparking(bool isSparking) const;
    void DoHit() const;
    Hit TickFor(const HitAbleObject& victim) const;

    int hitCount = 0;
    float sparkTimeStamp = 0;
};

} // namespace scrimo
