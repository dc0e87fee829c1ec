/*
 * Measures and casts convex shapes, leaving the geometry to Bullet's narrow phase without a
 * physics world. `GapBetween` answers both `Overlap` and `ClosestPointOn`. The two casts first cut
 * their path down to the stretch near the target's bounds, then turn Bullet's hit fraction back
 * into a distance from the true origin. Nothing is kept between calls: Bullet's forms are built
 * anew each time.
 */
#include "engine/physics/shape.h"

#include "engine/physics/bullet_types.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <algorithm>

namespace scrimo {
namespace {

/// The free space between two shapes, and the point of the first that is nearest to the second.
struct Gap {
    float width = 0;
    Vec3 pointOnFirst{};
};

/// None when the shapes overlap.
std::optional<Gap> GapBetween(const Shape& a, const Shape& b) {
    BulletForm formA(a.form);
    BulletForm formB(b.form);
    const btTransform poseA = ToBullet(a.center, a.rotation);
    btGjkEpaSolver2::sResults cores;
    // `Distance` fails when the cores themselves overlap. Shapes that meet just with their skins
    // are caught by the width test below, where exact touching also counts as overlap.
    if (!btGjkEpaSolver2::Distance(formA.Get(), poseA, formB.Get(), ToBullet(b.center, b.rotation), {1, 0, 0}, cores)) {
        return std::nullopt;
    }
    // Bullet measures between the shapes' cores: a sphere's is a point, a capsule's a line.
    const float skinA = formA.Get()->getMargin();
    // Two spheres of radius 1 with centres 3 apart have cores 3 apart, so the width is 3 - 1 - 1 =
    // 1 and the nearest point of the first lies 1 from its centre.
    const float width = cores.distance - skinA - formB.Get()->getMargin();
    if (width <= 0) {
        return std::nullopt;
    }
    const btVector3 towardB = (cores.witnesses[1] - cores.witnesses[0]).safeNormalize();
    return Gap{width, FromBullet(cores.witnesses[0] + towardB * skinA)};
}

struct Stretch {
    float from = 0;
    float to = 0;
};

/// The part of a line that lies in the bounds. Casting only along it keeps long casts exact and most casts free.
std::optional<Stretch> StretchInside(const Bounds& bounds, Vec3 origin, Vec3 direction, float maxDistance) {
    constexpr float slack = 0.05f;
    Stretch stretch{0, maxDistance};
    for (int side = 0; side < 3; ++side) {
        const float offset = bounds.center[side] - origin[side];
        const float reach = bounds.extents[side] + slack;
        if (direction[side] == 0) {
            if (std::abs(offset) > reach) {
                return std::nullopt;
            }
            continue;
        }
        // From z = -10 along +z toward a centre at 0 with extent 1, the reach is 1.05 and the
        // stretch becomes 8.95 to 11.05. Starting from 0 cuts off what lies behind the origin.
        const float middle = offset / direction[side];
        const float half = reach / std::abs(direction[side]);
        stretch = {std::max(stretch.from, middle - half), std::min(stretch.to, middle + half)};
    }
    // A miss leaves `from` beyond `to`. A zero direction skips the division on all three axes, so
    // it has to be refused here.
    return stretch.from < stretch.to && !IsZero(direction) ? std::optional(stretch) : std::nullopt;
}

} // namespace

Shape Shape::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
    return {{.kind = Form::Kind::Box, .halfSize = glm::abs(halfExtents)}, center, rotation};
}

Shape Shape::Sphere(Vec3 center, float radius) { return {{.radius = std::abs(radius)}, center}; }

Shape Shape::Capsule(Vec3 from, Vec3 to, float radius) {
    const float length = glm::distance(from, to);
    // Coinciding ends give no direction in which to turn the capsule's axis.
    if (length == 0) {
        return Sphere(from, radius);
    }
    return {{.kind = Form::Kind::Capsule, .halfSize = {0, length / 2, 0}, .radius = std::abs(radius)},
            (from + to) / 2.0f,
            FromToRotation(axis::up, to - from)};
}

Bounds BoundsOf(const Shape& shape) {
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    const Vec3 half = shape.form.halfSize;
    // Each turned axis adds its absolute share: a cube of half size 1 turned 45 degrees about y
    // reaches 0.71 + 0.71 = 1.41 along x.
    return {shape.center,
            glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + shape.form.radius};
}

bool Overlap(const Shape& a, const Shape& b) { return !GapBetween(a, b); }

Vec3 ClosestPointOn(const Shape& shape, Vec3 point) {
    const auto gap = GapBetween(shape, Shape::Sphere(point, 0));
    return gap ? gap->pointOnFirst : point;
}

std::optional<Impact> CastRay(const Shape& target, Vec3 origin, Vec3 direction, float maxDistance) {
    const auto stretch = StretchInside(BoundsOf(target), origin, direction, maxDistance);
    if (!stretch) {
        return std::nullopt;
    }
    const btVector3 from = ToBullet(origin + direction * stretch->from);
    const btVector3 to = ToBullet(origin + direction * stretch->to);
    BulletForm form(target.form);
    // `hasHit` looks at whether an object was recorded, so the cast needs one even though shape
    // and pose are passed separately.
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    const btQuaternion& unturned = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &object, form.Get(),
                                    ToBullet(target.center, target.rotation), hit);
    if (!hit.hasHit()) {
        return std::nullopt;
    }
    // The fraction runs along the shortened ray: 0.024 of the stretch from 8.95 to 11.05 is
    // distance 9.
    return Impact{FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld),
                  glm::mix(stretch->from, stretch->to, hit.m_closestHitFraction)};
}

std::optional<Impact> CastShape(const Shape& target, const Shape& moving, Vec3 direction, float maxDistance) {
    Bounds grown = BoundsOf(target);
    // With the moving shape's extents added, its centre alone can be tested against the bounds.
    grown.extents += BoundsOf(moving).extents;
    // Comes before the stretch, which is empty for a zero direction or distance, so that an
    // overlap is reported even then.
    if (grown.Intersects({.center = moving.center}) && Overlap(target, moving)) {
        return Impact{moving.center, -direction, 0};
    }
    const auto stretch = StretchInside(grown, moving.center, direction, maxDistance);
    if (!stretch) {
        return std::nullopt;
    }
    const btTransform from = ToBullet(moving.center + direction * stretch->from, moving.rotation);
    const btTransform to = ToBullet(moving.center + direction * stretch->to, moving.rotation);
    BulletForm movingForm(moving.form);
    BulletForm targetForm(target.form);
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(movingForm.Get(), from, to, &object, targetForm.Get(),
                                        ToBullet(target.center, target.rotation), hit, 0);
    if (!hit.hasHit()) {
        return std::nullopt;
    }
    return Impact{FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld),
                  glm::mix(stretch->from, stretch->to, hit.m_closestHitFraction)};
}

} // namespace scrimo
