/*
 * Finds the floor with a ray straight down and lays level quads just above it: the shadow, which
 * fades and shrinks with height, and over it a ring of constant size if the marker has any alpha.
 */
#include "engine/render/effects/blob_shadow.h"

#include "engine/physics/physics.h"
#include "engine/render/draw_queue.h"

namespace scrimo {

void BlobShadow::Submit(DrawQueue& queue) const {
    constexpr float reach = 9;
    constexpr float lift = 0.04f;
    constexpr float strength = 0.5f;
    constexpr float headroom = 0.4f; // An object that stands on the floor may have sunk into it a little.
    const auto floor = PerWorld<Physics>().Raycast({Position() + axis::up * headroom, axis::down}, reach, floors);
    if (!floor) {
        return;
    }
    const float height = floor->distance - headroom;
    const Vec3 centre = Position() + axis::up * (lift - height);
    // 1 on the floor and 0 at `reach`: a height of 4.5 gives 0.5, thus 0.85 of the radius and an
    // alpha of 0.25.
    const float nearness = InverseLerp(reach, 0, height);
    const auto lay = [&](float size, const Brush& brush) {
        queue.AddQuad(centre, axis::right * size, axis::forward * size, brush);
    };
    lay(radius * Lerp(0.5f, 1.2f, nearness), {Picture::Shadow, queue.view.lighting.ink.WithAlpha(strength * nearness)});
    if (marker.a > 0) {
        lay(radius * 1.3f, {Picture::Marker, marker});
    }
}

} // namespace scrimo
