/*
 * Renders a ball offscreen and judges the result by the colour of single pixels. A test changes
 * the ball, its material or the world's bend, and PixelAt then draws a new frame and samples it
 * where the camera projects a given point. Thresholds are loose because lighting shades the ball.
 */
#include "engine/render/camera/camera.h"
#include "engine/render/display.h"
#include "engine/render/model_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/world_bend.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

/// Real pictures of a white ball, drawn without a window.
class Drawing : public WorldTest {
protected:
    // The ball sits off centre on both axes, so a picture flipped either way would miss it.
    Drawing() {
        PerWorld<Screen>() = {320, 180};
        camera.Object().SetPosition({0, 0, -6});
        ball.Object().SetPosition({1.5f, 0.6f, 0});
    }

    Color PixelAt(Vec3 point) {
        display.Draw(world);
        const Bitmap picture = display.Capture();
        const Vec3 pixel = camera.WorldToScreen(point);
        // Screen y counts up from the bottom while the bitmap's rows start at the top, hence the
        // flip. In a 320 by 180 picture, pixel (160, 0) is at (179 * 320 + 160) * 4 = 229760.
        const int first = ((picture.height - 1 - ToInt(pixel.y)) * picture.width + ToInt(pixel.x)) * 4;
        const auto channel = [&](int number) { return static_cast<float>(picture.pixels.at(first + number)) / 255; };
        return {channel(0), channel(1), channel(2), channel(3)};
    }

    Display display{{.offscreen = true, .isRealTime = true}};
    Camera& camera = CreateObject("Camera").Add<Camera>();
    ModelRenderer& ball = AddModel(CreateObject("Ball"), "props/ball");
};

TEST_F(Drawing, AModelAppearsWhereTheCameraAndTheBendSayWhileItIsEnabled) {
    EXPECT_GT(PixelAt(ball.Position()).g, 0.6f);

    CreateObject("Stage").Add<WorldBend>().bend = {.sideways = 0.5f};
    EXPECT_LT(PixelAt(ball.Position()).g, 0.2f);
    EXPECT_GT(PixelAt(BendPoint(ball.Position())).g, 0.6f);

    ball.SetEnabled(false);
    EXPECT_LT(PixelAt(BendPoint(ball.Position())).g, 0.2f);
}

TEST_F(Drawing, ABlockOverridesTheMaterialWithoutChangingIt) {
    ball.material.color = colors::blue;
    EXPECT_LT(PixelAt(ball.Position()).r, 0.3f);

    // Each assignment replaces the whole block, so no override from an earlier check carries over
    // to the next.
    ball.block = {.emission = colors::red};
    EXPECT_GT(PixelAt(ball.Position()).r, 0.9f);
    ball.block = {.rimBias = -1};
    EXPECT_GT(PixelAt(ball.Position()).g, 0.8f) << "the rim floods the whole ball";
    ball.block = {.color = colors::blue.WithAlpha(0.3f)};
    EXPECT_NEAR(PixelAt(ball.Position()).b, 0.45f, 0.08f) << "the ink behind shows through";
    // With the overrides gone the ball is blue again, which shows that the material kept its own
    // colour.
    ball.block = {};
    EXPECT_GT(PixelAt(ball.Position()).b, 0.8f);
}

TEST_F(Drawing, ATextureIsTiledAndShifted) {
    ball.material.texture = "art/textures/stripes.svg";
    // Tiling this small stretches a sliver of the texture over the ball, so the offset alone
    // decides which stripe is seen.
    ball.material.tiling = {0.01f, 0.01f};
    ball.material.offset = {0.25f, 0};
    EXPECT_LT(PixelAt(ball.Position()).g, 0.6f);
    ball.material.offset = {1.75f, 0};
    EXPECT_GT(PixelAt(ball.Position()).g, 0.6f);
}

} // namespace
} // namespace scrimo
