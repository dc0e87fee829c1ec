#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_fixture.h"

namespace scrimo {
namespace {

/// Real pictures of the interface, drawn without a window.
class InterfaceDrawing : public UiTest {
protected:
    Color PixelAt(Vec2 point) {
        display.Draw(world);
        const Bitmap picture = display.Capture();
        const int first = ((picture.height - 1 - ToInt(point.y)) * picture.width + ToInt(point.x)) * 4;
        const auto channel = [&](int number) { return static_cast<float>(picture.pixels.at(first + number)) / 255; };
        return {channel(0), channel(1), channel(2), channel(3)};
    }

    Display display{{.offscreen = true, .isRealTime = true}};
};

TEST_F(InterfaceDrawing, WhatASelectedControlHoldsOutStaysInFrontOfItsRing) {
    auto& button = Add<Button>(place::Sized(300, 80));
    Add<Image>(place::Sized(300, 80), &button.Object()).panel = PanelStyle{.top = colors::blue};
    SceneObject& badge = AddElement(button.Object(), "Badge", place::At(anchor::right, {12, 0}, {44, 44}));
    badge.Add<Image>().panel = PanelStyle{.top = colors::red, .radius = 22};
    world.Get<UiEvents>().focus.Select(&button);
    world.Get<UiEvents>().focus.Show();
    world.Step();
    ASSERT_TRUE(world.Get<UiEvents>().focus.IsShown());

    const Vec2 pastTheEdge = middle + Vec2(150 + 5, 0);
    EXPECT_GT(PixelAt(pastTheEdge).r, 0.8f);
    EXPECT_LT(PixelAt(pastTheEdge).g, 0.2f) << "the ring is drawn over the badge";
    EXPECT_GT(PixelAt(middle + Vec2(0, 40 + 5)).g, 0.5f) << "the ring is not drawn at all";
}

} // namespace
} // namespace scrimo
