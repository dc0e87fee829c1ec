#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace scrimo {

class Physics;
class RigidBody;

/// A volume on an object. A solid one blocks bodies; a trigger only reports what overlaps it. It belongs to the
/// nearest `RigidBody` at or above its object, and is static without one. It follows its object's placement at once;
/// a change of its own fields counts from the next physics step.
class Collider : public Component {
public:
    Vec3 center; ///< In the object's space.
    bool isTrigger = false;
    /// Two surfaces rub with the geometric mean of their frictions, so 0 slides on everything.
    float friction = 0.6f;
    /// The share of its speed that a body keeps when it rebounds on this collider of its own.
    float bounce = 0;

    /// These three also answer while the collider is switched off.
    Shape WorldShape() const;
    Bounds WorldBounds() const { return BoundsOf(WorldShape()); }
    Vec3 ClosestPoint(Vec3 point) const { return ClosestPointOn(WorldShape(), point); }

    /// Null for a static collider.
    RigidBody* Body() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;

protected:
    virtual Form FormAt(Vec3 scale) const = 0;

private:
    friend class Physics;

    /// What the physics keeps about a running collider.
    struct Tracked {
        Physics* physics = nullptr;
        std::uint64_t visit = 0; ///< Rises with every enabling, so a reused object meets everything anew.
        bool isStale = true;
        Shape shape;
        Bounds bounds;
        RigidBody* body = nullptr;
        Vec3 scale;
        Vec3 center;
    };

    Tracked tracked_;
    std::vector<Handle<Collider>> ignored_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = {}) : size(boxSize) { center = boxCenter; }

    Vec3 size;

private:
    Form FormAt(Vec3 scale) const override;
};

/// Its radius takes the largest scale.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = {}) : radius(sphereRadius) {
        center = sphereCenter;
    }

    float radius;

private:
    Form FormAt(Vec3 scale) const override;
};

/// Stands along its object's y axis. Its radius takes the larger horizontal scale.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2, Vec3 capsuleCenter = {})
        : radius(capsuleRadius), height(capsuleHeight) {
        center = capsuleCenter;
    }

    float radius;
    float height; ///< From tip to tip.

private:
    Form FormAt(Vec3 scale) const override;
};

/// Two solid colliders touching, as one of them sees it. It is reported to that one's body's object, or to its own
/// when it is static.
struct Contact {
    Collider& other;
    Vec3 point;
    Vec3 normal;           ///< Away from the other collider.
    Vec3 impulse;          ///< What this side received in the step.
    Vec3 relativeVelocity; ///< The other's, seen from this side, just before the step.
};

} // namespace scrimo
