#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <optional>
#include <string>

namespace scrimo {

/// How a renderer's surface looks, on top of the colours of its model or effect.
struct Material {
    Color color; ///< Multiplies every colour; an alpha below 1 makes it see-through.
    Color emission = colors::black;
    float rimBias = 1; ///< 1 is the usual thin rim light; it floods the surface as this falls toward -1.

    std::string texture; ///< An SVG or PNG asset that repeats over the surface, or none.
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
};

/// Values that stand in for those of a material, without changing it.
struct PropertyBlock {
    std::optional<Color> color;
    std::optional<Color> emission;
    std::optional<float> rimBias;
};

} // namespace scrimo
