#pragma once

#include "engine/scene/component.h"

#include <map>

namespace scrimo {

/// The global clock that local clocks follow unless they name another.
inline constexpr std::string_view battleClockName = "Battle";

/// A pace shared by many local clocks: 1 is normal, 0 stands still.
class GlobalClock final : public Entity {
public:
    float localTimeScale = 1;
};

/// A world's global clocks by name. A change of scene sets them all back to 1, so no slow motion outlasts its battle.
class Clocks final : public Entity {
public:
    explicit Clocks(World& world);

    /// Made on first use.
    GlobalClock& Named(std::string_view name);

private:
    std::map<std::string, GlobalClock, std::less<>> clocks_;
};

/// An object's own time line, which slow motion and hit-stop stretch. A `RigidBody` on the same object follows it.
class LocalClock final : public Component {
public:
    std::string parentName{battleClockName};
    float localTimeScale = 1;

    /// Its own scale times its global clock's; never below 0.
    float TimeScale() const;
    /// The length of this frame, and of its physics step, on this clock.
    float DeltaTime() const { return frameTime * TimeScale(); }
    /// The seconds that have passed on this clock while its object was active.
    float Time() const { return static_cast<float>(time_); }

    /// `co_await clock.WaitFor(0.5f)`: as `Seconds`, but in this clock's time.
    Routine WaitFor(float seconds) const { return WaitOn(this, seconds); }

    void OnCreate() override { parent_ = PerWorld<Clocks>().Named(parentName); }
    void OnPhysicsStep() override { time_ += static_cast<double>(TimeScale()) / framesPerSecond; }

private:
    static Routine WaitOn(Handle<const LocalClock> clock, float seconds);

    Handle<GlobalClock> parent_;
    double time_ = 0;
};

} // namespace scrimo
