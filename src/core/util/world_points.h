#pragma once

#include "engine/math/vector.h"
#include "engine/scene/layer.h"

#include <optional>

namespace scrimo {

class BoxCollider;
class Camera;
class SceneObject;

/// What the pointer points at, as seen by a camera.
struct CameraRayPosition {
    static constexpr float reach = 100;

    static std::optional<Vec3> GetPosition(LayerMask hitLayer, const Camera& gameCamera);
    static SceneObject* GetObject(LayerMask hitLayer, const Camera& gameCamera);
};

/// Random points of a box's bounds, about the position of its object.
struct RandPosInBox {
    enum class PLANA { XYZ, XY, XZ, YZ };

    static Vec3 GetRandomPositionInBox(const BoxCollider& box);
    /// On the surface, in a direction that lies in the plane.
    static Vec3 GetRandomPositionOnBound(const BoxCollider& box, PLANA plana);
};

} // namespace scrimo
