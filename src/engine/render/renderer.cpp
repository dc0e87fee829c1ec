/*
 * Overlays the block on a copy of the material, where any value the block leaves unset falls
 * through.
 */
#include "engine/render/renderer.h"

namespace scrimo {

Material Renderer::Look() const {
    Material look = material;
    look.color = block.color.value_or(material.color);
    look.emission = block.emission.value_or(material.emission);
    look.rimBias = block.rimBias.value_or(material.rimBias);
    return look;
}

} // namespace scrimo
