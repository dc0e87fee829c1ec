#pragma once

#include "engine/scene/world.h"

namespace scrimo {

/// Whether that many seconds of engine time have passed since the stamp. It counts whole frames, since rounding
/// would otherwise add a frame to some intervals and not to others.
inline bool HasElapsed(float timeStamp, float seconds) {
    return RoundToInt((EngineTime() - timeStamp) * framesPerSecond) >= FramesIn(seconds);
}

} // namespace scrimo
