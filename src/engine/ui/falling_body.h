#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// Lets an element drop off the screen, in the units of its parent. It collides with nothing.
class FallingBody final : public Component {
public:
    float gravityScale = 1;
    Vec2 velocity{};

    void OnPhysicsStep() override {
        velocity.y -= gravity * gravityScale * frameTime;
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(velocity * frameTime, 0));
    }

private:
    static constexpr float gravity = 9.81f;
};

} // namespace scrimo
