#pragma once

#include "engine/asset/asset_node.h"
#include "engine/render/model/solids.h"

#include <optional>

namespace scrimo {

/// What decides how many facets a shape gets.
struct Fineness {
    float scale = 1;  ///< Of the shape within its model.
    float detail = 1; ///< Multiplies the number.
    int sides = 0;    ///< A number that was asked for; at 0 it follows from the size.
};

enum class ShapeKind {
    Solid,
    Paint, ///< To be projected along -z onto the solid before it.
    Haze
};

struct ReadShape {
    ShapeKind kind = ShapeKind::Solid;
    Surface surface;
};

/// The shape that an entry of a model describes, in the entry's own space. `limbEnd` is where the next joint lies.
std::optional<ReadShape> ShapeOf(AssetFields& entry, const Fineness& fineness, Vec3 limbEnd);

} // namespace scrimo
