#pragma once

#include <string>
#include <variant>

#include "engine/math/vector.h"

namespace scrimo {

struct KeyEvent {
    std::string key;  ///< SDL's name of the key: "W", "Left Shift", "Keypad 1".
    bool down = true; ///< Down again while held is the keyboard's repeat, which only edits text.
};

struct TextEvent {
    std::string text; ///< UTF-8.
};

enum class PointerPhase { Down, Move, Up, Cancel };

/// A finger, or the mouse with its primary button. The mouse also moves while it is not down.
struct PointerEvent {
    static constexpr int mouse = 0;

    int id = mouse;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position{0, 0}; ///< Pixels from the bottom left corner.
};

struct WheelEvent {
    Vec2 notches{0, 0}; ///< Right and away from the user are positive.
};

/// One button of a gamepad, a trigger, or one direction of a stick.
struct GamepadEvent {
    int device = 0;
    std::string part; ///< SDL's name of it: "a", "dpleft", "righttrigger"; a stick's half is "+leftx" or "-leftx".
    float value = 0;  ///< 0 to 1.
};

struct GamepadPlugEvent {
    int device = 0;
    bool connected = true;
};

/// An on-screen widget sets a control directly.
struct VirtualEvent {
    std::string control;
    float value = 0;
};

/// The window went to the background: whatever was held is let go, since its release may never be reported.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, PointerEvent, WheelEvent, GamepadEvent, GamepadPlugEvent,
                                VirtualEvent, FocusLostEvent>;

/// The secondary mouse button is reported as a key of this name.
inline constexpr const char* secondaryButtonKey = "Mouse Right";

} // namespace scrimo
