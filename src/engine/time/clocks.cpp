/*
 * Paces each object's time line by its own scale times a shared one, and puts the shared scales
 * back to 1 when a scene loads in single mode.
 */
#include "engine/time/clocks.h"

namespace scrimo {

Clocks::Clocks(World& world) {
    world.scenes.eventLoaded.Bind(*this, [this](Scene& /*scene*/, LoadMode mode) {
        if (mode == LoadMode::Single) {
            for (auto& [name, clock] : clocks_) {
                clock.localTimeScale = 1;
            }
        }
    });
}

GlobalClock& Clocks::Named(std::string_view name) { return clocks_[std::string(name)]; }

float LocalClock::TimeScale() const {
    return std::max(localTimeScale, 0.0f) * (parent_ ? std::max(parent_->localTimeScale, 0.0f) : 1);
}

Routine LocalClock::WaitOn(Handle<const LocalClock> clock, float seconds) {
    // Summed steps can fall a hair short of the end, which would cost one more frame.
    constexpr double rounding = 1e-5;
    const double end = clock->time_ + seconds - rounding;
    do {
        co_await NextFrame();
    } while (clock && clock->time_ < end);
}

} // namespace scrimo
