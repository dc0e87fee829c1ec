#pragma once

#include "engine/scene/component.h"

// Components that show what goes on inside the running game: in a label, in the log, as a line, or in their fields.
namespace scrimo {

class Camera;
class ColliderCheckHit;
class Label;
class PlayerControl;
class TouchPad;

/// Logs the size of its collider's bounds in every frame.
class DebugColliderBound final : public Component {
public:
    void OnFrame() override;
};

class DebugColliderCheckHit final : public Component {
public:
    Handle<Label> text;
    Handle<ColliderCheckHit> checkHit;

    void OnFrame() override;
};

/// Shows the horizontal axis.
class DebugInput final : public Component {
public:
    Handle<Label> textLabel;

    /// Writes to the label of the one that started last, if there is one.
    static void Log(std::string str);

    void OnStart() override;
    void OnFrame() override;
};

class DebugRigid final : public Component {
public:
    Vec3 trueRigidVel; ///< In engine time.
    Vec3 timeRigidVel; ///< On the object's own clock.

    void OnFrame() override;
};

class DebugSkillResultMonitor final : public Component {
public:
    /// The live list of the casters whose cast is in progress, from its start on.
    const std::vector<Handle<SceneObject>>* listRunningSkill = nullptr;

    void OnStart() override;
};

class ShowDelta final : public Component {
public:
    Handle<TouchPad> touchPad;
    Handle<Label> textDelta;
    Handle<Label> textSize;

    void OnFrame() override;
};

/// Logs and draws the direction that is square to both its own forward axis and the camera's up axis.
class TestCrossCameraAxis final : public Component {
public:
    Handle<Camera> targetCamera;

    void OnFrame() override;
};

/// Draws where a fighter wants to go, as far as its blows snap onto a target.
class TestDrawMoveDir final : public Component {
public:
    Handle<PlayerControl> playerControl;

    void OnFrame() override;
};

/// Logs the colliders around it, once.
class TestOverlape final : public Component {
public:
    void OnStart() override;
};

} // namespace scrimo
