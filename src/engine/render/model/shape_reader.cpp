/*
 * Turns one entry of a model file into a surface by finding which shape key it holds and calling
 * the matching reader. ShapeOf walks the table of shape types; the chosen ShapeReader method reads
 * sizes from the key's node and options from the entry, works out the number of facets, and hands
 * over to the solids functions. Fineness feeds into most of those counts, so the same entry can
 * give a coarse or a fine surface.
 */
#include "engine/render/model/shape_reader.h"

namespace scrimo {
namespace {

// A single value counts as a list of one, so a radius of 0.2 reads as {0.2}.
template <class T> std::vector<T> AtLeast(std::size_t count, const AssetNode& node) {
    std::vector<T> values = node.IsList() ? node.As<std::vector<T>>() : std::vector{node.As<T>()};
    if (values.size() < count) {
        node.Fail("expected a list of at least " + std::to_string(count));
    }
    return values;
}

float Largest(Vec3 size) { return std::max({size.x, size.y, size.z}); }

class ShapeReader {
public:
    ShapeReader(AssetFields& entry, const Fineness& fineness, Vec3 limbEnd)
        : entry_(entry), fineness_(fineness), limbEnd_(limbEnd) {}

    Surface Ball(const AssetNode& node) {
        const auto radii = node.As<Vec3>();
        return solids::Ball(radii, Option("square", 0), Option("taper", 0), Sides(Largest(radii)));
    }

    Surface Box(const AssetNode& node) {
        const float rounding = Option("round", 0);
        // Each rounded corner covers a quarter of a circle, so it gets about a quarter of the
        // sides: 9 sides give 11 / 4 = 2 steps. A sharp box still needs 1, because Box divides by
        // the steps.
        return solids::Box(node.As<Vec3>(), rounding, rounding > 0 ? std::max(1, (Sides(rounding) + 2) / 4) : 1);
    }

    Surface Cone(const AssetNode& node) {
        const auto size = node.As<Vec3>();
        // From the middle of the base outwards, up the side and back to the axis, which closes
        // both ends. Lathe takes the outside to be on the right of this path, so the order
        // matters.
        const Vec2 profile[] = {{0, 0}, {size.x, 0}, {size.y, size.z}, {0, size.z}};
        return solids::Lathe(profile, Option("square", 0), Sides(std::max(size.x, size.y)));
    }

    Surface Lathe(const AssetNode& node) {
        const auto profile = AtLeast<Vec2>(2, node);
        return solids::Lathe(profile, Option("square", 0), Sides(std::ranges::max(profile, {}, &Vec2::x).x));
    }

    Surface Tube(const AssetNode& node) { return Hose(AtLeast<Vec3>(2, node), Required("r")); }
    // The node holds the radii here, while a tube's node holds its path and takes the radii from
    // "r".
    Surface Limb(const AssetNode& node) { return Hose({Vec3(0), limbEnd_}, node); }

    Surface Ring(const AssetNode& node) {
        const auto radius = node.As<float>();
        const auto thickness = Required("r").As<Vec2>();
        // A requested number of sides applies around the ring; the tube's own count follows from
        // its thinner radius.
        return solids::Ring(radius, thickness, Sides(radius), SidesBySize(std::min(thickness.x, thickness.y)));
    }

    Surface Slab(const AssetNode& node) { return solids::Slab(Outline(node), Option("thick", 0.05f)); }
    Surface Sheet(const AssetNode& node) { return solids::Sheet(node.As<Vec2>()); }

    Surface Spot(const AssetNode& node) {
        std::vector<Vec2> outline = Outline(node);
        // Half the distance from the first corner to the one halfway round, which is roughly the
        // radius. At detail 1 a reach of 0.25 gives 3 rings.
        const float reach = glm::distance(outline.front(), outline[outline.size() / 2]) / 2;
        const int rings = std::clamp(CeilToInt(reach * fineness_.detail / 0.1f), 1, 4);
        // Projection moves points and adds none, so long straight edges need points between their
        // corners to follow a curved solid. The first corner is repeated to split the closing edge
        // too, then dropped: 4 corners and 3 rings give 12 points.
        if (outline.size() < 10) {
            outline.push_back(outline.front());
            outline = Subdivided(outline, rings);
            outline.pop_back();
        }
        return solids::Patch(outline, rings);
    }

