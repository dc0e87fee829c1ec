#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

#include <vector>

namespace scrimo {

class Component;

/// The routines and delayed calls of a world, resumed in the order started. Components use it through their own
/// methods. Those of a component whose scene is held wait, and their timed waits grow by each frame held.
class Routines {
public:
    enum class Kind {
        Routine, ///< Stops when its owner's object is deactivated.
        Call     ///< Goes on until it is cancelled or its owner is destroyed.
    };

    /// Runs the first stretch at once.
    RoutineHandle Start(const Component& owner, Kind kind, Routine routine);
    /// Calls after `delay` seconds, and then every `period` seconds if that is above 0.
    RoutineHandle Call(const Component& owner, float delay, float period, std::function<void()> call);
    void Stop(const Component& owner, Kind kind);

    void ResumeAfterFrameCallbacks() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }

private:
    void ResumeDue(bool isAtEndOfFrame);

    std::vector<std::shared_ptr<RoutineRun>> runs_;
};

} // namespace scrimo
