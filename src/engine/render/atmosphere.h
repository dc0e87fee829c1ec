#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace scrimo {

/// The light of a scene, and the sky behind it.
struct Lighting {
    Vec3 toSun{-0.45f, 0.75f, -0.55f};
    Color sun = Color::Hex(0xFFFAF0);   ///< Multiplies the side in the light.
    Color shade = Color::Hex(0xB0A2D8); ///< Multiplies the other.
    Color rim = Color::Hex(0xFFE9C4);
    Color ink = Color::Hex(0x241B3A); ///< Of outlines, and of the picture where there is nothing.

    Color fog = Color::Hex(0x7A4FB5);
    float fogStart = 6;   ///< The z at which things begin to fade into the fog.
    float fogDepth = 45;  ///< How much further they are gone.
    float fogHeight = 12; ///< They are also gone this far below the ground.

    std::string sky; ///< An SVG asset that covers the screen behind everything, or none.
};

/// Lights the picture while it is enabled.
class Atmosphere final : public Component {
public:
    Lighting lighting;

    /// Plain daylight when none is enabled.
    static Lighting Current();

    void OnEnable() override;
};

} // namespace scrimo
