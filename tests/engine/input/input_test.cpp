/*
 * Posts device events to Input, steps the world and checks what the named controls, the menu
 * steps, the typed text and the device hints make of them. Queries such as Pressed, Held and Axis
 * describe the latest frame, so an event shows up only after a step. Frame posts and steps in one
 * call, while Trace steps first and then notes one control frame by frame. The last two tests
 * enter one stage earlier, with SDL events that SdlInput translates and posts to the same Input.
 */
#include "engine/asset/asset_node.h"
#include "engine/input/sdl_input.h"
#include "support/world_test.h"

#include <SDL.h>

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class InputTest : public WorldTest {
protected:
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) {
            input.Post(event);
        }
        world.Step();
    }

    /// One character a frame: '!' pressed, '-' held, '.' at rest.
    std::string Trace(std::string_view control, int frames) {
        // Each step comes before its reading, so the first character already shows what was posted
        // before the call.
        std::string trace;
        for (int frame = 0; frame < frames; ++frame) {
            world.Step();
            trace += input.Pressed(control) ? '!' : input.Held(control) ? '-' : '.';
        }
        return trace;
    }

    Input& input = world.Get<Input>();
};

TEST_F(InputTest, EachPlayerHasAxesOfTheirOwnAndOppositeKeysCancel) {
    Frame({KeyEvent{"D"}, KeyEvent{"Left"}});
    EXPECT_EQ(input.Axis("Horizontal"), 1);
    EXPECT_EQ(input.Axis("Horizontal2"), -1);
    EXPECT_EQ(input.Axis("Unbound"), 0);
    // D is still down from the first frame, so A meets it and the two add up to 0.
    Frame({KeyEvent{"A"}});
    EXPECT_EQ(input.Axis("Horizontal"), 0);
}

TEST_F(InputTest, NoPressIsLostBetweenTwoFrames) {
    const std::pair<InputEvent, InputEvent> ways[] = {{KeyEvent{"J", true}, KeyEvent{"J", false}},
                                                      {GamepadEvent{7, "x", 1}, GamepadEvent{7, "x", 0}},
                                                      {VirtualEvent{"AttackL", 1}, VirtualEvent{"AttackL", 0}},
                                                      {KeyEvent{"J", true}, FocusLostEvent{}}};
    Frame({GamepadPlugEvent{7}});
    for (const auto& [down, up] : ways) {
        // All four events arrive before one frame, yet "!.!--" spreads them out: the press, the
        // release put off to frame 2, the second press in frame 3. The repeated down is no new
        // press and just leaves the control held.
        for (const InputEvent& event : {down, up, down, down}) {
            input.Post(event);
        }
        EXPECT_EQ(Trace("AttackL", 5), "!.!--");
        input.Post(up);
        EXPECT_EQ(Trace("AttackL", 1), ".");
    }
}

TEST_F(InputTest, GamepadsTakeTheFirstFreePlaceAndLetGoWhenUnplugged) {
    Frame({GamepadPlugEvent{4}, GamepadPlugEvent{9}, GamepadEvent{4, "+leftx", 0.8f}, GamepadEvent{9, "a", 1}});
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0.8f);
    EXPECT_TRUE(input.Pressed("Jump2"));

    // The pad in the first place goes. Its stick falls back to 0, and the other pad stays with the
    // second player instead of moving up.
    Frame({GamepadPlugEvent{4, false}});
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_TRUE(input.Held("Jump2"));

    // The new pad fills the gap, so its "a" is Jump and not Jump2. A deflection of 0.1 is treated
    // as rest.
    Frame({GamepadPlugEvent{12}, GamepadEvent{12, "a", 1}, GamepadEvent{12, "-lefty", 0.1f}});
    EXPECT_TRUE(input.Pressed("Jump"));
    EXPECT_EQ(input.Axis("Vertical"), 0) << "a resting stick is never quite centred";
}

