#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class ArcadeGameLogic;
class PlayerControl;
class RigidBody;

/// A drop that flies to the last human fighter who came near it. Collected, it lies inert until its template's
/// binding of `eventCollectOrb` removes it.
class OrbBase : public Component {
public:
    Handle<Collider> orbCore; ///< Its solid part; the trigger is on the object itself.
    Handle<RigidBody> rigid;
    Template fxCollect;
    Event<PlayerControl&> eventCollectOrb;

    Handle<PlayerControl> followTarget;
    bool isCollect = false;
    float magnetDelay = 0.5f; ///< Until it may begin to fly.

    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnLateFrame() override;

protected:
    virtual void OnCollectOrb(PlayerControl& collector) = 0;

private:
    void Collect(PlayerControl& collector);
};

/// Gives back a tenth of the collector's health.
class OrbHealth : public OrbBase {
    void OnCollectOrb(PlayerControl& collector) override;
};

class OrbMana final : public OrbHealth {
    void OnCollectOrb(PlayerControl& collector) override;
};

/// Gives nothing: no battle pays gold by orbs.
class OrbGold final : public OrbHealth {
    void OnCollectOrb(PlayerControl& collector) override;
};

class OrbSpawner : public Component {
public:
    Template orbHealth;
    Template orbMana;
    Template orbGold;

    /// For the battle's despawn event.
    virtual void SpawnOrbAtPlayer(PlayerControl& despawnPlayer) = 0;
    /// The orb bursts up and away from the pivot.
    static void SpawnSingleOrb(const Template& orbType, Vec3 pivotPos);
};

/// Drops a health orb where a beaten enemy of a wave has left the arena.
class OrbSpawnerArcade final : public OrbSpawner {
public:
    Handle<ArcadeGameLogic> arcadeLogic;

    void SpawnOrbAtPlayer(PlayerControl& despawnPlayer) override;
};

} // namespace scrimo
