/*
 * Draws a light as two additive billboards, a glow and a flare, moved toward the eye from where
 * the object is drawn.
 */
#include "engine/render/effects/lens_flare.h"

#include "engine/render/draw_queue.h"
#include "engine/render/model_renderer.h"

namespace scrimo {

void LensFlare::Submit(DrawQueue& queue) const {
    constexpr float clearance = 0.6f; // Out of the lamp that makes it.
    const Vec3 source = DrawnMatrix(Object())[3];
    const Vec3 centre = source + Direction(source, queue.view.eye) * clearance;
    const Color color = Look().color * colors::white.WithAlpha(Clamp01(brightness * 1.5f));
    // The root makes the area follow the brightness: 0.25 gives half of `size`.
    const Vec2 extent(size * std::sqrt(std::max(brightness, 0.0f)));
    queue.AddBillboard(centre, extent, 0, {Picture::Glow, color, 1});
    // The rays turn by 4 degrees for each unit that the eye moves sideways.
    queue.AddBillboard(centre, extent, (source.x - queue.view.eye.x) * 4, {Picture::Flare, color, 1});
}

} // namespace scrimo
