#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// Rattles the visual of something that is hit. It runs in engine time, so it shows during the hit-stop.
class HitStun final : public Component {
public:
    float duration = 0.1f;
    float strength = 0.08f;
    int vibrator = 8; ///< The most steps that it takes.

    /// For a hit object's damage event.
    void DoHitStunDirection();
    /// Retired: it only logs an error.
    void DoHitStun() const;

    void OnCreate() override { origin = Object().LocalPosition(); }
    void OnDisable() override { Object().SetLocalPosition(origin); }

private:
    Routine Shake();

    RoutineHandle ctShake;
    Vec3 origin;
};

} // namespace scrimo
