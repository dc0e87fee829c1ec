#pragma once

#include "fighters/player_control.h"

#include <optional>

namespace scrimo {

/// Aims a skill that goes straight ahead: during its wind-up the fighter eases into the depth of the nearest enemy
/// ahead, unless an enemy ahead is in its lane already.
class LaneSlide {
public:
    static constexpr float laneHalfWidth = 0.75f;
    static constexpr float reachInDepth = 2;
    static constexpr float usualRate = 3;

    LaneSlide() = default;
    /// Chooses the lane, once and for all.
    explicit LaneSlide(const PlayerControl& fighter);

    /// One frame of the wind-up. It also holds the fighter at the x and the height that it began with.
    void Advance(float rate = usualRate) const;

private:
    Handle<SceneObject> slider;
    std::optional<Vec3> slidePoint;
};

} // namespace scrimo
