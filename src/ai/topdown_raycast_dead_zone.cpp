/*
 * Casts a ray 10 units straight down through the Default layer, and treats a miss like a floor
 * tagged deadZone.
 */
#include "ai/topdown_raycast_dead_zone.h"

#include "engine/physics/physics.h"
#include "fighters/names.h"

namespace scrimo {

bool TopdownRaycastDeadZone::RaycastDeadZoneOrEmpty(Vec3 position) {
    constexpr float probeDepth = 10;
    const auto ground = PerWorld<Physics>().Raycast({position, axis::down}, probeDepth, Layer::Default);
    return !ground || ground->collider->Object().tag == tags::deadZone;
}

} // namespace scrimo
