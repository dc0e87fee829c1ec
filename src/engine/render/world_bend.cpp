/*
 * Finds the bend in force and places followers on the bent point, keeping their own coordinate on
 * each axis they do not follow.
 */
#include "engine/render/world_bend.h"

#include "engine/render/latest.h"

namespace scrimo {

Bend WorldBend::Current() {
    const WorldBend* current = PerWorld<Latest<WorldBend>>().Get();
    return current != nullptr ? current->bend : Bend{};
}

void WorldBend::OnEnable() { PerWorld<Latest<WorldBend>>().Add(*this); }

void BendFollower::OnLateFrame() {
    if (target) {
        // With sideways 0.002 and away 0.005, a target at (10, 0, 20) is seen at y = -0.2 - 2 =
        // -2.2.
        const Vec3 seen = BendPoint(target->Position());
        const Vec3 own = Position();
        Object().SetPosition({followsX ? seen.x : own.x, followsY ? seen.y : own.y, followsZ ? seen.z : own.z});
    }
}

} // namespace scrimo
