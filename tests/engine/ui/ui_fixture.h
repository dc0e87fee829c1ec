/*
 * Gives UI tests a canvas, a short way to add elements to it, and input that is handled before the
 * call returns.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_query.h"
#include "support/world_test.h"

namespace scrimo {

/// A world with one screen canvas, whose units are pixels until a test changes the screen.
class UiTest : public WorldTest {
protected:
    template <class T> T& Add(const Place& place, SceneObject* parent = nullptr) {
        return AddElement(parent ? *parent : screen, "Element", place).GetOrAdd<T>();
    }

    // The element must be among those shown, as the search result is used directly.
    static Area OnScreen(const Component& element) {
        const auto shown = PerWorld<Canvases>().Shown();
        return std::ranges::find(shown, element.Get<UiRect>(), &ShownElement::rect)->OnScreen();
    }

    // Steps once per event, so a tap spans two frames and its press is seen before its release.
    void Post(InputEvent event) {
        world.Get<Input>().Post(std::move(event));
        world.Step();
    }
    void Touch(PointerPhase phase, Vec2 point, int finger = 1) { Post(PointerEvent{finger, phase, point}); }
    void Tap(Vec2 point) {
        Touch(PointerPhase::Down, point);
        Touch(PointerPhase::Up, point);
    }
    void Key(const char* key) {
        Post(KeyEvent{key, true});
        Post(KeyEvent{key, false});
    }

    // The centre of a 1280 by 720 screen.
    static constexpr Vec2 middle{640, 360};
    SceneObject& screen = AddCanvas(CreateObject("Screen")).Object();
};

} // namespace scrimo
