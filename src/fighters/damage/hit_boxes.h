#pragma once

#include "engine/scene/component.h"
#include "fighters/damage/hit_able_object.h"

namespace scrimo {

class PlayerControl;

/// A passive sensor: it lists whatever stayed inside its trigger during this frame's physics step.
class ColliderCheckHit final : public Component {
public:
    /// Each once, unfiltered, in the order reported. Emptied late in every frame.
    std::vector<Handle<Collider>> listStayTriggerCollider;
    Handle<Collider> selfCollider; ///< The object's own, unless set.

    /// The `T` of each listed collider's object that has one. It is a copy, so they may be hit along the way.
    template <class T> std::vector<T*> Holding() const {
        std::vector<T*> found;
        for (const SceneObject* object : ListedObjects()) {
            if (T* component = object->Get<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnLateFrame() override { listStayTriggerCollider.clear(); }
    void OnDisable() override { listStayTriggerCollider.clear(); }

private:
    std::vector<SceneObject*> ListedObjects() const;
};

/// When a target was last hit, in its scene's time.
struct HitStamp {
    Handle<HitAbleObject> hitObject;
    float timeStamp = 0;
};

/// Carries the object that is hit.
using CollisionDoDamageEvent = Event<HitAbleObject&>;

/// A trigger that hurts every enemy of its caster inside it, each at most once per interval. It starts disabled: its
/// owner sets it up and enables it for the length of the damaging phase.
class CollisionDoDamage final : public Component {
public:
    float hitInterval = 1; ///< In the scene's time.
    Handle<PlayerControl> caster;
    Handle<HitAbleObject> hitObject; ///< Pays `selfDamage` for every hit, when set.
    float damage = 1;
    float damageForceMag = 1;
    DamageFrom damageFrom = DamageFrom::LIGHT;
    int hurtDireciton = HitDirection::Plain;
    bool isGuardBreakAttack = false;
    Vec3 damageForceXY; ///< The force of the next hit.
    float selfDamage = 1;
    Template hitFx;
    std::vector<HitStamp> listHitStamp;
    bool autoCalculateDamageForce = true; ///< Pushes level, away from the volume.
    /// Raised before the damage, so a listener may still rewrite `damageForceXY`.
    CollisionDoDamageEvent eventCollidEnemyHitObject;

    /// Whether the target may be hit now; if so, that is noted.
    bool StampHit(HitAbleObject& hit);

    void OnCreate() override { SetEnabled(false); }
    void OnEnable() override { listHitStamp.clear(); }
    void OnTriggerStay(Collider& other) override;

private:
    bool Ignores(const Collider& other, const HitAbleObject* target) const;
    void Strike(HitAbleObject& target);
};

} // namespace scrimo
