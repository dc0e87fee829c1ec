#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace scrimo {

inline constexpr Vec3 gravity{0, -9.81f, 0};

enum class ForceMode {
    Force,         ///< Over the next step, divided by the mass.
    Acceleration,  ///< Over the next step.
    Impulse,       ///< At once, divided by the mass.
    VelocityChange ///< At once.
};

/// The world axes along which a body does not move, or about which it does not turn.
struct FrozenAxes {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr FrozenAxes All() { return {true, true, true}; }
    /// 1 for each free axis, 0 for each frozen one.
    Vec3 Freedom() const { return {x ? 0 : 1, y ? 0 : 1, z ? 0 : 1}; }
    bool operator==(const FrozenAxes&) const = default;
};

/// Lets physics move its object. The first solid collider at or below the object is its hull; without one it passes
/// through everything.
///
/// It is seen through the object's `LocalClock`, if there is one: velocities and forces are in that clock's time.
/// At scale s it moves at s times its velocity under s squared gravity, and at 0 it hangs and keeps its velocity.
/// Deactivating it brings it to rest.
class RigidBody final : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    /// A kinematic body moves only when its placement is written, and takes no forces.
    bool isKinematic = false;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7; ///< Radians per second.
    FrozenAxes frozenPosition;
    FrozenAxes frozenRotation;
    std::optional<Vec3> centerOfMass; ///< In the object's space; by default the centre of the hull.

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity) { velocity_ = velocity; }
    /// How fast it really moves, in engine time.
    Vec3 TrueVelocity() const { return velocity_ * TimeScale(); }

    /// Radians per second about the world's axes.
    void SetAngularVelocity(Vec3 angularVelocity) { angularVelocity_ = angularVelocity; }

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// A push away from `origin` that fades to nothing at `radius`. `lift` aims it as if from that much lower.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    float TimeScale() const;
    float Mass() const;
    /// The first half of a step: gravity, forces and drag change the velocities.
    void Accelerate();
    /// The second half, without a hull.
    void Coast();
    /// The second half with one: takes over what the contacts made of the true velocities.
    void Rebound(Vec3 trueVelocity, Vec3 trueAngularVelocity);

    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 acceleration_;
    float stepScale_ = 1;
    Vec3 stepVelocity_;              ///< The true velocity with which the step began.
    const Collider* hull_ = nullptr; ///< Only within a step.
};

} // namespace scrimo