TEST_F(InputTest, AClaimedPartOfAGamepadServesOnlyItsControlUntilLetGo) {
    Frame({GamepadPlugEvent{3}, GamepadEvent{3, "a", 1}, GamepadEvent{3, "dpright", 1}});
    // The "a" button serves both Submit and Jump, and dpright both horizontal axes. After the
    // claim the button and the direction work for the claiming control alone.
    input.Claim("Submit");
    input.Claim("MenuHorizontal");
    EXPECT_TRUE(input.Pressed("Submit"));
    EXPECT_FALSE(input.Pressed("Jump"));
    EXPECT_EQ(input.Axis("MenuHorizontal"), 1);
    EXPECT_EQ(input.Axis("Horizontal"), 0);

    // The claim outlasts the frame in which it was made, so Jump stays silent while "a" is down.
    Frame({KeyEvent{"D"}});
    EXPECT_FALSE(input.Held("Jump"));
    EXPECT_EQ(input.Axis("Horizontal"), 1) << "a key of the same control was not claimed";

    // Letting go ends the claims, so the same parts serve the game again at their next press.
    Frame({GamepadEvent{3, "a", 0}, GamepadEvent{3, "dpright", 0}, KeyEvent{"D", false}});
    Frame({GamepadEvent{3, "a", 1}, GamepadEvent{3, "dpright", 1}});
    EXPECT_TRUE(input.Pressed("Jump"));
    EXPECT_EQ(input.Axis("Horizontal"), 1);

    // "a" has been down since the frame before and Return is new, so claiming Submit takes Return
    // and leaves Jump held. The stick takes over from dpright to make a step to the left.
    Frame({KeyEvent{"Return"}, GamepadEvent{3, "dpright", 0}, GamepadEvent{3, "-leftx", 1}});
    input.Claim("Submit");
    EXPECT_TRUE(input.Held("Jump")) << "only what pressed it in this frame is claimed";
    EXPECT_EQ(input.Navigation(), MenuStep::Left);
    // Claims whatever made the menu step, here the stick: the axis of the game drops to 0 while
    // the menu's own axis still reads -1.
    input.ClaimStep();
    EXPECT_EQ(input.Axis("Horizontal"), 0) << "the stick made the step";
    EXPECT_EQ(input.Axis("MenuHorizontal"), -1);
}

TEST_F(InputTest, ASwallowedPressServesNothingUntilLetGoAndLeavesWhatWasHeldBefore) {
    Frame({KeyEvent{"D"}});
    Frame({KeyEvent{"J"}, KeyEvent{"Left"}});
    // J and Left went down in this frame and are silenced, D is older and keeps its effect. J is
    // still down in the two frames of the trace below, but it must be let go before it counts
    // again.
    input.Swallow();
    EXPECT_FALSE(input.Pressed("AttackL"));
    EXPECT_FALSE(input.AnyPressed());
    EXPECT_EQ(input.Navigation(), MenuStep::None);
    EXPECT_EQ(input.Axis("Horizontal"), 1) << "it was down before";
    EXPECT_EQ(Trace("AttackL", 2), "..");
    Frame({KeyEvent{"J", false}});
    Frame({KeyEvent{"J"}});
    EXPECT_TRUE(input.Pressed("AttackL")) << "once let go";
}

TEST_F(InputTest, HintsFollowWhatWentDownLast) {
    using enum InputDevice;
    EXPECT_EQ(input.LastUsed(), Keyboard);
    input.SetTouchScreen(true);
    EXPECT_EQ(input.LastUsed(), Pointer) << "before anything is used";
    Frame({GamepadPlugEvent{2}});
    // The stick has to be pushed well out to count as use. The secondary button arrives as a key
    // event but belongs to the pointer.
    const std::pair<InputEvent, InputDevice> uses[] = {{GamepadEvent{2, "-lefty", 0.9f}, Gamepad},
                                                       {KeyEvent{"W"}, Keyboard},
                                                       {PointerEvent{.phase = PointerPhase::Down}, Pointer},
                                                       {GamepadEvent{2, "x", 1}, Gamepad},
                                                       {KeyEvent{secondaryButtonKey}, Pointer}};
    for (const auto& [event, device] : uses) {
        Frame({event});
        EXPECT_EQ(input.UsedNow(), device);
        // UsedNow speaks of a single frame and is empty again after this one, while LastUsed keeps
        // its answer until another device is used.
        Frame({GamepadEvent{2, "-lefty", 0.2f}, KeyEvent{"W", false}, PointerEvent{.phase = PointerPhase::Move}});
        EXPECT_EQ(input.UsedNow(), std::nullopt) << "a stick at rest, a key let go or a mouse that moves is no use";
        EXPECT_EQ(input.LastUsed(), device);
    }
}

TEST_F(InputTest, AHeldDirectionStepsThroughAMenuAfterAPause) {
    std::vector<std::int64_t> steps;
    input.Post(KeyEvent{"Down"});
    while (world.Frame() < 35) {
        world.Step();
        if (input.Navigation() == MenuStep::Down) {
            steps.push_back(world.Frame());
        }
    }
    // The press makes the first step in frame 1. The repeat waits 24 frames, to 25, and then comes
    // 7 frames later, at 32.
    EXPECT_THAT(steps, ElementsAre(1, 25, 32));
}

