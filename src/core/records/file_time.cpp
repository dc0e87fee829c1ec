/*
 * Converts between wall-clock times and stored file times and does arithmetic on them. Inputs and
 * results are pulled by OnCalendar into the range from 0 to the end of 9999, so a damaged number
 * still gives a date.
 */
#include "core/records/file_time.h"

#include "engine/scene/world.h"

namespace scrimo {
namespace {

constexpr std::int64_t ticksPerSecond = WallDuration::period::den;
constexpr std::int64_t fileTimeOf1970 = 116'444'736'000'000'000;
constexpr std::int64_t lastFileTime = 2'650'467'743'999'999'999; // the end of the year 9999

std::int64_t OnCalendar(std::int64_t fileTime) { return std::clamp<std::int64_t>(fileTime, 0, lastFileTime); }

} // namespace

std::int64_t ToFileTime(WallTime time) {
    // Capped before the addition, since a far later time plus the offset could pass 64 bits.
    return OnCalendar(std::min(time.time_since_epoch().count(), lastFileTime) + fileTimeOf1970);
}

WallTime FromFileTime(std::int64_t fileTime) { return WallTime(WallDuration(OnCalendar(fileTime) - fileTimeOf1970)); }

std::int64_t UtcFileTime() { return ToFileTime(TheWorld().wallClock.UtcNow()); }

std::int64_t LocalFileTime() { return ToFileTime(TheWorld().wallClock.LocalNow()); }

double SecondsBetween(std::int64_t from, std::int64_t to) {
    return static_cast<double>(OnCalendar(to) - OnCalendar(from)) / ticksPerSecond;
}

std::int64_t AddSeconds(std::int64_t fileTime, double seconds) {
    constexpr auto longest = static_cast<double>(lastFileTime);
    // Clamped while still a double, as rounding a value beyond 64 bits has no defined result. Each
    // term is then at most about 2.65e18 in size, so the sum fits.
    return OnCalendar(OnCalendar(fileTime) + std::llround(std::clamp(seconds * ticksPerSecond, -longest, longest)));
}

} // namespace scrimo
