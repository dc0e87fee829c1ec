#pragma once

#include "fighters/player_control.h"

namespace scrimo {

/// Catches the first enemy fighter in its trigger and hurts it until the cross bursts: after a set time, or as soon as
/// the fighter is knocked off it. All its times are engine time.
class MorgrathCross final : public Component {
public:
    /// How long the debris lies before the cross goes back to the pool.
    static constexpr float debrisTime = 2;

    float damagePerSec = 1;
    float damageInterval = 0.25f;
    float explodeAfter = 2;
    Handle<SceneObject> crossStand;
    Handle<SceneObject> crossDebis; ///< Its children are bodies.

    /// From now on it may catch.
    void Lunch(PlayerControl& casterval) { caster = casterval; }
    void ExplodeAndDespawn();
    void Despawn() const;

    void OnCreate() override;
    void OnSpawned() override;
    void OnTriggerStay(Collider& other) override;
    void OnFrame() override;

private:
    struct Splinter {
        Handle<RigidBody> body;
        Vec3 position;
        Quat rotation;
    };

    void Catch(PlayerControl& fighter);
    void CrossDamageOvertime() const;
    void Scatter() const;

    Handle<PlayerControl> caster;
    Handle<PlayerControl> catchTarget;
    bool isExplode = false;
    std::vector<Splinter> splinters; ///< As they sit in the whole cross.
};

} // namespace scrimo
