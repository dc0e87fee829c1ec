#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace scrimo {

/// Things that a virtual camera keeps in the picture together.
class TargetGroup final : public Component {
public:
    struct Target {
        Handle<SceneObject> target;
        float weight = 1; ///< How much the picture is centred on it, and whom it stays with when not all fit.
        float radius = 1; ///< The room that it gets.
    };

    /// What a camera looks at, and from how far.
    struct Frame {
        Vec3 centre;
        float distance = 0;
    };

    std::vector<Target> targets;
    float margin = 0; ///< More room at both sides, for a camera that lags behind runners.
    float minDistance = 11;
    float maxDistance = 28;
    /// The camera does not follow a target out of this box, and forgets one that has gone far beyond it.
    Vec3 lowCorner{-30, -1, -10};
    Vec3 highCorner{30, 5, 10};

    /// For a camera that is turned so and has that `LensReach`. None while there is nothing to show.
    std::optional<Frame> Fit(Quat rotation, Vec2 lensReach) const;
};

} // namespace scrimo
