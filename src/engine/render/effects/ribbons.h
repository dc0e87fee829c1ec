#pragma once

#include "engine/render/renderer.h"

#include <deque>

namespace scrimo {

/// A streak in the material's colour that thins and fades behind its moving object.
class Trail final : public Renderer {
public:
    float width = 0.3f;
    float seconds = 0.25f;
    float additive = 0.5f;
    bool isEmitting = true;

    void OnDisable() override { marks_.clear(); }
    void OnLateFrame() override;
    void Submit(DrawQueue& queue) const override;

private:
    struct Mark {
        Vec3 position;
        float time = 0;
    };

    std::deque<Mark> marks_;
};

/// A throbbing ray in the material's colour with a white core, from its object to another.
class Beam final : public Renderer {
public:
    Handle<SceneObject> target;
    float width = 0.5f;
    /// How far it zigzags like lightning; at 0 it is straight.
    float jitter = 0;

    void Submit(DrawQueue& queue) const override;
};

} // namespace scrimo
