#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// Keeps its object at another's position, without taking on that one's rotation, scale or activity as a child would.
class Follower final : public Component {
public:
    Handle<SceneObject> target;
    Vec3 offset;

    void OnLateFrame() override {
        if (target && target->IsActive()) {
            Object().SetPosition(target->Position() + offset);
        }
    }

    void OnDespawned() override { target = nullptr; }
};

} // namespace scrimo
