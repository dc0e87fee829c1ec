/*
 * Lays out small element trees on a test canvas and compares the rectangles they cover on screen
 * with sums done by hand. Most tests build elements with Add, change a place, a size or the tree,
 * and read the outcome through OnScreen. Some step the world first, because they check what a
 * frame has settled. The draw list test needs no world and feeds quads straight to the list.
 */
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "engine/ui/paint/draw_list.h"
#include "engine/ui/ui_fixture.h"

namespace scrimo {
namespace {

using Layout = UiTest;

// Flattens an area to four floats, so that one matcher compares both corners, each number within
// 0.01.
auto Covers(Vec2 min, Vec2 max) {
    return testing::ResultOf(
        [](const Area& area) {
            return std::vector{area.min.x, area.min.y, area.max.x, area.max.y};
        },
        testing::Pointwise(testing::FloatNear(0.01f), {min.x, min.y, max.x, max.y}));
}

TEST_F(Layout, AnchorsHoldAtEveryShapeOfScreen) {
    const auto& corner = Add<UiRect>(place::At(anchor::topRight, {-10, -20}, {100, 50}));
    const auto& strip = Add<UiRect>(place::Bottom(40, {.left = 30, .right = 10, .bottom = 5}));
    for (const auto& [size, scale] :
         {std::pair{Vec2(1280, 720), 1.0f}, {Vec2(640, 480), 0.5f}, {Vec2(3360, 1440), 2.0f}}) {
        world.Get<Screen>() = {ToInt(size.x), ToInt(size.y)};
        world.Step();
        // The offset and the size both grow with the scale. At 640 by 480 and 0.5 the corner runs
        // from (585, 445) to (635, 470).
        EXPECT_THAT(OnScreen(corner), Covers(size - Vec2(110, 70) * scale, size - Vec2(10, 20) * scale));
        EXPECT_THAT(OnScreen(strip), Covers(Vec2(30, 5) * scale, {size.x - 10 * scale, 45 * scale}));
        EXPECT_THAT(corner.Position(), IsNear({OnScreen(corner).Center(), 0}, 0.01f));
    }
}

TEST_F(Layout, AStackClosesGapsSharesSpareRoomAndLetsMembersBeMoved) {
    auto& row = Add<Stack>(place::At(anchor::bottomLeft, {}, {500, 100}));
    row.spacing = 10;
    row.stretchesChildren = true;
    auto& first = Add<UiRect>(place::Sized(100, 1), &row.Object());
    auto& wide = Add<UiRect>({}, &row.Object());
    auto& last = Add<UiRect>(place::Sized(50, 1), &row.Object());
    wide.flex = 1;
    // The flexible member takes what is left: 500 - 100 - 50 - two gaps of 10 = 330, so it runs
    // from 110 to 440.
    EXPECT_THAT(OnScreen(wide), Covers({110, 0}, {440, 100}));

    last.Object().Move({0, 300, 0});
    first.Object().SetActive(false);
    // An inactive member gives up its gap too: 500 - 50 - 10 = 440.
    EXPECT_THAT(OnScreen(wide), Covers({0, 0}, {440, 100}));
    // The slot of this member is still 450 to 500, so the move by hand survives the new layout.
    EXPECT_THAT(OnScreen(last), Covers({450, 300}, {500, 400}));
    // A new slot places the member afresh, and the 300 is gone.
    last.Object().SetSiblingIndex(0);
    EXPECT_THAT(OnScreen(last), Covers({0, 0}, {50, 100}));
}

TEST_F(Layout, NestedFittersSettleInOneFrameAndThenRest) {
    auto& column = Add<Stack>(place::Sized(220, 0));
    column.flow = Flow::Down;
    column.fitsContent = column.stretchesChildren = true;
    auto& grid = Add<Grid>({}, &column.Object());
    grid.fitsContent = true;
    for (int cell = 0; cell < 5; ++cell) {
        Add<UiRect>({}, &grid.Object());
    }
    auto& label = Add<Label>({}, &column.Object());
    label.style.wraps = true;
    auto& fitter = label.Object().Add<TextFitter>();
    fitter.fitsWidth = false;
    fitter.fitsHeight = true;
    label.SetText("one line");
    world.Step();
    const float oneLine = label.Rect().Size().y;
    // A single step has to settle grid, label and column together: 300 for the grid plus one line
    // of text.
    EXPECT_EQ(column.Require<UiRect>().Size().y, 300 + oneLine);

    label.SetText("so many words that they need several lines");
    world.Step();
    EXPECT_GT(column.Require<UiRect>().Size().y, 300 + oneLine * 1.5f);

    const int layouts = world.Get<Canvases>().LayoutCount();
    // The address of the glyphs shows whether the text was laid out again, even if the result
    // would look equal.
    const PlacedGlyph* glyphs = label.Layout().glyphs.data();
    label.SetText(label.Text());
    world.Step(10);
    EXPECT_EQ(world.Get<Canvases>().LayoutCount(), layouts);
    EXPECT_EQ(label.Layout().glyphs.data(), glyphs);
}

TEST_F(Layout, OnlyLabelsThatCanBeSeenAreListed) {
    auto labelled = [&](const char* text, const Place& place = {}, SceneObject* parent = nullptr) -> SceneObject& {
        auto& label = Add<Label>(place, parent);
        label.SetText(text);
        return label.Object();
    };
    labelled("<s>seen");
    labelled("inactive").SetActive(false);
    labelled("faded").Add<CanvasGroup>().alpha = 0;
    labelled("switched off").Add<Canvas>().SetEnabled(false);
    // Past the right edge, as the canvas is 1280 units wide.
    labelled("off the screen", {.offset = {2000, 0}});
    auto& window = Add<UiRect>({});
    window.clipsChildren = true;
    labelled("clipped", {.offset = {150, 0}}, &window.Object());
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("seen"));
}

TEST(DrawLists, CutQuadsAtTheClipAndKeepOneBatch) {
    DrawList list;
    list.ClipTo(Area{{0, 0}, {5, 100}});
    // The clip is 5 wide: the first quad is cut on the right, the second falls outside, the third
    // is cut on the left.
    for (const float x : {0.0f, 20.0f, -5.0f}) {
        list.AddQuad(0, {{{{x, 0}, {0, 0}}, {{x + 10, 0}, {100, 0}}, {{x + 10, 10}, {100, 100}}, {{x, 10}, {0, 100}}}});
    }
    EXPECT_EQ(list.Batches().size(), 1u);
    for (const auto& vertex : list.Vertices()) {
        EXPECT_TRUE(vertex.position.x >= 0 && vertex.position.x <= 5);
    }
    // The first quad's right edge moves from 10 to 5, so its texel moves halfway, from 100 to 50.
    EXPECT_EQ(list.Vertices()[1].texel, Vec2(50, 0));
}

} // namespace
} // namespace scrimo
