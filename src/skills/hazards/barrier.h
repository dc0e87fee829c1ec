#pragma once

#include "engine/math/curve.h"
#include "fighters/damage/hit_boxes.h"

namespace scrimo {

/// A wall that slides forward. Its hits count as counter blows, so it throws projectiles back. The template binds its
/// hit object's events, and ends it after a time.
class Barrier final : public Component {
public:
    Template fxBreak;
    Handle<CollisionDoDamage> collisionDoDamage; ///< On the barrier's own object.
    /// Its speed. The time of the last key is how long the curve takes to be read from 0 to 1.
    Curve velocityOverSecond;
    float damage = 1; ///< Per second of contact.
    float damageForceMag = 6;

    void SetCaster(PlayerControl& casterVal);
    /// A hit that breaks guards breaks it at once.
    void PreTakeDamage(HitAbleObject& selfHitObject) const;
    void Despawn() const;

    void OnEnable() override { t = 0; }
    void OnFrame() override;

private:
    float t = 0; ///< Its age, on its own clock.
};

} // namespace scrimo
