#pragma once

#include "engine/scene/component.h"

// Small scripts for trying physics, input and content by hand.
namespace scrimo {

class Animator;
class LocalClock;
class PlayerControl;
class RigidBody;

/// Does nothing: a component to hang on an object while trying out a recipe.
class DummyForCollab final : public Component {};

/// Two handlers that do nothing, for trying out bindings.
class TestEvent final : public Component {
public:
    void SomeEventWithTransform(SceneObject& /*object*/) {}
    void SomeEventWithInt(int /*value*/) {}
};

/// Keeps a fighter's ground flag set only while its own object is in contact with something.
class OnGroundCheckbox final : public Component {
public:
    Handle<PlayerControl> playerControl;

    void OnContactEnter(const Contact& contact) override { OnContactStay(contact); }
    void OnContactStay(const Contact& contact) override;
    void OnFrame() override;
};

/// Any key spins the body.
class TestAngularVelocity final : public Component {
public:
    Handle<RigidBody> rigid;
    float speed = 1;

    void OnFrame() override;
};

/// Reports a body that has become suspiciously fast.
class TestBreakWhenForceOver final : public Component {
public:
    Handle<RigidBody> rigid;

    void OnFrame() override;
};

class TestEnterTriggerWithIgnoreCollidsion final : public Component {
public:
    Handle<Collider> collider1;
    Handle<Collider> collider2;

    void OnStart() override;
};

/// A click pushes one body with a force and another with an impulse of the same size.
class TestForcemode final : public Component {
public:
    float mouse1Force = 10;
    float mouse2Force = 10;
    Handle<RigidBody> normalObject;
    Handle<RigidBody> impulseObject;

    void OnFrame() override;

private:
    void Push(float force) const;
};

/// Commands all fighters at once: the secondary button raises their death event, and the jump and roll controls make
/// them jump and run.
class TestGuardColor final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<Handle<PlayerControl>> listPlayer;
};

/// F8 drops one of the pickups nearby.
class TestPickupSpawnerShortcut final : public Component {
public:
    std::vector<Template> listPickup;

    void OnFrame() override;
};

class TestRendererSortingLayer final : public Component {
public:
    int sortOrder = 0;

    void OnStart() override;
};

/// Tosses its body up again and again at a standstill of its clock, which then gathers speed.
class TestRigidTimeScale final : public Component {
public:
    Handle<LocalClock> clock;

    void OnStart() override;
    void OnFrame() override;
};

class TestRotateToward final : public Component {
public:
    Handle<SceneObject> target;
    float speed = 1; ///< Radians per second.

    void OnFrame() override;
};

/// A click sets the animator's trigger "trigger".
class TestState final : public Component {
public:
    Handle<Animator> animator;

    void OnFrame() override;
};

} // namespace scrimo
