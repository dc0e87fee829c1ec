#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <array>
#include <cstdint>
#include <vector>

namespace scrimo {

inline constexpr int maxBones = 32;
inline constexpr int maxBlendShapes = 4;

using Bytes4 = std::array<std::uint8_t, 4>;

/// Four values from 0 to 1.
inline Bytes4 ToBytes(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// All the shapes of a model, baked together. Figures are jointed like toys: each vertex goes with one bone.
struct Mesh {
    struct Vertex {
        Vec3 position; ///< In its bone's space.
        Vec3 normal;
        Vec3 outline; ///< Where the ink lies from here, in line widths.
        Vec4 morph;   ///< The move at the full weight of a blend shape, and the number of that shape.
        Vec2 uv;
        Bytes4 color;
        Bytes4 traits; ///< The bone's number; then glow, shine and additiveness.
    };

    /// The triangles are sorted by how they are drawn.
    enum Layer {
        Plain,   ///< Solid.
        Inked,   ///< Solid, with an outline.
        Painted, ///< Laid over the solids in order, such as eyes.
        Sheer,   ///< See-through, from both sides.
        LayerCount
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Where each layer starts among the indices, and where the last ends.
    std::array<std::size_t, LayerCount + 1> starts{};

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

} // namespace scrimo
