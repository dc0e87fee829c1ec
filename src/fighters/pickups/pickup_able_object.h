#pragma once

#include "engine/scene/component.h"
#include "fighters/damage/hit_able_object.h"

namespace scrimo {

class PlayerControl;

enum class PickupType { LIGHT, HEAVY, PLAYER, BANANA };
enum class PickupState { ZERO, IDLE, PICKED, THROWN };

/// Anything that can be carried and thrown, fighters included. In flight it hurts the thrower's enemies, and loses a
/// point of health to everything new that it touches.
class PickupAbleObject final : public Component {
public:
    PickupType pickupType = PickupType::LIGHT; ///< A fighter's is always `PLAYER`.
    Handle<SceneObject> grabedPos;             ///< The point that the hand holds; the object itself unless set.
    float throwDistance = 5;
    float throwDamage = 1;
    float damageForceMag = 2;

    int originalTeam = HitAbleObject::noTeam;
    Handle<HitAbleObject> thrower; ///< Who holds it, or threw it.
    Handle<HitAbleObject> hitObject;
    PickupState pickState = PickupState::IDLE;
    Handle<HitAbleObject> targetHitObject; ///< What it was aimed at, until the first contact.
    Vec3 originalDir;                      ///< Of the last throw or counter.
    float throwTime = 0;

    static const std::vector<Handle<PickupAbleObject>>& listAllPickup();
    /// Those that are intact and that nobody holds or has just thrown.
    static std::vector<PickupAbleObject*> GetReadyToPickObjects();
    static std::vector<PickupAbleObject*> GetReadyToPickObjectsNoPlayer();

    bool IsReadyToPick() const;
    void SetThrower(HitAbleObject* throwerVal) { thrower = throwerVal; }
    RigidBody& myRigidBody() const { return *hitObject->myRigidBody(); }

    /// Hangs from that fighter's hand: it no longer falls, and passes through the holder until it is clear again.
    void HangFrom(HitAbleObject& holder);
    /// Gives it back to the physics, at rest, to fly or to lie.
    void LetGo(PickupState state);

    void OnCreate() override;
    void OnStart() override;
    void OnSpawned() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    /// A fighter that dies in flight must not come back as a missile.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FollowFlight(bool isFirstFrame);
    void StopPassingThrough();

    PickupState lastState = PickupState::ZERO;
    std::vector<Handle<SceneObject>> listAlreadyHitObject;
    Handle<Collider> passedThrough;
};

/// Lets a counter blow turn a pickable object in flight back toward an enemy.
class PickupCounter final : public Component {
public:
    void Counter(PlayerControl& casterVal) const;
};

} // namespace scrimo
