#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace scrimo {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / pi); }

/// Unlike `std::clamp`, this is defined when the bounds cross: the lower one is tested first.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// The sign of 0 is +1, so that a direction made from it is never zero.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

constexpr float Lerp(float from, float to, float factor) { return from + (to - from) * Clamp01(factor); }

/// Where `value` lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float factor) {
    const float t = Clamp01(factor);
    return t * t * (3 - 2 * t);
}

inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

/// Wraps `value` into [0, length).
inline float Wrap(float value, float length) { return value - std::floor(value / length) * length; }

/// Truncates toward zero and saturates; NaN gives 0. A plain cast is undefined for all of these.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) {
        return Limits::max();
    }
    if (value <= Limits::min()) {
        return Limits::min();
    }
    return value > Limits::min() ? static_cast<int>(value) : 0;
}

inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

} // namespace scrimo
