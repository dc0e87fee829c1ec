#pragma once

#include "engine/physics/physics.h"
#include "fighters/damage/hit_boxes.h"
#include "skills/skill.h"

namespace scrimo {

/// A straight beam whose tip moves out from its origin. It is on until the animation leaves the beam's state.
class BeamCaster : public Skill {
public:
    Handle<SceneObject> beam;       ///< Shown while it is on; its position is the origin.
    Handle<SceneObject> beamTarget; ///< The tip.
    int beamAnimationStateId = 0;
    float beamSpeed = 5;

    void OnPhysicsStep() final;

protected:
    /// Whether the animation has reached the moment at which the beam comes on.
    virtual bool IsTimeToFire() const = 0;
    /// Whether the fighter may still slide into an enemy's lane.
    virtual bool IsAiming() const = 0;
    virtual void SetFiring(bool isFiring);
    /// One physics step of a beam that is on.
    virtual void Shine() = 0;

    void OnSkillEnd() final { SetFiring(false); }

    /// Moves the tip toward that distance from the origin: outward at `beamSpeed`, inward at once.
    void MoveTip(Vec3 direction, float reach);
    /// What a box of the beam's cross-section meets on the fighter's layer, nearest first.
    const std::vector<CastHit>& SweepBeam(Vec3 direction, float distance, Quat orientation);

    Vec3 collisionBoxSize;
    float length = 0;

private:
    Routine CastingSkill() final;
    Routine Fire(Routine firing);

    bool isStartAnimation = false; ///< The beam is on.
    std::vector<CastHit> hits;
};

/// Pierces everything in line, and hurts each enemy once per cast as the tip reaches it.
class TessrayCaster final : public BeamCaster {
public:
    static constexpr float longestReach = 100;

    Handle<BoxCollider> beamBoxCollider; ///< Only gives the beam's cross-section.
    Template fxHit;

    void OnStart() override;

private:
    bool IsTimeToFire() const override { return StateId() == beamAnimationStateId && SpecialDoDamage() >= 1; }
    bool IsAiming() const override { return StateId() == beamAnimationStateId; }
    void SetFiring(bool isFiring) override;
    void Shine() override;

    std::vector<Handle<Collider>> listEverHitCollider;
};

/// Stops at the nearest enemy, and leaves the damage to a hit box that covers it. The skill's strength is its damage
/// per second.
class LumoraBeamCaster final : public BeamCaster {
public:
    static constexpr float longestReach = 20;
    /// How far the tip sinks into what stops it.
    static constexpr float bite = 0.5f;

    Handle<SceneObject> fxBeam;         ///< Optional; shown with the beam.
    Handle<SceneObject> fxBeamCollider; ///< Kept at the tip, when there is an `fxBeam`.
    bool isFollowBeamDirection = false; ///< It goes where `beam` points, not where the fighter faces.
    bool isGuardBreak = false;
    float damageForceMag = 4;
    int hurtDireciton = HitDirection::Plain;
    Handle<CollisionDoDamage> collisionDoDamage;

    /// For the hit box's event: every hit pushes the way the fighter faces.
    void BeamHitTarget();

    void OnStart() override;

private:
    bool IsTimeToFire() const override { return StateId() == beamAnimationStateId; }
    bool IsAiming() const override { return true; }
    void SetFiring(bool isFiring) override;
    void Shine() override;
    float ReachAlong(Vec3 direction);
};

/// Stretches its object, a beam's picture or hit box, along its forward axis as far as the beam's tip.
class BeamStretch final : public Component {
public:
    Handle<SceneObject> tip;
    float restLength = 1; ///< Its length at scale 1, and its shortest.

    void OnEnable() override { Stretch(); }
    void OnLateFrame() override { Stretch(); }

private:
    void Stretch() const;
};

} // namespace scrimo
