/*
 * Maps between the world, the picture and its pixels. The projection, viewport points and rays all
 * take their width from `LensReach`, so they agree with one another on any screen.
 */
#include "engine/render/camera/camera.h"

#include "engine/render/latest.h"
#include "engine/render/screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace scrimo {
namespace {

constexpr float designAspect = 16.0f / 9;

} // namespace

Vec2 LensReach(float fieldOfView) {
    const float aspect = PerWorld<Screen>().Aspect();
    // On a 4:3 screen at 30 degrees the last factor is 1.33: the vertical 0.268 grows to 0.357,
    // and the horizontal stays at 0.476, as on 16:9.
    return Vec2(aspect, 1) * std::tan(Radians(fieldOfView) / 2) * std::max(1.0f, designAspect / aspect);
}

Camera* Camera::Main() { return PerWorld<Latest<Camera>>().Get(); }

void Camera::OnEnable() { PerWorld<Latest<Camera>>().Add(*this); }

Mat4 Camera::ViewMatrix() const {
    const Quat turn = Inverse(Object().Rotation());
    return Compose(turn * -Position(), turn, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 edge = LensReach(fieldOfView) * nearPlane;
    return glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = Inverse(Object().Rotation()) * (point - Position());
    // Kept away from 0 on its own side, so that a point level with the camera does not blow up the
    // division; the z returned is the unclamped one.
    const float depth = Sign(seen.z) * std::max(std::abs(seen.z), negligibleLength);
    return {Vec2(seen) / (LensReach(fieldOfView) * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PerWorld<Screen>().Size(), 1); }

Ray Camera::ScreenToRay(Vec2 pixel) const {
    // Undoes `WorldToViewport`: the middle pixel gives slope 0, straight ahead.
    const Vec2 slope = (pixel / PerWorld<Screen>().Size() * 2.0f - 1.0f) * LensReach(fieldOfView);
    return {Position(), Object().Rotation() * Normalized(Vec3(slope, 1))};
}

} // namespace scrimo
