/*
 * Works the controls with simulated touches, keys, typed text, mouse wheel and gamepad events, as
 * a player would. Each button adds its mark to one string, so a single comparison shows which
 * clicks came through and in what order. Positions are mostly given from the middle of the screen,
 * with y pointing up, where an element without an offset is placed.
 */
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_fixture.h"

namespace scrimo {
namespace {

using enum PointerPhase;

class Controls : public UiTest {
protected:
    /// Its clicks are noted in `clicks`.
    Button& AddButton(char mark, const Place& place = {}, SceneObject* parent = nullptr) {
        auto& button = Add<Button>(place, parent);
        button.onClick.Bind([this, mark] { clicks += mark; });
        return button;
    }

    /// Buttons a to j, of which three are in view.
    ScrollView& AddList() {
        ScrollView& list = MakeScrollView(AddElement(screen, "List", place::Sized(200, 300)), Flow::Down);
        auto& stack = list.content->Object().Add<Stack>();
        stack.flow = Flow::Down;
        stack.fitsContent = true;
        for (char mark = 'a'; mark <= 'j'; ++mark) {
            AddButton(mark, {}, &stack.Object());
        }
        // The stack needs a step to lay out its buttons before a tap can find them.
        world.Step();
        return list;
    }

    std::string clicks;
};

TEST_F(Controls, AClickNeedsPressAndReleaseOnTheSameLiveButton) {
    Button& button = AddButton('x');
    // The image lies over the button and catches the pointer, yet the tap must count as a click on
    // the button it belongs to.
    Add<Image>({}, &button.Object()).catchesPointer = true;
    Tap(middle);
    EXPECT_EQ(clicks, "x");

    // Four presses that must not click: released elsewhere, cancelled, made while not
    // interactable, and released after the button was destroyed.
    Touch(Down, middle);
    Touch(Up, {10, 10});
    Touch(Down, middle);
    Touch(Cancel, middle);
    button.SetInteractable(false);
    Tap(middle);
    button.SetInteractable(true);
    Touch(Down, middle);
    button.Object().Destroy();
    Touch(Up, middle);
    EXPECT_EQ(clicks, "x");
}

TEST_F(Controls, TheFrontmostOpenElementTakesThePointer) {
    AddButton('b');
    SceneObject& front = AddButton('f').Object();
    auto& gate = front.Add<PointerGate>();
    Tap(middle);
    gate.SetEnabled(false);
    Tap(middle);
    gate.SetEnabled(true);
    front.SetLocalRotation(Euler(0, 0, 45));
    // The buttons are 100 wide. Turned by 45 degrees, the front one sees this point about 64 from
    // its centre along its own side axis, beyond its half width of 50, so the one behind gets the
    // tap. The next point is about 46 off on both axes and hits the front one, but lies outside
    // the other.
    Tap(middle + Vec2(45, 45));
    Tap(middle + Vec2(65, 0));
    // A button that is not interactable still catches the tap: nothing is clicked, not even the
    // one behind. A disabled gate, in contrast, lets the tap through.
    front.Add<CanvasGroup>().interactable = false;
    Tap(middle);
    EXPECT_EQ(clicks, "fbbf");
}

TEST_F(Controls, AListScrollsByDragAndWheelAndSpringsBack) {
    ScrollView& list = AddList();
    // The view reaches 150 below the middle, so this tap falls on a button that is scrolled out of
    // sight.
    Tap(middle - Vec2(0, 200));
    Touch(Down, middle);
    Touch(Move, middle + Vec2(0, 100));
    world.Step(30);
    Touch(Up, middle + Vec2(0, 100));
    EXPECT_EQ(clicks, "") << "neither a clipped button nor a dragged one is clicked";
    // Dragging up by 100 moved the list by one row, so "c" is now in the middle where "b" was.
    Tap(middle);
    EXPECT_EQ(clicks, "c");

    // The wheel event is given no position, so the mouse has to be over the list first.
    Touch(Move, middle, PointerEvent::mouse);
    Post(WheelEvent{{0, -50}});
    world.RunFor(1);
    // Ten rows of 100 less the view of 300 leave 700 as the furthest scroll. A drag may pull
    // beyond it, but once released the list returns.
    EXPECT_EQ(list.Scrolled(), 700);
    Touch(Down, middle);
    Touch(Move, middle + Vec2(0, 200));
    EXPECT_GT(list.Scrolled(), 700);
    Touch(Up, middle + Vec2(0, 200));
    world.RunFor(1);
    EXPECT_EQ(list.Scrolled(), 700);
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
    auto& group = screen.Add<ToggleGroup>();
    auto& left = Add<Toggle>({.offset = {-200, 0}});
    auto& right = Add<Toggle>({});
    group.Add(left);
    group.Add(right);
    left.SetOn(true);
    // Bound after the first SetOn, so it hears just the change made by the tap. When the left
    // toggle reports that it is off, the right one must already be on.
    left.onValueChanged.Bind([&] { clicks += right.IsOn() ? "settled" : "unsettled"; });
    Tap(middle);
    // A tap on the toggle that is already on must not turn it off, as the group would be left with
    // none.
    Tap(middle);
    EXPECT_FALSE(left.IsOn());
    EXPECT_TRUE(right.IsOn());
    EXPECT_EQ(clicks, "settled");
}

TEST_F(Controls, ASliderFollowsPointerAndKeysWithinItsRange) {
    auto& slider = Add<Slider>(place::Sized(200, 40));
    slider.fill = Add<UiRect>(place::Fill(), &slider.Object());
    slider.SetRange(0, 10);
    Touch(Down, middle - Vec2(50, 0));
    // The slider reaches 100 to each side, so 50 left of the middle is a quarter of its width: 2.5
    // of 10, and a fill 50 wide.
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    EXPECT_FLOAT_EQ(slider.fill->Size().x, 50);
    Touch(Move, {1200, 0});
    Touch(Up, {1200, 0});
    for (const char* key : {"Left", "Left", "Return"}) {
        Key(key);
    }
    // The drag beyond the end stops at 10. The first Left only shows the selection and the second
    // takes off 1.
    EXPECT_FLOAT_EQ(slider.Value(), 9);
    // NaN compares false with everything and would slip through a plain clamp.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Controls, AFieldFiltersLimitsAndReportsBeforeTheNextClick) {
    auto& field = Add<TextField>({});
    field.label = Add<Label>({}, &field.Object());
    field.characterLimit = 4;
    field.filter = [](const std::string&, int, char32_t typed) { return typed == '!' ? U'\0' : typed; };
    field.onEndEdit.Bind([this](const std::string& text) { clicks += text; });
    AddButton('.', {.offset = {300, 0}});
    Tap(middle);
    // The filter drops the "!", and the limit counts characters, not bytes: four fit although they
    // take seven bytes in UTF-8, and the "q" is left out.
    Post(TextEvent{"a!\u00E9\u4E16zq"});
    for (const char* key : {"Left", "Backspace"}) {
        Key(key);
    }
    // Left put the cursor before the "z" and Backspace removed the character in front of it, so
    // this one goes in between.
    Post(TextEvent{"<"});
    Tap(middle + Vec2(300, 0));
    // The tap on the button first ends the edit and reports the text, then clicks, so the dot
    // comes last.
    EXPECT_EQ(clicks, "a\u00E9<z.");
    EXPECT_FALSE(world.Get<Input>().IsTyping());

    Tap(middle);
    field.Object().Destroy();
    EXPECT_FALSE(world.Get<Input>().IsTyping());
}

TEST_F(Controls, KeysWalkAListStayInADialogAndComeBack) {
    const ScrollView& list = AddList();
    Key("Return");
    EXPECT_EQ(clicks, "") << "the first key only shows the selection";
    for (int step = 0; step < 5; ++step) {
        Key("Down");
    }
    Key("Return");
    world.RunFor(1);
    // Five steps down from "a" reach "f", the sixth row, whose lower edge is 600 from the top. A
    // view of 300 shows all of it only when scrolled by at least 300.
    EXPECT_GE(list.Scrolled(), 300);

    SceneObject& dialog = AddElement(screen, "Dialog");
    Add<Image>(place::Fill(), &dialog).catchesPointer = true;
    AddButton('N', {.offset = {-400, 0}}, &dialog);
    // The priority makes this button the first selection in the dialog, although the other was
    // added before it.
    AddButton('Y', {.offset = {400, 0}}, &dialog).focusPriority = 1;
    world.Step(10);
    // Confirms "Y", moves to "N" and confirms that. Down finds nothing else in the dialog and must
    // not reach the list behind it.
    for (const char* key : {"Return", "Left", "Down", "Return"}) {
        Key(key);
    }
    dialog.SetActive(false);
    world.Step(10);
    // With the dialog gone the selection is back on "f", where it was before.
    Key("Return");
    EXPECT_EQ(clicks, "fYNf");

    screen.Require<Canvas>().takesFocus = false;
    Key("Return");
    EXPECT_EQ(clicks, "fYNf");
}

TEST_F(Controls, AGamepadIsTheMenusOnlyWhereItMovesTheSelectionOrPressesAControl) {
    const Input& input = world.Get<Input>();
    Button& upper = AddButton('u', {.offset = {0, 100}});
    AddButton('d', {.offset = {0, -100}});
    Post(GamepadPlugEvent{5});
    upper.Select();
    Post(GamepadEvent{5, "+leftx", 1});
    EXPECT_EQ(input.Axis("Horizontal"), 1) << "the push that only shows the selection still walks";

    Post(KeyEvent{"Left"});
    Post(GamepadEvent{5, "dpdown", 1});
    EXPECT_EQ(input.Axis("Vertical"), 0) << "the d-pad stepped down";
    EXPECT_EQ(input.Axis("MenuVertical"), -1);
    EXPECT_EQ(input.Axis("Horizontal"), 1) << "the stick still walks";
    EXPECT_EQ(input.Axis("Horizontal2"), -1) << "the second player still walks";

    Post(GamepadEvent{5, "a", 1});
    EXPECT_EQ(clicks, "d");
    EXPECT_FALSE(input.Held("Jump"));
    // Released so that the next event is a new press and not the same one still held.
    Post(GamepadEvent{5, "a", 0});
    PerWorld<UiEvents>().focus.Hide();
    Post(GamepadEvent{5, "a", 1});
    EXPECT_TRUE(input.Pressed("Jump")) << "A only showed the selection";
    EXPECT_EQ(clicks, "d");
}

TEST_F(Controls, SeveralFingersWorkThePadAndAButtonAtOnce) {
    const Input& input = world.Get<Input>();
    Add<TouchPad>(place::Sized(200, 200));
    auto& jump = Add<TouchButton>({.offset = {400, 0}});
    jump.control = "Jump";
    Touch(Down, middle, 1);
    Touch(Down, middle + Vec2(400, 0), 2);
    // The finger that began on the pad keeps it even far outside, where the axis stops at -1. The
    // 5 upwards is small enough to count as 0.
    Touch(Move, middle + Vec2(-300, 5), 1);
    // A third finger on the same pad neither takes it over nor lets go of it when lifted.
    Touch(Down, middle + Vec2(90, 0), 3);
    Touch(Up, middle + Vec2(90, 0), 3);
    world.Step();
    EXPECT_EQ(input.Axis("Horizontal"), -1);
    EXPECT_EQ(input.Axis("Vertical"), 0);
    EXPECT_TRUE(input.Held("Jump"));

    // Finger 2 is never lifted: switching the button off has to release its control by itself.
    jump.Object().SetActive(false);
    Touch(Up, {}, 1);
    world.Step();
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_FALSE(input.Held("Jump"));
}

} // namespace
} // namespace scrimo
