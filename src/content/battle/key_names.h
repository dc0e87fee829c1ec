#pragma once

#include <string>
#include <string_view>

namespace scrimo {

/// What works a control, as the settings bind it and as a player would call it. Empty where nothing does.
struct ControlNames {
    std::string key;     ///< "J"; for an axis its two keys, "A D".
    std::string gamepad; ///< "X", "RB", "Stick".
};

ControlNames NamesOfControl(std::string_view control);
/// Of an axis, only what pushes it toward the sign of `side`.
ControlNames NamesOfAxisSide(std::string_view control, float side);

} // namespace scrimo
