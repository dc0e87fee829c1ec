#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// The cliff probe, which computer fighters ask before they step, jump or roll.
class TopdownRaycastDeadZone final : public Component {
public:
    /// True for unsafe ground: no floor below the point, or a floor that kills.
    static bool RaycastDeadZoneOrEmpty(Vec3 position);
};

} // namespace scrimo
