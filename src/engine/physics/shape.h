#pragma once

#include "engine/math/rotation.h"

#include <optional>

namespace scrimo {

/// A box along the world's axes.
struct Bounds {
    Vec3 center{};
    Vec3 extents{}; ///< Half of the size.

    Vec3 Size() const { return extents * 2.0f; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }

    bool Intersects(const Bounds& other) const {
        const Vec3 gap = glm::abs(center - other.center) - extents - other.extents;
        return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
    }
};

/// The size and kind of a convex volume, in world units.
struct Form {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Sphere;
    Vec3 halfSize{}; ///< A box's half extents. A capsule's y is half the length of its straight part.
    float radius = 0;

    bool operator==(const Form&) const = default;
};

/// A convex volume placed in the world. A capsule stands along its own y axis.
struct Shape {
    Form form;
    Vec3 center{};
    Quat rotation{};

    static Shape Box(Vec3 center, Vec3 halfExtents, Quat rotation = {});
    static Shape Sphere(Vec3 center, float radius);
    /// The capsule whose two end spheres are centred on `from` and `to`.
    static Shape Capsule(Vec3 from, Vec3 to, float radius);
};

/// Where a ray or a moving shape first meets a surface.
struct Impact {
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

Bounds BoundsOf(const Shape& shape);
bool Overlap(const Shape& a, const Shape& b);

/// The point of the shape nearest to `point`; a point inside is its own answer.
Vec3 ClosestPointOn(const Shape& shape, Vec3 point);

/// A ray that starts inside the shape does not meet it. `direction` has length 1.
std::optional<Impact> CastRay(const Shape& target, Vec3 origin, Vec3 direction, float maxDistance);

/// A shape that overlaps the target from the start meets it at distance 0, at its own centre.
std::optional<Impact> CastShape(const Shape& target, const Shape& moving, Vec3 direction, float maxDistance);

} // namespace scrimo
