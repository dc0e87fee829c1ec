/*
 * Turns forces into velocity and velocity into placement, at the pace of the body's own clock.
 * `velocity_` is measured in the body's time, `stepVelocity_` is the same motion in the world's.
 * `Accelerate` runs before the solver; afterwards a body whose time runs gets either `Rebound` or
 * `Coast`.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/time/clocks.h"

namespace scrimo {

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) {
        return;
    }
    const bool dependsOnMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const bool isSudden = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    (isSudden ? velocity_ : acceleration_) += dependsOnMass ? force / Mass() : force;
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    // Full strength at the origin and none from `radius` on: at distance 2 of 8 the share is 0.75.
    const float share = 1 - InverseLerp(0, radius, Distance(origin, Position()));
    AddForce(Direction(origin + axis::down * lift, Position()) * force * share, mode);
}

void RigidBody::OnEnable() { PerWorld<Physics>().Add(*this); }

void RigidBody::OnDisable() {
    PerWorld<Physics>().Remove(*this);
    velocity_ = angularVelocity_ = acceleration_ = {};
}

float RigidBody::TimeScale() const {
    const auto* clock = Get<LocalClock>();
    return clock != nullptr ? clock->TimeScale() : 1;
}

float RigidBody::Mass() const {
    constexpr float lightest = 1e-4f;
    return std::max(mass, lightest);
}

void RigidBody::Accelerate() {
    stepScale_ = isKinematic ? 0 : TimeScale();
    const float time = frameTime * stepScale_;
    // Forces gathered since the last step are spent once and cleared.
    velocity_ += (std::exchange(acceleration_, {}) + (useGravity ? gravity : Vec3())) * time;
    // The clamp lets heavy drag stop the body but not reverse it.
    velocity_ *= frozenPosition.Freedom() * Clamp01(1 - drag * time);
    angularVelocity_ *= frozenRotation.Freedom() * Clamp01(1 - angularDrag * time);
    angularVelocity_ = ClampLength(angularVelocity_, maxAngularVelocity);
    stepVelocity_ = velocity_ * stepScale_;
}

void RigidBody::Coast() {
    if (!IsZero(stepVelocity_)) {
        Object().Move(stepVelocity_ * frameTime);
    }
    if (const Vec3 turn = angularVelocity_ * stepScale_ * frameTime; !IsZero(turn)) {
        Object().SetRotation(glm::normalize(AngleAxis(Degrees(Length(turn)), turn) * Object().Rotation()));
    }
}

void RigidBody::Rebound(Vec3 trueVelocity, Vec3 trueAngularVelocity) {
    // A nudge during a near standstill must not turn into a great speed when time runs again.
    constexpr float slowestResponse = 0.1f;
    // Nor must a shove by something on a faster clock.
    constexpr float fastestShove = 8;
    const float scale = std::max(stepScale_, slowestResponse);
    const float topSpeed = std::max({Length(velocity_), Length(trueVelocity), fastestShove});
    // The solver's change is in the world's time and is divided back into the body's. At scale 0.5
    // a velocity of 4 went in as 2; if -2 comes back, the change of -4 counts as -8 and leaves -4.
    velocity_ += (trueVelocity - stepVelocity_) / scale;
    if (scale < 1) {
        velocity_ = ClampLength(velocity_, topSpeed);
    }
    angularVelocity_ += (trueAngularVelocity - angularVelocity_ * stepScale_) / scale;
}

} // namespace scrimo
