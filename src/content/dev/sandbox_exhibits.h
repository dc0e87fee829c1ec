#pragma once

#include "engine/scene/component.h"

#include <span>

namespace scrimo {

class Camera;
class GameLogicState;
class PlayerControl;

/// What the sandbox's exhibits work with.
struct Sandbox {
    PlayerControl& fighter;
    Camera& camera;
    GameLogicState& rules;
};

/// A group of experiments under one object, which is off until its box is ticked: several of them log in every frame.
struct Exhibit {
    const char* name;
    void (*build)(SceneObject& group, const Sandbox& sandbox);
};

std::span<const Exhibit> Exhibits();

} // namespace scrimo
