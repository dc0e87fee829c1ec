#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// Holds its scene for as long as its object is active, and lets it go on when the object goes. Its object runs
/// while the scene is held, and so does everything under it.
class HoldScene final : public Component {
public:
    void OnCreate() override { Object().runsWhileHeld = true; }
    void OnEnable() override { Object().GetScene().Hold(); }
    void OnDisable() override { Object().GetScene().Release(); }
};

} // namespace scrimo
