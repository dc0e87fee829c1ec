#pragma once

#include "engine/scene/component.h"

// The parts of the HUD that follow something in the arena.
namespace scrimo {

class Camera;
class Graphic;
class Label;
class PickupController;
class PlayerControl;
class Slider;

/// A name tag.
class PlayerHUD final : public Component {
public:
    Handle<Label> textName; ///< The first label below it.

    void SetPlayerNameAndTeam(const std::string& n, int team) const;

    void OnCreate() override;
};

/// Keeps an element of a screen canvas where an object appears in the bent world.
class SnapUItoWorldObject final : public Component {
public:
    std::string cameraTag = "MainCamera";
    Handle<SceneObject> target;
    Vec3 offset; ///< From the target, in the world.
    bool isAllowOutScreen = true;

    void OnStart() override;
    void OnLateFrame() override;

private:
    Handle<Camera> gameCamera;
};

/// Shows what is left of a fighter's guard while it guards. It stands in the world.
class GuardUI final : public Component {
public:
    Handle<PlayerControl> playerControl;
    Handle<Slider> slider; ///< From 0 to 100.

    void SetPlayer(PlayerControl& inPlayer);

    void OnStart() override;
    void OnFrame() override;

private:
    void Show(bool isGuarding);

    std::vector<Handle<Graphic>> listCanvas;
    bool lastIsGuard = false;
};

/// Points from the edge of the screen at a fighter who is outside it. Its object has a canvas, which it switches.
class OutscreenIcon final : public Component {
public:
    Handle<PlayerControl> playerControl;
    Handle<SceneObject> arrowPivot; ///< Points up when it is not turned.
    Handle<Camera> gameCamera;

    void OnFrame() override;
};

/// Marks the thing that a fighter has chosen to pick up. Its object has a canvas, which it switches.
class GrabHintOverlay final : public Component {
public:
    Handle<PickupController> pickupController;
    Handle<Camera> gameCamera;

    void OnFrame() override;
};

} // namespace scrimo
