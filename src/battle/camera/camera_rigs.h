#pragma once

#include "engine/scene/component.h"

// Parts for cameras that do without a target group.
namespace scrimo {

class FieldOfViewFitter;
class PlayerControl;

/// Widens the view of the fitter on its object for as long as a tagged object is out of it, and narrows it again a
/// while after all are back. It watches only the objects that were there at its start.
class TargetFovControl final : public Component {
public:
    std::string targetTag;
    float speed = 3;
    float maxZoom = 7;
    float zoomInDelay = 3;

    void OnStart() override;
    void OnFrame() override;

private:
    bool IsOutOfView(const SceneObject* target) const;

    Handle<FieldOfViewFitter> targetFov;
    float originalFov = 1;
    std::vector<Handle<SceneObject>> listTarget;
    float curDelay = 0;
};

/// Turns a part of a rig to look the way that the rig moves.
class AutoCamLookAtMoveDir final : public Component {
public:
    Handle<SceneObject> rotObject;

    void OnCreate() override { lastPos = Position(); }
    void OnPhysicsStep() override;

private:
    Vec3 lastPos;
};

/// Stays in the middle of the tagged fighters that are in play, or at the origin when none is.
class CenterOfPlayers final : public Component {
public:
    std::string playerTag;

    void OnStart() override;
    void OnFrame() override;

private:
    void CollectPlayers();

    std::vector<Handle<PlayerControl>> listPlayer;
};

} // namespace scrimo
