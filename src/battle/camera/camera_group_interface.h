#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class PlayerControl;
class TargetGroup;

/// Keeps the fighters in the battle camera's group, and the humans' nearer to its middle. Each fighter is there by
/// way of a point that follows it through the world's bend, so the camera frames it where it is seen.
class CameraGroupInterface final : public Component {
public:
    Handle<TargetGroup> cineTargetGroup;
    Event<> EventCameraInited;

    Handle<SceneObject> playerCurveFollow; ///< The first player's point.

    /// Builds the group from every fighter in the scene.
    void AddPlayerToCameraGroup();
    /// Builds it from those that are in play.
    void ReCreateTarget();

private:
    void Frame(const std::vector<PlayerControl*>& fighters);
    SceneObject& PointOf(PlayerControl& fighter);

    std::vector<std::pair<Handle<PlayerControl>, Handle<SceneObject>>> dictPlayerTarget;
};

} // namespace scrimo
