#pragma once

#include "engine/ui/geometry.h"

namespace scrimo {

/// Points of a rectangle, as fractions of it.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 center{0.5f, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 bottomRight{1, 0};
} // namespace anchor

/// Where a rectangle lies in its parent's. Where the two anchors differ, it stretches with the parent.
struct Place {
    Vec2 anchorMin = anchor::center;
    Vec2 anchorMax = anchor::center;
    Vec2 pivot = anchor::center; ///< The point of the rectangle that is its object's origin.
    Vec2 offset{};               ///< Of the pivot, from the matching point between the anchors; y is up.
    Vec2 size{100, 100};         ///< Added to the distance between the anchors.

    bool operator==(const Place&) const = default;

    /// The same rectangle, turning and scaling about another of its points.
    Place Pivoted(Vec2 point) const { return {anchorMin, anchorMax, point, offset + (point - pivot) * size, size}; }
};

/// The usual places. All of them turn and scale about their middle.
namespace place {

/// A rectangle whose `point` (a corner, the middle of a side) lies `offset` from the same point of the parent.
inline Place At(Vec2 point, Vec2 offset, Vec2 size) {
    return Place{point, point, point, offset, size}.Pivoted(anchor::center);
}
/// In the middle; also for the children of a stack or a grid, which only need a size.
inline Place Sized(float width, float height) { return {.size = {width, height}}; }

/// The part of the parent between two anchors, less the margins.
inline Place Between(Vec2 from, Vec2 to, Margins margins = {}) {
    return Place{from, to, anchor::bottomLeft, {margins.left, margins.bottom}, -margins.Total()}.Pivoted(
        anchor::center);
}
inline Place Fill(Margins margins = {}) { return Between(anchor::bottomLeft, anchor::topRight, margins); }
inline Place Fill(float margin) { return Fill(Margins::All(margin)); }

// Strips along one side of the parent. The margin on the side opposite is not used.

inline Place Top(float height, Margins margins = {}) {
    margins.bottom = -margins.top - height;
    return Between(anchor::topLeft, anchor::topRight, margins);
}
inline Place Bottom(float height, Margins margins = {}) {
    margins.top = -margins.bottom - height;
    return Between(anchor::bottomLeft, anchor::bottomRight, margins);
}
inline Place Left(float width, Margins margins = {}) {
    margins.right = -margins.left - width;
    return Between(anchor::bottomLeft, anchor::topLeft, margins);
}
inline Place Right(float width, Margins margins = {}) {
    margins.left = -margins.right - width;
    return Between(anchor::bottomRight, anchor::topRight, margins);
}

} // namespace place

} // namespace scrimo
