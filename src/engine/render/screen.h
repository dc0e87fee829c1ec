#pragma once

#include "engine/math/vector.h"

namespace scrimo {

/// The size of the picture in pixels, one per world (`PerWorld<Screen>()`). Screen points have their origin at the
/// bottom left, with y up.
struct Screen {
    int width = 1280;
    int height = 720;

    Vec2 Size() const { return Vec2(width, height); }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

} // namespace scrimo
