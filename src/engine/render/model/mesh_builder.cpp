/*
 * Gathers placed shapes into one vertex list and sorts their triangles into one list per layer.
 * Add colours, places and tidies a shape before storing it; paint is first moved by Project, which
 * sends rays through Hit at the solids stored so far. The order of Add calls therefore matters:
 * paint needs its solids before it, and painted triangles keep the order in which they came. Build
 * joins the lists and uses the builder up.
 */
#include "engine/render/model/mesh_builder.h"

#include "engine/render/palette.h"

#include <glm/gtx/intersect.hpp>
#include <map>

namespace scrimo {
namespace {

// The centre of the bounding box, not the mean of the points. It needs at least one point, which
// Add sees to by returning early.
Vec3 Middle(const Surface& surface) {
    Vec3 low(infinity);
    Vec3 high(-infinity);
    for (const Surface::Point& point : surface.points) {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    return (low + high) / 2.0f;
}

std::vector<Color> ColorsByHeight(const Surface& surface, const Finish& finish) {
    const auto height = [](const Surface::Point& point) { return point.position.y; };
    const auto [lowest, highest] = std::ranges::minmax(surface.points, {}, height);
    std::vector<Color> colors;
    for (const Surface::Point& point : surface.points) {
        const Color color = Gradient(finish.colors, InverseLerp(height(lowest), height(highest), height(point)));
        colors.push_back(color * Color{finish.brightness, finish.brightness, finish.brightness, point.opacity});
    }
    return colors;
}

/// The normals, made equal for points that coincide, so that the ink does not tear open at sharp edges.
std::vector<Vec3> WeldedNormals(const Surface& surface) {
    // Cells are about a thousandth of a unit wide, so rounding noise does not part points that
    // belong together: an x of 0.1 and one of 0.1004 both give 100.
    const auto cell = [](Vec3 at) {
        return std::array{RoundToInt(at.x * 997), RoundToInt(at.y * 997), RoundToInt(at.z * 997)};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (const Surface::Point& point : surface.points) {
        sums[cell(point.position)] += point.normal;
    }
    std::vector<Vec3> normals;
    for (const Surface::Point& point : surface.points) {
        normals.push_back(Normalized(sums[cell(point.position)]));
    }
    return normals;
}

// Paint is tested first, so see-through paint keeps its place among the painted. The list of
// colours must not be empty.
Mesh::Layer LayerOf(ShapeKind kind, const Finish& finish) {
    if (kind == ShapeKind::Paint) {
        return Mesh::Painted;
    }
    if (kind == ShapeKind::Haze || finish.additive > 0 || std::ranges::min(finish.colors, {}, &Color::a).a < 1) {
        return Mesh::Sheer;
    }
    return finish.outline > 0 ? Mesh::Inked : Mesh::Plain;
}

} // namespace

bool MeshBuilder::Add(ReadShape shape, const Mat4& placement, const Finish& finish) {
    Surface& surface = shape.surface;
    if (surface.points.empty()) {
        return true;
    }
    // Colours follow the height in the shape's own space, so they are taken before the placement.
    // Transform and Tidy keep the number and order of points, so each colour still fits its point
    // below.
    const std::vector<Color> colors = ColorsByHeight(surface, finish);
    surface.Transform(placement);
    // A mirroring placement turns triangles inside out while the normals still point outwards;
    // this turns the triangles back.
    surface.Tidy();
    if (shape.kind == ShapeKind::Paint && !Project(surface, -Normalized(placement[2]), finish)) {
        return false;
    }

    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    const std::vector<Vec3> welded = WeldedNormals(surface);
    const Vec3 middle = Middle(surface);
    Bytes4 traits = ToBytes({0, finish.glow, finish.shine, finish.additive});
    // Set after ToBytes, as the bone is a whole number and not a share of 255.
    traits[0] = static_cast<std::uint8_t>(finish.bone);
    for (std::size_t index = 0; index < surface.points.size(); ++index) {
        const Surface::Point& point = surface.points[index];
        // A shape comes and goes by shrinking into its middle.
        const Vec3 atRest = finish.morph == Finish::Morph::Appears ? middle : point.position;
        // With a point at height 3 and the middle at 2, Vanishes stores 3 with a move of -1, and
        // Appears stores 2 with a move of +1. Without a morph the move is zero.
        const Vec3 morphed = finish.morph == Finish::Morph::Vanishes ? middle : point.position;
        mesh_.vertices.push_back({atRest, point.normal, welded[index] * finish.outline,
                                  Vec4(morphed - atRest, finish.blendShape), point.uv, ToBytes(colors[index]), traits});
    }
    for (const std::uint32_t corner : surface.triangles) {
        layers_[LayerOf(shape.kind, finish)].push_back(first + corner);
        if (shape.kind == ShapeKind::Solid) {
            canvas_.push_back(first + corner);
        }
    }
    return true;
}

bool MeshBuilder::Project(Surface& paint, Vec3 direction, const Finish& finish) const {
    constexpr float standOff = 10;
    constexpr int attempts = 12;
    const Vec3 middle = Middle(paint);
    for (Surface::Point& point : paint.points) {
        // What hangs over the edge is drawn in until it lands.
        std::optional<Surface::Point> hit;
        for (int attempt = 0; attempt <= attempts && !hit; ++attempt) {
            const Vec3 aim = Lerp(point.position, middle, static_cast<float>(attempt) / attempts);
            // The ray starts 10 units in front of the paint to meet the near side of the solid.
            // The tiny uneven shift keeps it from running exactly along an edge between triangles.
            hit = Hit({aim - direction * standOff + Vec3(1e-5f, 2e-5f, 3e-5f), direction}, finish.bone);
        }
        if (!hit) {
            return false;
        }
        point.position = hit->position + hit->normal * finish.lift;
        point.normal = hit->normal;
    }
    return true;
}

std::optional<Surface::Point> MeshBuilder::Hit(const Ray& ray, int bone) const {
    std::optional<Surface::Point> nearest;
    float nearestDistance = infinity;
    for (std::size_t first = 0; first < canvas_.size(); first += 3) {
        const Mesh::Vertex& a = mesh_.vertices[canvas_[first]];
        const Mesh::Vertex& b = mesh_.vertices[canvas_[first + 1]];
        const Mesh::Vertex& c = mesh_.vertices[canvas_[first + 2]];
        Vec2 shares;
        float distance = 0;
        // Positions are in their bone's space, so the ray means nothing to triangles of other
        // bones. One corner can answer for all three, since a shape has one bone.
        if (a.traits[0] == bone &&
            glm::intersectRayTriangle(ray.origin, ray.direction, a.position, b.position, c.position, shares,
                                      distance) &&
            distance < nearestDistance) {
            nearestDistance = distance;
            nearest = {ray.At(distance),
                       Normalized(a.normal + (b.normal - a.normal) * shares.x + (c.normal - a.normal) * shares.y)};
        }
    }
    return nearest;
}

Mesh MeshBuilder::Build() && {
    // Models are written from the ground up. Drawing the last solids first spares the shading of what they hide.
    for (const Mesh::Layer layer : {Mesh::Plain, Mesh::Inked}) {
        // Reversing a b c d e f gives f e d c b a, which also flips each triangle; the swap below
        // makes it d e f a b c.
        std::ranges::reverse(layers_[layer]);
        for (std::size_t first = 0; first < layers_[layer].size(); first += 3) {
            std::swap(layers_[layer][first], layers_[layer][first + 2]);
        }
    }
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        mesh_.indices.insert(mesh_.indices.end(), layers_[layer].begin(), layers_[layer].end());
        mesh_.starts[layer + 1] = mesh_.indices.size();
    }
    return std::move(mesh_);
}

} // namespace scrimo
