#pragma once

#include "engine/math/color.h"

namespace scrimo {

/// A rounded rectangle: a face with a gradient, standing on a lip, with an edge drawn round both.
struct PanelStyle {
    Color top;
    Color bottom = top;
    float radius = 0; ///< At most half the shorter side is used, so a large one makes a pill or a disc.
    float edge = 0;
    Color edgeColor = colors::black;
    float lip = 0;
    Color lipColor = colors::black;
    float shine = 0;  ///< Opacity of the gloss on the upper half of the face.
    float shadow = 0; ///< How far a faint shadow falls below the panel.
};

} // namespace scrimo
