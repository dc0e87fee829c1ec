#pragma once

#include "engine/render/camera/camera.h"
#include "engine/render/camera/target_group.h"

namespace scrimo {

/// A way to place the camera. Of the enabled ones, the `CameraDirector` shows that of the highest priority, and of
/// equals the one enabled last. Left to itself it stays where its object is.
class VirtualCamera final : public Component {
public:
    int priority = 10;
    float fieldOfView = 30;
    float blendSeconds = 0.6f; ///< How long the picture takes to come over to this camera.
    float damping = 0.25f;     ///< The seconds that it lags behind what it follows.

    /// Keeps its rotation and moves so that the whole group is seen, `trackedObjectOffset` off its centre.
    Handle<TargetGroup> group;
    /// Without a group, it stays `followOffset` from this.
    Handle<SceneObject> follow;
    Vec3 followOffset{0, 1.5f, -8};
    /// It aims `trackedObjectOffset` beside this. Both offsets are along the world's axes.
    Handle<SceneObject> lookAt;
    Vec3 trackedObjectOffset{0, 0, 0};

    /// Moves its object by one frame.
    void Advance();

    void OnEnable() override;

private:
    std::optional<Vec3> Goal() const;

    bool hasArrived_ = false;
};

/// Moves its object, and sets the lens of the camera on or below it, as the leading virtual camera says.
class CameraDirector final : public Component {
public:
    /// Follows the virtual cameras by one frame.
    void Direct();

    void OnEnable() override;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    Handle<VirtualCamera> live_;
    Shot blendStart_;
    float blendProgress_ = 1;
};

/// Sets the lens so that a ball around its target just fits: the lens of the virtual camera on its object, or else
/// that of `camera`.
class FieldOfViewFitter final : public Component {
public:
    Handle<Camera> camera;
    Handle<SceneObject> target;
    float targetRadius = 3;
    float zoomMultiplier = 1; ///< Scales the ball, so more shows more.
    float damping = 0.1f;

    void OnLateFrame() override;
};

/// Makes `rig` a director, with the main camera as its child. The child is free to be shaken.
Camera& AddCameraRig(SceneObject& rig);

} // namespace scrimo
