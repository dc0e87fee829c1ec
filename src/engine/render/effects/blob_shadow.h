#pragma once

#include "engine/render/renderer.h"

namespace scrimo {

/// A soft shadow on the floor under its object, which shrinks as the object rises; over a drop there is none.
class BlobShadow final : public Renderer {
public:
    BlobShadow() { sortingOrder = -100; }

    float radius = 0.55f;
    /// The colour of a ring around it that tells a fighter's team; clear for none.
    Color marker = colors::clear;
    LayerMask floors = Layer::Default;

    void Submit(DrawQueue& queue) const override;
};

} // namespace scrimo
