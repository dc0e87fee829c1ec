#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class HitAbleObject;
class PlayerControl;
class RigidBody;

/// A canister that leaks flame once it is damaged enough, and explodes when its fuse or its health runs out.
class GasItem final : public Component {
public:
    float minHpToStartFlame = 3;
    float explodeRadius = 2;
    float frameToExplodeDuration = 2; ///< The length of the fuse in seconds.
    Handle<SceneObject> fxLeakFrame;  ///< Shown while the fuse burns.
    Template fxExplodeTemplate;

    bool isStartFlame = false;
    float curFrameToExplode = 0;

    /// For its damage event. Once the fuse burns, every point of damage takes a second off it.
    void TakeDamage();
    /// For its zero-health event.
    void Explode();
    void SafeDespawn() const;

    void OnCreate() override;
    void OnSpawned() override { SetFlame(false); }
    void OnFrame() override;

private:
    void SetFlame(bool isBurning);

    Handle<HitAbleObject> hitObject;
};

/// Heals the fighter that eats it, tick by tick, until its own health is used up and only the peel is left.
class BananaItem final : public Component {
public:
    Handle<HitAbleObject> hitObject;
    Template pill;
    float healthRegenPerSec = 1;
    float regenInterval = 0.3f; ///< Also what a tick costs the banana.

    void Eat(PlayerControl& eaterVal);
    /// For its zero-health event.
    void DieAndSpawnPill() const;

    void OnMessage(const Message& message) override { message.Route("Eat", *this, &BananaItem::Eat); }
    void OnDespawned() override { eater = nullptr; }
    void OnFrame() override;

private:
    float addHealthTimeStamp = 0;
    Handle<PlayerControl> eater;
};

/// A banana peel, on which a moving fighter slips. Its health is the number of slips that it lasts.
class BananaPill final : public Component {
public:
    Handle<HitAbleObject> hitObject;
    Handle<RigidBody> rigid;
    Handle<SceneObject> centerOfMass; ///< A child.

    /// For its zero-health event.
    void Despawn() const;

    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;
};

/// Throws the pieces of a broken prop apart when it starts, none of them away from the camera.
class ExplodeThis final : public Component {
public:
    float explodeForce = 20;
    std::vector<Handle<RigidBody>> listRigid; ///< All those of the object and below it, unless set.

    void OnStart() override;
};

} // namespace scrimo
