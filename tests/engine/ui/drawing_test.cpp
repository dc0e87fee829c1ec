/*
 * Renders the interface offscreen and reads single pixels back to check what is drawn in front of
 * what. Most tests select a button and show the focus ring, step the world so that everything is
 * laid out, then sample points a few units from an edge. Colours are chosen so that one channel
 * tells the layers apart: plain blue and red panels have no green, while the ring does.
 */
#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_fixture.h"

namespace scrimo {
namespace {

/// Real pictures of the interface, drawn without a window.
class InterfaceDrawing : public UiTest {
protected:
    // Draws and captures the whole picture anew on each call. A test that reads many points takes
    // one capture and uses PixelOf instead.
    Color PixelAt(Vec2 point) {
        display.Draw(world);
        return PixelOf(display.Capture(), point);
    }

    static Color PixelOf(const Bitmap& picture, Vec2 point) {
        // The picture's rows run from the top while y runs up, so y is turned over. In a picture
        // 1280 by 720 the point {640, 715} is in row 4 and starts at (4 * 1280 + 640) * 4 = 23040,
        // with four bytes to a pixel.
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

    // The button ends 150 from the middle, so 5 further on is where the ring runs and where the
    // badge sticks out over it.
    const Vec2 pastTheEdge = middle + Vec2(150 + 5, 0);
    EXPECT_GT(PixelAt(pastTheEdge).r, 0.8f);
    EXPECT_LT(PixelAt(pastTheEdge).g, 0.2f) << "the ring is drawn over the badge";
    // Same distance from the top edge, where no badge is. Without this check a missing ring would
    // pass the two above.
    EXPECT_GT(PixelAt(middle + Vec2(0, 40 + 5)).g, 0.5f) << "the ring is not drawn at all";
}

TEST_F(InterfaceDrawing, WhatASelectedControlDrawsOverWhatItHoldsOutStaysInFrontOfThatToo) {
    auto& button = Add<Button>(place::Sized(300, 80));
    // The negative inset makes the panel stand out 6 above the button, into the ring. The red
    // panel is added later and must still be drawn over it.
    Add<Image>(place::Fill({.top = -6}), &button.Object()).panel = PanelStyle{.top = colors::blue};
    Add<Image>(place::Sized(100, 40), &button.Object()).panel = PanelStyle{.top = colors::red};
    world.Get<UiEvents>().focus.Select(&button);
    world.Get<UiEvents>().focus.Show();
    world.Step();
    ASSERT_TRUE(world.Get<UiEvents>().focus.IsShown());

    const Color mark = PixelAt(middle);
    EXPECT_GT(mark.r, 0.8f);
    EXPECT_LT(mark.b, 0.2f) << "what sticks out is drawn over what comes after it";
    // The point is 3 above the button, within the 6 that stand out.
    EXPECT_GT(PixelAt(middle + Vec2(0, 40 + 3)).b, 0.8f) << "what sticks out is not drawn in front of the ring";
}

TEST_F(InterfaceDrawing, TypedTextStaysInItsRectangleHoweverHighItsMarksAreStacked) {
    Add<Image>(place::Fill()).panel = PanelStyle{.top = colors::blue};
    auto& label = Add<Label>(place::Sized(200, 40));
    label.style = {.size = 30, .outline = 3, .drop = 2};
    label.color = colors::white;
    // The text is shown as typed, without being read as markup.
    label.readsMarkup = false;
    // One mark stacks upwards and the other downwards, so ink could leave the label on either
    // side.
    for (const char* mark : {"\u0301", "\u0323"}) {
        SCOPED_TRACE(mark);
        std::string name = "a";
        for (int count = 0; count < 31; ++count) {
            name += mark;
        }
        // Each mark takes two bytes in UTF-8: 1 + 31 * 2 = 63.
        ASSERT_EQ(name.size(), 63);
        label.SetText(name);
        world.Step();

        display.Draw(world);
        const Bitmap picture = display.Capture();
        const Area box = OnScreen(label);
        int inkOutside = 0;
        for (float y = 2; y < 718; y += 2) {
            // The test on y is part of the loop condition, so rows in or near the label are
            // skipped whole. The margin of 8 below and 4 above leaves room for outline and drop.
            for (float x = box.min.x; x < box.max.x && (y < box.min.y - 8 || y > box.max.y + 4); x += 2) {
                // The ground and the white fill both have full blue, so a lower value means darker
                // ink.
                inkOutside += PixelOf(picture, {x, y}).b < 0.9f ? 1 : 0;
            }
        }
        EXPECT_EQ(inkOutside, 0);
        // The ground has no red, so red shows the white letter. Two points are added up because
        // one of them may fall between the letter's strokes.
        EXPECT_GT(PixelOf(picture, box.Center()).r + PixelOf(picture, box.Center() - Vec2(0, 6)).r, 0.5f)
            << "the letter is drawn";
    }
}

TEST_F(InterfaceDrawing, TheRingRoundASelectedControlAtTheEdgeStaysOnTheScreenAndOffTheKeptStrip) {
    auto& button = Add<Button>(place::At(anchor::top, {}, {300, 80}));
    button.Object().Add<Image>().panel = PanelStyle{.top = colors::blue};
    world.Get<UiEvents>().focus.Select(&button);
    world.Get<UiEvents>().focus.Show();
    for (const float kept : {0.0f, 60.0f}) {
        SCOPED_TRACE(kept);
        world.Get<Canvases>().KeepTop(kept);
        world.Step();
        ASSERT_TRUE(world.Get<UiEvents>().focus.IsShown());
        // The height is 720, and the strip kept at the top pushes the button down by its own
        // height: 720, then 660.
        const float top = 720 - kept;
        ASSERT_FLOAT_EQ(OnScreen(button).max.y, top);
        // There is no room for the ring above the button, so it has to show inside the button's
        // top edge.
        const Color inside = PixelAt({640, top - 5});
        EXPECT_GT(inside.g, 0.8f) << "the ring's top is not drawn";
        EXPECT_GT(inside.r, 0.4f);
        // Without a strip the point would be at 725, above the picture, and could not be read.
        if (kept > 0) {
            EXPECT_LT(PixelAt({640, top + 5}).g, 0.2f) << "the ring is drawn in the strip";
        }
    }
}

} // namespace
} // namespace scrimo
