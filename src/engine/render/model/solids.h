#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace scrimo {

/// The bare triangles of one shape, before it gets a colour, a bone and a place in a model.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
        Vec2 uv{0};
        float opacity = 1;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> triangles;

    void Transform(const Mat4& matrix);
    /// Pushes every point a little way off, the same way for points that coincide.
    void Roughen(float amount);
    /// Gives each triangle its own normal, for rocks and crystals.
    void Facet();
    /// Drops triangles without area, and winds the others to agree with their normals.
    void Tidy();
};

/// The rounded shapes that models are made of. All are centred on the origin with y as their axis; `sides` is the
/// number of facets around.
namespace solids {

/// `square` (0 to 1) pushes the ball toward a box; a positive `taper` makes an egg that is narrow at the top.
Surface Ball(Vec3 radii, float square, float taper, int sides);
/// `steps` is the number of facets over a rounded edge.
Surface Box(Vec3 size, float rounding, int steps);
/// Turns a profile of (radius, height) points, listed from the bottom, about the axis. Sharp bends stay sharp.
Surface Lathe(std::span<const Vec2> profile, float square, int sides);
/// A smooth hose through the points with round ends; two points give a capsule. `section` scales its cross-section.
Surface Tube(std::span<const Vec3> path, std::span<const float> radii, Vec2 section, int sides);
Surface Ring(float radius, Vec2 thickness, int sides, int tubeSides);
/// A cushion in the xy plane. Its whole outline must be in sight of its centre.
Surface Slab(std::span<const Vec2> outline, float thickness);
/// A level rectangle, in cells small enough to follow the bend of the world.
Surface Sheet(Vec2 size);
/// A flat patch in the xy plane that faces +z, in rings fine enough to be laid over a curved shape.
Surface Patch(std::span<const Vec2> outline, int rings);
/// A flat line in the xy plane that faces +z.
Surface Stroke(std::span<const Vec2> path, float width);
/// A disc in the xy plane that faces +z and fades out from `core` (a share of its radius) to its edge.
Surface Haze(Vec2 radii, float core, int sides);

std::vector<Vec2> Ellipse(Vec2 radii, int sides);
std::vector<Vec2> Star(int rays, float outer, float inner);

} // namespace solids
} // namespace scrimo
