#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class Image;
class ManaController;

/// Covers a skill's button by as much as its mana is short.
class SpecialButtonCooldown final : public Component {
public:
    Handle<Image> mask;
    float mpUse = 1;
    Handle<ManaController> manaController;

    void OnStart() override;
    void OnFrame() override;
};

/// The knob of the move pad. It follows the axes, whatever moves them.
class MiddleMovePadButton final : public Component {
public:
    float range = 100;

    void OnStart() override { center = Object().LocalPosition(); }
    void OnFrame() override;

private:
    Vec3 center;
};

/// F1 or a gamepad's back button shows the controls, and any key, button or touch hides them again. The press that
/// shows or hides them does nothing else: this runs before the fighters read the keys. They do not come over the
/// `question`, and go when their object does.
class ToggleHelp final : public Component {
public:
    Handle<SceneObject> controlLayout;
    Handle<SceneObject> question;

    void OnEarlyFrame() override;
    void OnDisable() override;
};

/// A label that names the keys, or the gamepad's buttons after the player has used a gamepad. After a touch it names
/// neither.
class DeviceHint final : public Component {
public:
    std::string keys;
    std::string gamepad;
    std::string touch;

    void OnEnable() override { Show(); }
    void OnFrame() override;

private:
    void Show();
};

} // namespace scrimo
