#pragma once

#include "fighters/pickups/pickup_able_object.h"

namespace scrimo {

/// A fighter's hands: they choose, hold, throw and drop one thing at a time. The template binds the operations to
/// the fighter's events, which the animation raises at the right moments.
class PickupController final : public Component {
public:
    Handle<SceneObject> pickupPos;      ///< Where light things, bananas and fighters are held.
    Handle<SceneObject> heavyPickupPos; ///< Where heavy things are held.

    Handle<PickupAbleObject> pickObject;       ///< What it carries.
    Handle<PlayerControl> pickPlayer;          ///< The same, when that is a fighter.
    Handle<PickupAbleObject> targetPickObject; ///< Chosen by the last try, and waiting for the pick-up moment.
    float curplayerReleaseTime = 0;            ///< Until a held fighter escapes.
    float throwForce = 400;                    ///< The speed of the last throw.

    /// Chooses something in the attack box, and asks for the animation that suits it.
    void DoTryPickup();
    void DoPickup();
    void DoThrowPickup();
    /// Drops what it carries, if anything.
    void DoReleasePickup();
    /// For the holder's damage event.
    void TakeDamage() { DoReleasePickup(); }
    bool Carries(const SceneObject& object) const { return pickObject && &pickObject->Object() == &object; }

    void OnCreate() override;
    /// Late, so that the load is where this frame's pose has put the hand.
    void OnLateFrame() override;
    void OnDisable() override { DoReleasePickup(); }

private:
    bool MayGrab(const PlayerControl& other) const;
    void PlaceInHand(PickupAbleObject& load) const;
    PickupAbleObject* EmptyHands(PickupState state);

    Handle<PlayerControl> playerControl;
};

} // namespace scrimo
