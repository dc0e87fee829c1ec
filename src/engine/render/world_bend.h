#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// How far the drawn world droops with distance from the origin: to both sides, and toward the horizon.
struct Bend {
    float sideways = 0;
    float away = 0;

    Vec3 Apply(Vec3 point) const {
        const float depth = std::max(point.z, 0.0f);
        return {point.x, point.y - sideways * point.x * point.x - away * depth * depth, point.z};
    }
};

/// Bends the picture while it is enabled. Physics and rules stay in the straight world.
class WorldBend final : public Component {
public:
    Bend bend{.sideways = 0.002f, .away = 0.005f};

    /// No bend at all when none is enabled.
    static Bend Current();

    void OnEnable() override;
};

/// Where a point of the world appears in the bent one.
inline Vec3 BendPoint(Vec3 point) { return WorldBend::Current().Apply(point); }

/// Stays where its target appears, so that cameras frame what is seen.
class BendFollower final : public Component {
public:
    Handle<SceneObject> target;
    bool followsX = true;
    bool followsY = true;
    bool followsZ = true;

    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override;
};

} // namespace scrimo
