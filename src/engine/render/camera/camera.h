#pragma once

#include "engine/scene/component.h"

namespace scrimo {

inline constexpr std::string_view mainCameraTag = "MainCamera";

/// The tangents of half the horizontal and half the vertical angle that a lens shows on the world's screen. A screen
/// narrower than 16:9 shows more above and below, so that no screen loses anything at the sides.
Vec2 LensReach(float fieldOfView);

/// A point of view along its object's forward axis. Its mappings know nothing of the world's bend: see `BendPoint`.
class Camera final : public Component {
public:
    float fieldOfView = 30; ///< Vertical, in degrees.
    float nearPlane = 0.5f;
    float farPlane = 200;

    /// The one that draws the picture: the running camera that was enabled last. Null when there is none.
    static Camera* Main();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// (0, 0) is the bottom left of the picture and (1, 1) the top right; z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// As `WorldToViewport`, in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;

    void OnEnable() override;
};

} // namespace scrimo
