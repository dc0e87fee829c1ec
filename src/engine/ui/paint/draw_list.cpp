/*
 * Turns convex quadrilaterals into vertices, triangle indices and batches, cutting each by the
 * current half planes first. AddQuad runs one working polygon through ClipPolygon for each plane
 * and appends what is left. Batches follow the order of the calls, so callers must add things back
 * to front.
 */
#include "engine/ui/paint/draw_list.h"

namespace scrimo {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips.clear();
}

void DrawList::ClipTo(const std::optional<Area>& area) {
    clips.clear();
    if (area) {
        clips = {{area->min, {1, 0}}, {area->min, {0, 1}}, {area->max, {-1, 0}}, {area->max, {0, -1}}};
    }
}

void DrawList::AddQuad(int page, const std::array<Corner, 4>& corners) {
    polygon_.assign(corners.begin(), corners.end());
    for (const HalfPlane& plane : clips) {
        ClipPolygon(plane);
    }
    if (polygon_.size() < 3) {
        return;
    }

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Corner& corner : polygon_) {
        const glm::u8vec4 bytes(glm::clamp(corner.color, 0.0f, 1.0f) * 255.0f + 0.5f);
        vertices_.push_back({corner.position, corner.texel, {bytes.r, bytes.g, bytes.b, bytes.a}});
    }
    // Only the last batch may be extended; joining an earlier one of the same page would paint
    // this quadrilateral beneath what came between.
    if (batches_.empty() || batches_.back().page != page) {
        batches_.push_back({.page = page, .firstIndex = indices_.size()});
    }
    // A convex shape stays convex when clipped, so a fan covers it: five corners give three
    // triangles.
    for (std::uint32_t i = 2; i < polygon_.size(); ++i) {
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    }
    batches_.back().indexCount = indices_.size() - batches_.back().firstIndex;
}

void DrawList::ClipPolygon(const HalfPlane& plane) {
    auto depth = [&](const Corner& corner) { return glm::dot(plane.inward, corner.position - plane.through); };
    if (std::ranges::all_of(polygon_, [&](const Corner& corner) { return depth(corner) >= 0; })) {
        return;
    }

    clipped_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
        const Corner& from = polygon_[i];
        const Corner& to = polygon_[(i + 1) % polygon_.size()];
        if (depth(from) >= 0) {
            clipped_.push_back(from);
        }
        if ((depth(from) >= 0) == (depth(to) >= 0)) {
            continue;
        }
        // Depth changes linearly along a side: from 3 to -1 the crossing lies 3/4 of the way. The
        // two signs differ here, so the divisor is never zero.
        const float along = depth(from) / (depth(from) - depth(to));
        clipped_.push_back({.position = glm::mix(from.position, to.position, along),
                            .texel = glm::mix(from.texel, to.texel, along),
                            .color = glm::mix(from.color, to.color, along)});
    }
    polygon_.swap(clipped_);
}

} // namespace scrimo
