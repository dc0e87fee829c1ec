/*
 * Holds a date and time that changes only when it is set, moved by some seconds or read from the
 * machine.
 */
#include "engine/time/wall_clock.h"

#include <ctime>

namespace scrimo {

void WallClock::Move(double seconds) {
    now_ += std::chrono::round<WallDuration>(std::chrono::duration<double>(seconds));
}

void WallClock::SetFromMachine() {
    const auto now = std::chrono::system_clock::now();
    now_ = std::chrono::floor<WallDuration>(now);

    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // If the conversion fails, the former offset stays.
    if (localtime_r(&seconds, &local) != nullptr) {
        utcOffset = std::chrono::seconds{local.tm_gmtoff};
    }
}

} // namespace scrimo
