#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// The time of the component's scene: engine time that stands still while the battle waits for the player.
inline float SceneTime(const Component& on) { return on.Object().GetScene().Time(); }

/// Whether that many seconds of the component's scene time have passed since the stamp. It counts whole frames, since
/// rounding would otherwise add a frame to some intervals and not to others.
inline bool HasElapsed(const Component& on, float timeStamp, float seconds) {
    return RoundToInt((SceneTime(on) - timeStamp) * framesPerSecond) >= FramesIn(seconds);
}

} // namespace scrimo
