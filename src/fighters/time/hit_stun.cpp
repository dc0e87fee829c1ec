#include "fighters/time/hit_stun.h"

namespace scrimo {

void HitStun::DoHitStunDirection() {
    ctShake.Stop();
    ctShake = Start(Shake());
}

void HitStun::DoHitStun() const { LogError("DoHitStun is obsolete use DoHitStunDirection instead {}", Name()); }

Routine HitStun::Shake() {
    Vec3 offset = axis::right * strength / 2.0f;
    for (int step = 1; step <= vibrator && step < FramesIn(duration); ++step) {
        // Along the world's axis: the local one of a fighter points into the screen.
        Object().SetLocalPosition(origin);
        Object().Move(offset);
        offset = -offset;
        co_await Seconds(duration / static_cast<float>(vibrator));
    }
    Object().SetLocalPosition(origin);
}

} // namespace scrimo
