#pragma once

#include "engine/input/input_event.h"

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace scrimo {

class AssetNode;
class World;

enum class MenuStep { None, Up, Down, Left, Right };

/// What the player works the game with. The mouse counts as a finger.
enum class InputDevice { Keyboard, Gamepad, Pointer };

/// One thing done to a text field.
struct TextEdit {
    enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

    Kind kind = Kind::Insert;
    std::string text; ///< What `Insert` inserts.
};

/// What the player is doing in this frame: `PerWorld<Input>()`. The window, the driver and tests all post plain events,
/// which take effect at the start of the next frame. A press is never lost: when something goes down and up between
/// two frames, it is down for one frame, and the later events wait for the frame after.
///
/// A control is a name such as "Jump" or "Horizontal2" that the settings bind to keys and gamepads. Any control can be
/// read as an axis or as a button, and one that is not bound is at rest.
class Input {
public:
    explicit Input(World& world);

    void Post(InputEvent event) { queue_.push_back(std::move(event)); }
    /// Binds anew the controls that a `controls` section of the settings names. It knows only those of the game's
    /// own settings.yaml.
    void Bind(const AssetNode& controls);

    /// From -1 to 1, unsmoothed.
    float Axis(std::string_view control) const;
    bool Held(std::string_view control) const { return Axis(control) > 0; }
    /// Only in the frame in which it went down.
    bool Pressed(std::string_view control) const;
    /// Keeps the keys and parts of a gamepad that pressed that control in this frame for it alone, until they are let
    /// go. So a menu that takes a gamepad's button does not make a fighter who is bound to the same button jump too.
    void Claim(std::string_view control);
    /// The same for the one key or part of a gamepad that made this frame's menu step. Others that are held, such as
    /// a stick that walks a fighter while the d-pad steps, or another player's arrows, are left as they are.
    void ClaimStep();
    /// Keeps everything that went down in this frame from every control until it is let go, and drops this frame's
    /// menu step: the press has done its one thing, such as closing what covered the game, and what reads the input
    /// after it sees nothing.
    void Swallow();

    /// For on-screen widgets. It adds to the keys and gamepads, from the next frame on and until it is set again.
    void SetVirtualAxis(std::string control, float value) { Post(VirtualEvent{std::move(control), value}); }
    void SetVirtualButton(std::string control, bool isDown) { SetVirtualAxis(std::move(control), isDown ? 1 : 0); }

    bool KeyPressed(std::string_view key) const;
    /// A key, a gamepad's button or a pointer went down.
    bool AnyPressed() const { return isAnyPressed_; }
    /// What a key, a part of a gamepad (a stick too) or a pointer went down on in this frame; the last, when several.
    std::optional<InputDevice> UsedNow() const { return usedNow_; }
    /// What went down last, so that hints can name what the player has in hand. Before anything has, the touch
    /// screen where there is one, and else the keyboard.
    InputDevice LastUsed() const {
        return lastUsed_.value_or(hasTouchScreen_ ? InputDevice::Pointer : InputDevice::Keyboard);
    }

    /// In the order in which they happened.
    std::span<const PointerEvent> PointerEvents() const { return pointerEvents_; }
    /// Where the mouse or a finger was last.
    Vec2 PointerPosition() const { return pointerPosition_; }
    /// A finger or the primary mouse button went down.
    bool PointerPressed() const;
    bool SecondaryPressed() const { return KeyPressed(secondaryButtonKey); }
    /// Whether the machine has a touch screen, as the window reports it. The driver and tests have none unless they
    /// say so.
    bool HasTouchScreen() const { return hasTouchScreen_; }
    void SetTouchScreen(bool hasOne) { hasTouchScreen_ = hasOne; }
    Vec2 Wheel() const { return wheel_; }

    /// The step that a menu's selection takes in this frame; a held direction repeats.
    MenuStep Navigation() const { return navigation_; }

    /// While the player types into a field, keys edit text and do nothing else.
    void SetTyping(bool isTyping) { isTyping_ = isTyping; }
    bool IsTyping() const { return isTyping_; }
    std::span<const TextEdit> Typed() const { return typed_; }

private:
    struct Control;

    /// One key, pointer or part of a gamepad, or one direction of an on-screen control.
    struct Source {
        float value = 0;
        int changedIn = -1;             ///< The sample in which it last went down or up.
        const Control* owner = nullptr; ///< The only control that reads it, while it is held after a claim.

        bool IsReadBy(const Control& control) const { return owner == nullptr || owner == &control; }
    };

    struct Control {
        std::vector<Source*> positive;
        std::vector<Source*> negative;
    };

    void Sample();
    void Navigate();
    /// Of those on one side of a control, the one that pushes it furthest.
    Source* Strongest(const Control& control, const std::vector<Source*>& side) const;

    // These return false when the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const PointerEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const GamepadEvent& event);
    bool Apply(const GamepadPlugEvent& event);
    bool Apply(const VirtualEvent& event);
    bool Apply(const FocusLostEvent& event);
    bool Set(Source& source, float value);
    void Use(InputDevice device) { usedNow_ = lastUsed_ = device; }
    bool ReleaseAll(std::string_view prefix);

    bool MustWait(const Source& source, float value) const;
    bool WentDown(const Source& source) const { return source.value > 0 && source.changedIn == sample_; }
    void Define(const AssetNode& controls, bool addsControls);
    Control& ResetControl(const std::string& name);
    void AddSources(const AssetNode& names, std::vector<Source*>& sources);

    std::deque<InputEvent> queue_;
    std::map<std::string, Source, std::less<>> sources_;
    std::map<std::string, Control, std::less<>> controls_;
    std::vector<std::optional<int>> gamepads_; ///< The device of each player; one that leaves frees its place.
    int sample_ = 0;

    std::vector<PointerEvent> pointerEvents_;
    std::map<int, Vec2> pointersDown_;
    std::vector<TextEdit> typed_;
    Vec2 pointerPosition_{0, 0};
    Vec2 wheel_{0, 0};
    bool isAnyPressed_ = false;
    std::optional<InputDevice> usedNow_;
    std::optional<InputDevice> lastUsed_;
    bool isTyping_ = false;
    bool hasTouchScreen_ = false;
    Control swallowed_; ///< The owner of what `Swallow` took. It reads nothing.

    MenuStep navigation_ = MenuStep::None;
    MenuStep heldStep_ = MenuStep::None;
    const Control* stepControl_ = nullptr;
    Source* stepSource_ = nullptr; ///< What made the step of this frame.
    int framesToRepeat_ = 0;
};

} // namespace scrimo
