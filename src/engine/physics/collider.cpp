/*
 * Gives colliders their world-space shape and passes their switching and movement on to the
 * physics. `OnEnable` has `Add` set `tracked_.physics`, which `OnDisable` and `OnMoved` then use.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace scrimo {

Shape Collider::WorldShape() const {
    return {FormAt(glm::abs(Object().Scale())), Object().PointToWorld(center), Object().Rotation()};
}

RigidBody* Collider::Body() const {
    auto* body = Object().GetInParents<RigidBody>();
    return body != nullptr && body->IsRunning() ? body : nullptr;
}

void Collider::OnEnable() { PerWorld<Physics>().Add(*this); }

void Collider::OnDisable() { tracked_.physics->Remove(*this); }

void Collider::OnMoved() {
    if (tracked_.physics != nullptr) {
        tracked_.physics->MarkStale(*this);
    }
}

Form BoxCollider::FormAt(Vec3 scale) const {
    return {.kind = Form::Kind::Box, .halfSize = glm::abs(size) * scale / 2.0f};
}

Form SphereCollider::FormAt(Vec3 scale) const {
    return {.kind = Form::Kind::Sphere, .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Form CapsuleCollider::FormAt(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // `halfSize.y` is half the straight part, without the caps: height 2 and radius 0.5 at scale 1
    // give 0.5. A capsule shorter than its two caps becomes a sphere.
    return {.kind = Form::Kind::Capsule,
            .halfSize = {0, std::max(height * scale.y / 2 - scaledRadius, 0.0f), 0},
            .radius = scaledRadius};
}

} // namespace scrimo
