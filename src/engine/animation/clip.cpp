/*
 * Evaluates a clip at a time or over a span, folding times past the end back into it when it
 * loops.
 */
#include "engine/animation/clip.h"

namespace scrimo {

void Clip::Sample(float time, Pose& pose) const {
    const float now = Within(time);
    const auto next = std::ranges::upper_bound(keys, now, {}, &Key::time);
    // Safe to step back, as the first key is at 0 and so never lies after `now`.
    const Key& last = next[-1];
    pose = last.pose;
    if (next != keys.end() && !next->isSudden) {
        BlendToward(pose, next->pose, Eased(next->ease, InverseLerp(last.time, next->time, now)));
    }
}

float Clip::Travelled(float from, float to) const {
    // Going from 8 to 12 in a loop of 10 crosses one lap: a full travel, plus that at 2, minus
    // that at 8.
    const float laps = isLooping ? std::floor(to / Length()) - std::floor(from / Length()) : 0;
    return laps * travel.Evaluate(Length()) + travel.Evaluate(Within(to)) - travel.Evaluate(Within(from));
}

bool Clip::Passes(const Cue& cue, float from, float to) const {
    // Finds the cue's latest occurrence up to `to`: for a cue at 2 in a loop of 10, a span from 9
    // to 13 gives 12, which passes.
    const float lap = isLooping ? std::floor((to - cue.time) / Length()) : 0;
    const float latest = cue.time + std::max(lap, 0.0f) * Length();
    return to > from && latest <= to && (latest > from || from == 0);
}

void BlendToward(Pose& pose, const Pose& target, float share) {
    std::ranges::transform(pose, target, pose.begin(),
                           [share](float from, float to) { return from + (to - from) * share; });
}

} // namespace scrimo
