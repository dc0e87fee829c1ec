#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class PlayerControl;

/// Keeps its object inside a box.
class ContraintsPosition final : public Component {
public:
    enum class UpdateType { PhysicsStep, LateFrame };

    UpdateType m_UpdateType = UpdateType::PhysicsStep;
    Vec3 minimum;
    Vec3 maximum;

    void OnPhysicsStep() override { ClampAt(UpdateType::PhysicsStep); }
    void OnLateFrame() override { ClampAt(UpdateType::LateFrame); }

private:
    void ClampAt(UpdateType moment) const;
};

/// Leaves the body on its object free to move, and unable to turn.
class ForceRigidConstainToLF final : public Component {
public:
    void OnStart() override;
};

/// Keeps the fighters that are in play from going deeper into the stage than its own position.
class PlayerZBackLimiter final : public Component {
public:
    void OnFrame() override;
};

/// A sensor under a fighter's feet that slides it off whatever it is falling onto.
class PlayerUnderFeetAvoider final : public Component {
public:
    Handle<PlayerControl> selfPlayerControl;

    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
};

/// Bends the lunge of a fighter's attack toward the nearest enemy ahead, without making it any longer.
class PlayerVelocitySnapper final : public Component {
public:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    PlayerControl* NearestEnemyAhead() const;
    void BendLunge() const;

    Handle<PlayerControl> playerControl;
    Handle<PlayerControl> targetPlayer; ///< Kept for the whole attack.
    Vec3 lastPosition;
};

/// Brakes a fighter that is shoved while it stands to cast, guard, lift or throw. Its body has no friction, and those
/// states halt it only as they begin, so a bump from a crate would carry it across the stage.
class Footing final : public Component {
public:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Handle<PlayerControl> playerControl;
};

/// Ends a temporary fighter after some seconds of engine time.
class PlayerSelfDestruct final : public Component {
public:
    float delay = 10;

    void Die() const;
    void OnStart() override;
};

} // namespace scrimo
