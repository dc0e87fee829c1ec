#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace scrimo {

/// A seeded generator. The standard distributions differ between libraries, so it brings its own: one seed gives
/// the same numbers everywhere. It is no source of secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, but not including, 1.
    float Unit();
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    /// From `low` up to, but not including, `high`; `low` when the range is empty.
    int Int(int low, int high);
    /// A position in a list that is not empty.
    std::size_t Index(std::size_t count) { return static_cast<std::size_t>(Bits() % count); }
    bool Chance(float probability) { return Unit() < probability; }

    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();

private:
    std::uint64_t state_;
};

} // namespace scrimo
