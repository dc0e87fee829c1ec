/*
 * A plain value type whose operations work on all four channels alike, alpha included, and do not
 * clamp, so results can leave the range from 0 to 1.
 */
#pragma once

#include "engine/math/scalar.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace scrimo {

/// A colour as it is displayed, each channel from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Moves one byte to the bottom and scales it: 0x80 becomes 128 / 255, about 0.5. Bits
        // above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // This fades as well as darkens; to change the opacity alone, use WithAlpha.
    friend constexpr Color operator*(Color x, float factor) { return x * Color{factor, factor, factor, factor}; }
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color Lerp(Color from, Color to, float factor) {
    return {Lerp(from.r, to.r, factor), Lerp(from.g, to.g, factor), Lerp(from.b, to.b, factor),
            Lerp(from.a, to.a, factor)};
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
// Its hidden colour is black, so a Lerp from white to it turns grey while it fades.
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
} // namespace colors

} // namespace scrimo
