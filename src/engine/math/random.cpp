/*
 * Every draw advances the one counter through Bits, so the order and number of calls decide what
 * follows from a seed.
 */
#include "engine/math/random.h"

namespace scrimo {

// SplitMix64: a counter, scrambled. Every seed is a good one, also 0 and neighbouring numbers.
std::uint64_t Random::Bits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// A float holds 24 bits exactly, so the result cannot round up to 1.
float Random::Unit() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

int Random::Int(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Subtracted in 64 bits, as the span may not fit an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

Vec2 Random::InsideCircle() {
    const float angle = Range(0, 2 * pi);
    // Area grows with the radius squared; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Unit());
}

Vec3 Random::InsideSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Unit());
}

Vec3 Random::OnSphere() {
    // Equal bands of height have equal area on a sphere, so this spreads evenly.
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace scrimo
