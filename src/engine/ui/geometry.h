#pragma once

#include "engine/math/vector.h"

#include <algorithm>
#include <optional>

namespace scrimo {

/// Room kept free along the sides of a rectangle.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Margins All(float room) { return {room, room, room, room}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// An upright rectangle; y is up.
struct Area {
    Vec2 min{};
    Vec2 max{};

    static Area Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Area Inset(Margins by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Area Inset(float by) const { return Inset(Margins::All(by)); }
    Area Moved(Vec2 by) const { return {min + by, max + by}; }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// How the flat space of a UI element lies on the screen: its origin and its two unit vectors, in pixels.
struct ScreenMapping {
    Vec2 origin{};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }

    /// The smallest upright rectangle of the screen that holds `local`.
    Area ToScreen(const Area& local) const {
        const Vec2 size = local.Size();
        return Area::Around(ToScreen(local.Center()), glm::abs(right) * size.x + glm::abs(up) * size.y);
    }

    /// None while the element is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 screen) const {
        const float determinant = right.x * up.y - right.y * up.x;
        if (determinant == 0) {
            return {};
        }
        const Vec2 offset = screen - origin;
        return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / determinant;
    }
};

} // namespace scrimo
