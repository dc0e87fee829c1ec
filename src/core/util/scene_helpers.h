#pragma once

#include "engine/scene/component.h"

// Small components that any scene may carry.

namespace scrimo {

class DontDestroyThis final : public Component {
public:
    void OnCreate() override { Object().KeepAcrossLoads(); }
};

/// Lets a recipe wire something to its object's being switched on and off.
class OnEnableEvent final : public Component {
public:
    Event<> eventOnEnable;
    Event<> eventOnDisable;

    void OnEnable() override { eventOnEnable.Raise(); }
    void OnDisable() override { eventOnDisable.Raise(); }
};

/// Marks an object for content to find.
class RefferenceTransform final : public Component {
public:
    Handle<SceneObject> myTransform;
    int index = 0;
    std::string refTag;

    void OnCreate() override { myTransform = Object(); }
};

struct TransformExtensions {
    static void SetLayerRecursively(SceneObject& root, Layer layer) {
        root.SetLayer(layer);
        for (SceneObject* child : root.Children()) {
            SetLayerRecursively(*child, layer);
        }
    }
};

} // namespace scrimo
