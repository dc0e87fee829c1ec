#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace scrimo {

class DrawQueue;

/// Whatever shows in the scene's picture while it is enabled. Renderers hold no GL state, and do the work of drawing
/// only when a picture is made.
class Renderer : public Component {
public:
    Material material; ///< Its own.
    PropertyBlock block;
    /// Of two see-through things, the higher order covers the lower; equal ones go by distance.
    int sortingOrder = 0;

    /// The material with the block laid over it.
    Material Look() const;

    virtual void Submit(DrawQueue& queue) const = 0;
};

} // namespace scrimo
