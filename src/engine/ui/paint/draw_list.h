#pragma once

#include "engine/ui/geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace scrimo {

/// The points p of the screen with dot(inward, p - through) >= 0.
struct HalfPlane {
    Vec2 through{};
    Vec2 inward{};
};

/// The triangles of a frame's interface, back to front. They are clipped here, so clipping costs no draw call.
class DrawList {
public:
    /// The page of a batch that needs no texture.
    static constexpr int plain = -1;

    struct Corner {
        Vec2 position{};
        Vec2 texel{};
        Vec4 color{}; ///< Premultiplied.
    };
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        std::array<std::uint8_t, 4> color;
    };
    struct Batch {
        int page = plain;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Clear();
    /// Replaces `clips` by the sides of an area of the screen, or by nothing.
    void ClipTo(const std::optional<Area>& area);
    /// Adds what lies inside all of `clips` of a convex quadrilateral.
    void AddQuad(int page, const std::array<Corner, 4>& corners);

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }

    std::vector<HalfPlane> clips;

private:
    void ClipPolygon(const HalfPlane& plane);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Corner> polygon_;
    std::vector<Corner> clipped_;
};

} // namespace scrimo