TEST_F(InputTest, WhileTypingKeysOnlyEditText) {
    input.SetTyping(true);
    // The J key adds no text by itself: the letter comes from the TextEvent, so four events make
    // three edits. Escape becomes an edit too and must not trigger Back.
    Frame({KeyEvent{"J"}, TextEvent{"j"}, KeyEvent{"Backspace"}, KeyEvent{"Escape"}});
    using enum TextEdit::Kind;
    EXPECT_THAT(input.Typed(), ElementsAre(FieldsAre(Insert, "j"), FieldsAre(Backspace, ""), FieldsAre(Escape, "")));
    EXPECT_FALSE(input.Pressed("AttackL") || input.Pressed("Back") || input.AnyPressed());
}

TEST_F(InputTest, SettingsRebindSingleControlsAndRefuseUnknownNames) {
    // The new list replaces the keys Jump had, so Space no longer works, while controls that
    // aren't named keep theirs.
    input.Bind(AssetNode::Parse("Jump: [x]", "mine.yaml"));
    Frame({KeyEvent{"Space"}, KeyEvent{"J"}});
    EXPECT_FALSE(input.Held("Jump"));
    EXPECT_TRUE(input.Held("AttackL"));
    Frame({KeyEvent{"X"}});
    EXPECT_TRUE(input.Pressed("Jump"));

    for (const std::string name : {"Spacebar", "Pad1 leftx", "Pad3 a"}) {
        EXPECT_THAT([&] { input.Bind(AssetNode::Parse("\nJump: [" + name + "]", "mine.yaml")); },
                    ThrowsMessage<AssetError>(HasSubstr("mine.yaml:2: '" + name)));
    }
    EXPECT_THAT([&] { input.Bind(AssetNode::Parse("Jump: [x]\nJunp: [y]", "mine.yaml")); },
                ThrowsMessage<AssetError>(HasSubstr("mine.yaml:2: there is no control named 'Junp'")));
}

TEST_F(InputTest, FingersKeepTheirNumbersAndAreCancelledWithTheFocus) {
    SdlInput sdl(input);
    const auto touch = [&](Uint32 type, SDL_FingerID finger, float x, float y) {
        // SDL_Event is a union whose structs begin with the type, so the type set inside tfinger
        // is that of the event. SDL gives finger positions as fractions of the window with y
        // pointing down: (0.25, 0.75) in a window of 200 by 100 becomes (50, 25) counted from the
        // bottom.
        sdl.Translate({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}}, {200, 100});
    };
    touch(SDL_FINGERDOWN, 500, 0.25f, 0.75f);
    touch(SDL_FINGERDOWN, 0, 1, 0);
    touch(SDL_FINGERUP, 500, 0.25f, 0.75f);
    sdl.Translate({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, {200, 100});

    using enum PointerPhase;
    Frame();
    EXPECT_THAT(input.PointerEvents(),
                ElementsAre(FieldsAre(1, Down, Vec2(50, 25)), FieldsAre(2, Down, Vec2(200, 100))));
    // Both fingers went down and ended before the first frame, so the ends are put off to the
    // second. They keep the numbers 1 and 2, given in order of touching, whatever SDL's ids are.
    // The cancelled finger ends where it was last seen.
    Frame();
    EXPECT_THAT(input.PointerEvents(),
                ElementsAre(FieldsAre(1, Up, Vec2(50, 25)), FieldsAre(2, Cancel, Vec2(200, 100))));
}

TEST_F(InputTest, SdlsKeysAndGamepadsReachTheControls) {
    // Without this SDL drops joystick events while no window has the focus, and the test opens
    // none.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlInput sdl(input);
    const auto pump = [&] {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // Keeps out real gamepads of the machine, which could take the first player's place.
            // For this event type "which" is a device index, the kind of number
            // SDL_JoystickIsVirtual expects; in other controller events it is an instance id, so
            // the type is checked first.
            const bool isOtherDevice =
                event.type == SDL_CONTROLLERDEVICEADDED && !SDL_JoystickIsVirtual(event.cdevice.which);
            if (!isOtherDevice) {
                sdl.Translate(event, {200, 100});
            }
        }
        world.Step();
    };
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // Lets SdlInput see and open the new device: SDL_JoystickFromInstanceID below finds only
    // joysticks that are open.
    pump();

    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    // SDL's y axis points down, so its minimum is the stick pushed fully up, and Vertical reads 1.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    sdl.Translate({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_KP_1}}}, {200, 100});
    pump();
    EXPECT_EQ(input.Axis("Vertical"), 1);
    EXPECT_TRUE(input.Pressed("AttackH"));
    EXPECT_TRUE(input.Pressed("AttackL2"));

    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(input.Axis("Vertical"), 0);
}

} // namespace
} // namespace scrimo