    Surface Line(const AssetNode& node) {
        return solids::Stroke(Subdivided(AtLeast<Vec2>(2, node), CeilToInt(fineness_.detail)), Option("width", 0.02f));
    }

    Surface Haze(const AssetNode& node) { return solids::Haze(node.As<Vec2>(), Option("core", 0), 12); }

private:
    // Keeps the given points and sets new ones evenly between them: 3 points in 4 pieces give 9.
    // One piece returns the path unchanged.
    static std::vector<Vec2> Subdivided(const std::vector<Vec2>& path, int pieces) {
        std::vector<Vec2> finer{path.front()};
        for (std::size_t index = 1; index < path.size(); ++index) {
            for (int piece = 1; piece <= pieces; ++piece) {
                finer.push_back(
                    Lerp(path[index - 1], path[index], static_cast<float>(piece) / static_cast<float>(pieces)));
            }
        }
        return finer;
    }

    float Option(std::string_view key, float fallback) { return entry_.Take(key).Or(fallback); }

    AssetNode Required(std::string_view key) {
        AssetNode node;
        entry_.Require(key, node);
        return node;
    }

    int SidesBySize(float radius) const {
        // The count grows with the square root, so four times the radius gives twice the sides: a
        // radius of 1 gives 21, and a radius of 4 would give 42 but stops at 40.
        return std::clamp(RoundToInt(21 * std::sqrt(radius * fineness_.scale) * fineness_.detail), 4, 40);
    }

    int Sides(float radius) const {
        // A requested number is scaled by detail and has no upper limit, so 4 sides at detail 2
        // become 8.
        return fineness_.sides > 0 ? std::max(3, RoundToInt(static_cast<float>(fineness_.sides) * fineness_.detail))
                                   : std::max(5, SidesBySize(radius));
    }

    Surface Hose(const std::vector<Vec3>& path, const AssetNode& radiiNode) {
        const auto radii = AtLeast<float>(1, radiiNode);
        return solids::Tube(path, radii, entry_.Take("section").Or(Vec2(1)), Sides(std::ranges::max(radii)));
    }

    /// A star, a list of corners, or the two radii of an ellipse.
    std::vector<Vec2> Outline(const AssetNode& node) const {
        if (node.IsMap()) {
            const auto star = node["star"].As<Vec3>();
            return solids::Star(std::max(2, ToInt(star.x)), star.y, star.z);
        }
        // Lists inside the list mean corners; a plain pair such as [0.3, 0.2] means two radii.
        if (node.IsList() && !node.Items().empty() && node.Items().front().IsList()) {
            return AtLeast<Vec2>(3, node);
        }
        const auto radii = node.As<Vec2>();
        return solids::Ellipse(radii, Sides(std::max(radii.x, radii.y)) * 3 / 2);
    }

    AssetFields& entry_;
    Fineness fineness_;
    Vec3 limbEnd_;
};

struct ShapeType {
    std::string_view key;
    Surface (ShapeReader::*read)(const AssetNode&);
    ShapeKind kind = ShapeKind::Solid;
};

constexpr ShapeType shapeTypes[] = {{"ball", &ShapeReader::Ball},
                                    {"box", &ShapeReader::Box},
                                    {"cone", &ShapeReader::Cone},
                                    {"lathe", &ShapeReader::Lathe},
                                    {"tube", &ShapeReader::Tube},
                                    {"limb", &ShapeReader::Limb},
                                    {"ring", &ShapeReader::Ring},
                                    {"slab", &ShapeReader::Slab},
                                    {"sheet", &ShapeReader::Sheet},
                                    {"spot", &ShapeReader::Spot, ShapeKind::Paint},
                                    {"line", &ShapeReader::Line, ShapeKind::Paint},
                                    {"haze", &ShapeReader::Haze, ShapeKind::Haze}};

} // namespace

std::optional<ReadShape> ShapeOf(AssetFields& entry, const Fineness& fineness, Vec3 limbEnd) {
    ShapeReader reader(entry, fineness, limbEnd);
    // The first key in the table's order decides, if an entry holds several.
    for (const ShapeType& type : shapeTypes) {
        if (const AssetNode node = entry.Take(type.key)) {
            return ReadShape{type.kind, (reader.*type.read)(node)};
        }
    }
    return std::nullopt;
}

} // namespace scrimo
