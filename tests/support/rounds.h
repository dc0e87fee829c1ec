#pragma once

#include "engine/math/random.h"

#include <functional>

namespace scrimo {

/// Plays the rounds of a stress test, each from a seed of its own, so that one that fails can be played again alone.
/// The environment's SCRIMO_ROUNDS takes the place of `usualCount`, and SCRIMO_SEED is the first seed.
void PlayRounds(int usualCount, const std::function<void(std::uint64_t seed)>& round);

template <class List> const auto& Pick(const List& list, Random& random) {
    return std::data(list)[random.Index(std::size(list))];
}

} // namespace scrimo
