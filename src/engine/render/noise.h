#pragma once

#include <cstdint>

namespace scrimo {

/// Random-looking numbers that follow from a seed alone. Looks draw from these, so they cannot change a battle and
/// need not be stored.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 0x85EBCA6Bu) {}

    /// From 0 up to 1.
    float Next() {
        std::uint32_t bits = state_ += 0x9E3779B9u;
        bits = (bits ^ bits >> 16) * 0x21F0AAADu;
        bits = (bits ^ bits >> 15) * 0x735A2D97u;
        return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state_;
};

} // namespace scrimo
