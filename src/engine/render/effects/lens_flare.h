#pragma once

#include "engine/render/renderer.h"

namespace scrimo {

/// The halo and rays of a bright light, in the material's colour.
class LensFlare final : public Renderer {
public:
    float brightness = 0.5f; ///< Scales both its strength and its size.
    float size = 3;          ///< At a brightness of 1.

    void Submit(DrawQueue& queue) const override;
};

} // namespace scrimo
