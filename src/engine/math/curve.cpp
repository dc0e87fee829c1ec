/*
 * Evaluate searches the keys by halving, which relies on the constructor having sorted them by
 * time.
 */
#include "engine/math/curve.h"

#include "engine/math/scalar.h"

namespace scrimo {

Curve::Curve(std::vector<Key> keys, Shape shape) : keys_(std::move(keys)), shape_(shape) {
    // Stable, so keys of equal time keep their given order and form a jump.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    // The first key strictly later than `time`, so the span below is never zero.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    if (next == keys_.end() || shape_ == Shape::Stepped) {
        return last.value;
    }
    const float progress = InverseLerp(last.time, next->time, time);
    return Lerp(last.value, next->value, shape_ == Shape::Smooth ? SmoothStep(progress) : progress);
}

} // namespace scrimo
