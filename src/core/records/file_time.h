#pragma once

#include "engine/time/wall_clock.h"

#include <cstdint>

// Stored dates are file times: units of 100 nanoseconds since the start of 1601. Chests count in UTC. The stamina and
// the card shop's day count the local clock as if it were UTC. The two kinds are never compared with each other.

namespace scrimo {

std::int64_t ToFileTime(WallTime time);
WallTime FromFileTime(std::int64_t fileTime);

std::int64_t UtcFileTime();
std::int64_t LocalFileTime();

// Neither overflows, whatever a stored record holds.
double SecondsBetween(std::int64_t from, std::int64_t to);
std::int64_t AddSeconds(std::int64_t fileTime, double seconds);

/// A date as a record of its own.
struct JsonDateTime {
    std::int64_t value = 0;

    static JsonDateTime FromDate(WallTime date) { return {ToFileTime(date)}; }
    WallTime ToDate() const { return FromFileTime(value); }
};

} // namespace scrimo
