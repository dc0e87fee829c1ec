#include "support/rounds.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

namespace scrimo {
namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoull(text) : fallback;
}

} // namespace

void PlayRounds(int usualCount, const std::function<void(std::uint64_t seed)>& round) {
    const std::uint64_t first = FromEnvironment("SCRIMO_SEED", 1);
    const std::uint64_t count = FromEnvironment("SCRIMO_ROUNDS", usualCount);
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        // Ahead of the round, since a crash or a hang leaves no other trace of it.
        std::cout << "SCRIMO_SEED=" << seed << std::endl;
        EXPECT_NO_THROW(round(seed)) << "with the seed " << seed;
    }
}

} // namespace scrimo
