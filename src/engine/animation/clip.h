#pragma once

#include "engine/animation/rig.h"
#include "engine/math/curve.h"
#include "engine/time/ease.h"

namespace scrimo {

/// A motion: key poses, and what goes with them. Its times are in frames, and may run past its end.
struct Clip {
    struct Key {
        float time = 0;
        Pose pose;
        Ease ease = Ease::Linear; ///< Of the way into this key.
        bool isSudden = false;    ///< The key before is held until this one.
    };

    /// Drives a parameter. Its values are codes, so they are stepped and never blended.
    struct Track {
        std::size_t parameter = 0;
        Curve curve;
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    std::vector<Key> keys; ///< In order of time; the first is at 0 and the last is later.
    bool isLooping = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
    Curve travel; ///< Root motion: the distance covered forward.

    float Length() const { return keys.back().time; }
    /// The time within the clip: wrapped when it loops, else held at the end.
    float Within(float time) const { return isLooping ? Wrap(time, Length()) : std::min(time, Length()); }

    void Sample(float time, Pose& pose) const;
    float Travelled(float from, float to) const;
    /// Whether the cue lies after `from` and no later than `to`. A `from` of 0 takes in the cues at 0.
    bool Passes(const Cue& cue, float from, float to) const;
};

/// Moves each number of `pose` that share of the way to `target`; the share may overshoot.
void BlendToward(Pose& pose, const Pose& target, float share);

} // namespace scrimo
