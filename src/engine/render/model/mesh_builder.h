#pragma once

#include "engine/render/model/mesh.h"
#include "engine/render/model/shape_reader.h"

namespace scrimo {

/// Everything about a shape but its form.
struct Finish {
    std::vector<Color> colors{Color{}}; ///< From the bottom of the shape to its top.
    float brightness = 1;
    float glow = 0;     ///< How far it ignores shade and fog.
    float shine = 1;    ///< How much rim light and highlight it takes.
    float additive = 0; ///< How far it adds light in place of covering.
    float outline = 1;
    float lift = 0.015f; ///< Of paint, to clear the ridges of the facets under it.
    int bone = 0;

    int blendShape = 0;
    enum class Morph { None, Vanishes, Appears } morph = Morph::None;
};

/// Collects finished shapes into one mesh.
class MeshBuilder {
public:
    /// Paint goes onto the solids that are added after this.
    void ForgetCanvas() { canvas_.clear(); }
    /// False when the shape is paint that misses the solids under it.
    [[nodiscard]] bool Add(ReadShape shape, const Mat4& placement, const Finish& finish);

    Mesh Build() &&;

private:
    bool Project(Surface& paint, Vec3 direction, const Finish& finish) const;
    std::optional<Surface::Point> Hit(const Ray& ray, int bone) const;

    Mesh mesh_;
    std::array<std::vector<std::uint32_t>, Mesh::LayerCount> layers_;
    std::vector<std::uint32_t> canvas_;
};

} // namespace scrimo
