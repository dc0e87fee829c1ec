#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace scrimo {

/// Keeps a mix from clipping: turns it down at once when it gets too loud, and lets it swell back slowly.
class Limiter {
public:
    static constexpr float ceiling = 0.95f;

    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            level_ = std::max({std::abs(sample), level_ * release, ceiling});
            sample *= ceiling / level_;
        }
    }

private:
    static constexpr float release = 0.99995f; ///< Per sample: about 6 dB in a sixth of a second of stereo.

    float level_ = ceiling;
};

} // namespace scrimo
