#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "fighters/damage/hit.h"

namespace scrimo {

class Collider;
class Image;
class LocalClock;
class RigidBody;
class Slider;

/// Lets another component of a hit-able object, such as a thrown projectile, keep it out of target choices.
class TargetFilter {
public:
    virtual bool MayBeTargetedBy(const SceneObject& chooser) const = 0;

protected:
    ~TargetFilter() = default;
};

/// The health and team of anything that can be hit, and the one entry through which all damage passes. It has no
/// reactions of its own: its owner binds them to the three events. The object also needs a collider and a local clock.
class HitAbleObject final : public Component {
public:
    /// Hostile to everyone, others without a team included.
    static constexpr int noTeam = -1;

    bool isInvaluable = false;         ///< Refuses every hit.
    bool isAutoAddDamageForce = false; ///< A hit's force changes the body's velocity at once.
    int m_team = noTeam;
    float m_StartingHealth = 100;   ///< Also the most it can have.
    float addGravityMultiplier = 0; ///< Extra gravity, as a multiple of the world's.

    Handle<Slider> m_Slider;
    Handle<Image> m_FillImage;
    Color m_FullHealthColor = colors::green;
    Color m_ZeroHealthColor = colors::red;

    float m_CurrentHealth = 0;
    Handle<Collider> selfCollider;

    // The last hit that it accepted.

    bool m_guardBreakAttack = false;
    float m_lastDamage = 0; ///< Listeners of `eventBeforeTakeDamage` may rewrite it.
    Vec3 m_lastDamageForce;
    Vec3 m_lastDirFromAttacker;
    int m_lastHitDirection = HitDirection::Plain;
    int m_lastDownType = DownType::None;
    DamageFrom m_lastDamageFrom = DamageFrom::SELF;
    Handle<SceneObject> m_lastAttacker;
    Handle<SceneObject> m_lastAttackerInCharge;
    int m_lastAttackStateId = 0;
    bool isEffectLocalTimeScale = true;

    // Each passes this component to the listeners that want it.

    Event<HitAbleObject&> eventBeforeTakeDamage; ///< The hit is recorded, and health is still untouched.
    Event<HitAbleObject&> eventTakeDamage;       ///< Health has fallen, perhaps below 0 for the moment.
    Event<HitAbleObject&> eventZeroHealth;       ///< In the frame after health changed and ended at 0.

    /// Every one that has started, active or not, in that order.
    static const std::vector<Handle<HitAbleObject>>& listAllHitAbleObject();
    /// The one that accepted the battle's latest hit, and the engine time of that hit, for those who poll.
    static HitAbleObject* lastestHitAbleObject();
    static float lastHitTimeStamp();
    /// The active enemies of `self`, in the order of the registry.
    static std::vector<HitAbleObject*> GetOtherTeamHitAbleObject(const HitAbleObject& self, bool isIncludeDie);

    void TakeDamage(const Hit& hit);
    void AddHealth(float add);
    void SetMaxHealth(float max);
    void SetHealth(float hp) { m_CurrentHealth = hp; }
    void ResetHealth() { m_CurrentHealth = m_StartingHealth; }
    void RefreshHealthUI() const;

    bool isDie() const { return m_CurrentHealth <= 0; }
    bool IsSameTeam(const HitAbleObject& other) const;
    /// Whom the stage's hazards credit: whoever hit it last, or else the object itself.
    SceneObject& CreditedAttacker() const;
    /// The middle of its collider's bounds.
    Vec3 GetCenter() const;
    /// A child at that middle, for effects and cameras to hold on to.
    SceneObject& GetCenterObject();
    LocalClock& time() const;
    /// Null for an object without a body.
    RigidBody* myRigidBody() const;

    void OnCreate() override;
    void OnStart() override;
    void OnSpawned() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Record(const Hit& hit);

    mutable Handle<LocalClock> _time;
    mutable Handle<RigidBody> _rigid;
    Handle<SceneObject> centerObject;
    float lastHealth = 0; ///< As the previous frame saw it.
    bool hasTargetFilter = false;
};

} // namespace scrimo
