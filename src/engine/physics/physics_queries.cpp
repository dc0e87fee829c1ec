/*
 * Answers spatial queries by testing the cached shapes of the running colliders one after another.
 * Each query has `Refresh` run first, so placements written since the last step count, and filters
 * by layer before the exact shape test.
 */
#include "engine/physics/physics.h"

namespace scrimo {

std::optional<CastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    Refresh();
    const Vec3 direction = Normalized(ray.direction);
    std::optional<CastHit> nearest;
    for (Collider* collider : colliders_) {
        if (collider->isTrigger || !layers.Has(collider->Object().GetLayer())) {
            continue;
        }
        if (const auto impact = CastRay(collider->tracked_.shape, ray.origin, direction, maxDistance)) {
            nearest = CastHit{*impact, collider};
            // Shortening the ray leaves only hits at least as near to replace this one: after a
            // hit at 4, a collider at 6 is out of reach.
            maxDistance = impact->distance;
        }
    }
    return nearest;
}

void Physics::Sweep(const Shape& shape, Vec3 direction, float maxDistance, LayerMask layers,
                    std::vector<CastHit>& hits) {
    Refresh();
    hits.clear();
    for (Collider* collider : colliders_) {
        if (!layers.Has(collider->Object().GetLayer())) {
            continue;
        }
        if (const auto impact = CastShape(collider->tracked_.shape, shape, Normalized(direction), maxDistance)) {
            hits.insert(std::ranges::upper_bound(hits, impact->distance, {}, &CastHit::distance), {*impact, collider});
        }
    }
}

std::span<Collider*> Physics::Overlapping(const Shape& shape, std::span<Collider*> buffer, LayerMask layers) {
    Refresh();
    const auto rank = [](const Collider* collider) {
        return collider->isTrigger ? 2 : collider->tracked_.body != nullptr ? 1 : 0;
    };
    const Bounds bounds = BoundsOf(shape);
    std::size_t count = 0;
    for (Collider* collider : colliders_) {
        if (!bounds.Intersects(collider->tracked_.bounds) || !layers.Has(collider->Object().GetLayer())) {
            continue;
        }
        const auto filled = buffer.first(count);
        const auto place = std::ranges::upper_bound(filled, rank(collider), {}, rank);
        // The place is the buffer's end only when the buffer is full and nothing in it ranks
        // behind the newcomer. Otherwise a full buffer loses its last entry: with room for two and
        // ranks 1 and 2 inside, a static solid leaves 0 and 1.
        if (place != buffer.end() && Overlap(shape, collider->tracked_.shape)) {
            count = std::min(count + 1, buffer.size());
            std::shift_right(place, buffer.first(count).end(), 1);
            *place = collider;
        }
    }
    return buffer.first(count);
}

std::vector<Collider*> Physics::AllOverlapping(const Shape& shape, LayerMask layers) {
    // There is room for every running collider, so none is dropped.
    std::vector<Collider*> found(colliders_.size());
    found.resize(Overlapping(shape, found, layers).size());
    return found;
}

} // namespace scrimo
