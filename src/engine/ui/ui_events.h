#pragma once

#include "engine/ui/focus.h"

namespace scrimo {

struct PointerEvent;

/// Turns a frame's input into the events of the elements that it is meant for. One per world.
class UiEvents {
public:
    explicit UiEvents(World& world);

    Focus focus;

private:
    /// The mouse, or one finger.
    struct Pointer {
        PointerData data;
        Handle<SceneObject> hovered;
        Handle<SceneObject> pressed;
        Handle<SceneObject> dragged;
        bool isDragging = false;
    };

    void Update();
    void UpdateKeys();
    void Apply(const PointerEvent& event);
    void Press(Pointer& pointer, SceneObject* hit);
    static void Hover(Pointer& pointer, SceneObject* hit);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, SceneObject* hit);

    std::map<int, Pointer> pointers_;
};

} // namespace scrimo
