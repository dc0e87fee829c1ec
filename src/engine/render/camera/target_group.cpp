/*
 * Finds where a camera of a given rotation should look, and from how far, to show the group's
 * members as balls. It works along the camera's axes, where fitting is a comparison per axis, and
 * turns the centre back into the world at the end.
 */
#include "engine/render/camera/target_group.h"

namespace scrimo {
namespace {

constexpr float forgettingDistance = 15;
/// How far the centre leans from the middle of the group toward its heavy members, while all of them fit.
constexpr float usualLean = 0.25f;

} // namespace

std::optional<TargetGroup::Frame> TargetGroup::Fit(Quat rotation, Vec2 lensReach) const {
    std::vector<Vec4> balls; // Along the camera's axes, each with its radius.
    Vec3 low(infinity);
    Vec3 high(-infinity);
    Vec3 weighted(0);
    float totalWeight = 0;
    for (const auto& [target, weight, radius] : targets) {
        if (!target || !target->IsActive() || weight <= 0) {
            continue;
        }
        // A target outside the box counts as if at its edge, until it is further out than the
        // forgetting distance.
        const Vec3 inBox = glm::clamp(target->Position(), lowCorner, highCorner);
        if (Distance(inBox, target->Position()) > forgettingDistance) {
            continue;
        }
        const Vec3 seen = Inverse(rotation) * inBox;
        balls.emplace_back(seen, radius);
        low = glm::min(low, seen - radius);
        high = glm::max(high, seen + radius);
        weighted += seen * weight;
        totalWeight += weight;
    }
    // Past this point the total weight is above 0, so the mean can be divided.
    if (balls.empty()) {
        return std::nullopt;
    }

    const auto distanceFor = [&](Vec3 centre) {
        float needed = minDistance;
        for (const Vec4& ball : balls) {
            const Vec3 offset = Vec3(ball) - centre;
            // The lens shows `lensReach` times the depth to each side. A ball 4 to the side with
            // radius 1, no margin, reach 0.5 and 2 beyond the centre needs 5 / 0.5 - 2 = 8.
            const Vec2 distances = (glm::abs(Vec2(offset)) + ball.w + Vec2(margin, 0)) / lensReach - offset.z;
            needed = std::max({needed, distances.x, distances.y});
        }
        return needed;
    };
    const Vec3 mean = weighted / totalWeight;
    const Vec3 centre = Lerp((low + high) / 2.0f, mean, usualLean);
    const float needed = distanceFor(centre);
    // When not all can fit, the centre moves on to the weighted mean: with a maximum of 20 and 25
    // needed, it goes halfway.
    const float overflow = InverseLerp(maxDistance, maxDistance * 1.5f, needed);
    return Frame{rotation * Lerp(centre, mean, overflow), std::min(needed, maxDistance)};
}

} // namespace scrimo
