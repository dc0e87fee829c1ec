#pragma once

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

#include <map>
#include <string>

namespace scrimo {

/// Reads the picture files behind sprites: "icons/gold" is assets/art/icons/gold.svg, "flags/pt" is the system's flag
/// of that country, and an absolute path stands for itself. One per world.
class Pictures {
public:
    /// The size that the picture was made in. Zero, and an error logged once, when it cannot be read.
    Vec2 NaturalSize(const Sprite& sprite);

    /// The picture file scaled to cover `width` by `height` pixels; what stands over is cut off evenly.
    Bitmap Load(const Sprite& sprite, int width, int height);

private:
    std::map<std::string, Vec2, std::less<>> sizes_;
};

} // namespace scrimo
