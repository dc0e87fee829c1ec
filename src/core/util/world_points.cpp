/*
 * Finds what lies under the pointer by casting a ray from a camera, and picks random points in or
 * on a box's bounds. Both pointer queries share one raycast, limited to the given layers and to
 * the fixed reach, and give nothing on a miss.
 */
#include "core/util/world_points.h"

#include "core/util/kv_util_rand.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"

#include <glm/common.hpp>

namespace scrimo {
namespace {

std::optional<CastHit> UnderPointer(LayerMask hitLayer, const Camera& camera) {
    const Ray ray = camera.ScreenToRay(PerWorld<Input>().PointerPosition());
    return PerWorld<Physics>().Raycast(ray, CameraRayPosition::reach, hitLayer);
}

} // namespace

std::optional<Vec3> CameraRayPosition::GetPosition(LayerMask hitLayer, const Camera& gameCamera) {
    const auto hit = UnderPointer(hitLayer, gameCamera);
    return hit ? std::optional(hit->point) : std::nullopt;
}

SceneObject* CameraRayPosition::GetObject(LayerMask hitLayer, const Camera& gameCamera) {
    const auto hit = UnderPointer(hitLayer, gameCamera);
    return hit ? &hit->collider->Object() : nullptr;
}

Vec3 RandPosInBox::GetRandomPositionInBox(const BoxCollider& box) {
    const Vec3 extents = box.WorldBounds().extents;
    // Extents are half sizes, so each axis is drawn to both sides of the object's position.
    const auto within = [](float extent) { return KvUtilRand::RandRange(-extent, extent); };
    return box.Position() + Vec3{within(extents.x), within(extents.y), within(extents.z)};
}

Vec3 RandPosInBox::GetRandomPositionOnBound(const BoxCollider& box, PLANA plana) {
    const Bounds bounds = box.WorldBounds();
    // The comparisons become 1 or 0: XY gives (1, 1, 0), which removes z, and XYZ keeps all three
    // axes.
    const Vec3 inPlane{plana != PLANA::YZ, plana != PLANA::XZ, plana != PLANA::XY};
    // Normalized after the mask, which shortens the vector. The distance to the far corner then
    // carries the point to the surface or beyond, and the clamp brings it back: with half sizes 1,
    // 2, 2 about the centre, a direction along x goes out 3 and ends at 1.
    const Vec3 outward = Normalized(Rng().OnSphere() * inPlane) * Distance(box.Position(), bounds.Max());
    return glm::clamp(box.Position() + outward, bounds.Min(), bounds.Max());
}

} // namespace scrimo
