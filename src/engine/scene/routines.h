#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

#include <vector>

namespace scrimo {

/// The routines and delayed calls of a world, resumed in the order started. Components use it through their own
/// methods.
class Routines {
public:
    enum class Kind {
        Routine, ///< Stops when its owner's object is deactivated.
        Call     ///< Goes on until it is cancelled or its owner is destroyed.
    };

    /// Runs the first stretch at once.
    RoutineHandle Start(const Entity& owner, Kind kind, Routine routine);
    /// Calls after `delay` seconds, and then every `period` seconds if that is above 0.
    RoutineHandle Call(const Entity& owner, float delay, float period, std::function<void()> call);
    void Stop(const Entity& owner, Kind kind);

    void ResumeAfterFrameCallbacks() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }

private:
    void ResumeDue(bool isAtEndOfFrame);

    std::vector<std::shared_ptr<RoutineRun>> runs_;
};

} // namespace scrimo
