#pragma once

#include <chrono>
#include <cstdint>

namespace scrimo {

/// The wall clock counts in units of 100 nanoseconds, as stored dates do.
using WallDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using WallTime = std::chrono::time_point<std::chrono::system_clock, WallDuration>;

/// A world's date and time. It follows game time from wherever it was last set, so tests can move it at will; the
/// window loop keeps it on the machine's time.
class WallClock {
public:
    WallTime UtcNow() const { return now_; }
    /// What a clock on the player's wall shows, written as if it were UTC.
    WallTime LocalNow() const { return now_ + utcOffset; }

    void Set(WallTime utc) { now_ = utc; }
    /// Also backwards.
    void Move(double seconds);
    /// Takes the time and the time zone of this machine. Nothing else reads the real clock.
    void SetFromMachine();

    /// How far local time is ahead of UTC.
    std::chrono::seconds utcOffset{0};

private:
    WallTime now_{std::chrono::seconds{1'750'075'200}}; ///< 2025-06-16 12:00 UTC, until it is set.
};

} // namespace scrimo
