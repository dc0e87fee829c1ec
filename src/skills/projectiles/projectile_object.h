#pragma once

#include "engine/physics/physics.h"
#include "fighters/damage/hit_able_object.h"

namespace scrimo {

/// A solid object that lies in the arena until a counter blow throws it, and that each further counter sends back to
/// whoever threw it last. It flies, hits and counts down to its explosion only while the component is enabled.
class ProjectileObject final : public Component, public TargetFilter {
public:
    float damage = 1;
    bool isDisableWhenTakeDamage = false; ///< A hit that hurts it knocks it out of its flight.
    bool isAlwayStay = false;             ///< It never explodes by itself.
    float stayTime = 10;
    Template explodeTemplate;
    Handle<Collider> selfCollider;
    ForceMode forceMode = ForceMode::Impulse; ///< With a force or an acceleration it is driven all the way.
    float maxSpeed = 20;
    float startSpeed = 0;
    float accSpeed = 10;

    Vec3 forceDir;
    float curSpeed = 0;
    Handle<SceneObject> caster; ///< Who threw it last.

    void Throw(SceneObject& casterGo, Vec3 throwDir);
    void GetCounter(SceneObject& counterCaster);
    /// It passes through its caster and joins that one's team; without one it is hostile to all.
    void SetCaster(SceneObject* casterGo);
    void DisableProjectile();
    void Explode();

    /// For its hit object's events before and after the damage.
    void PreTakeDamage(HitAbleObject& selfHitObject);
    void TakeDamage(HitAbleObject& hitObject);

    bool MayBeTargetedBy(const SceneObject& chooser) const override { return IsEnabled() && caster != &chooser; }

    void OnCreate() override { curStayTime = stayTime; }
    void OnSpawned() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnFrame() override;

private:
    float curStayTime = 0;
};

} // namespace scrimo
