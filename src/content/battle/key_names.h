#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace scrimo {

class Label;

/// What works a control, as the settings bind it and as a player would call it. Empty where nothing does.
struct ControlNames {
    std::string key;     ///< "J"; for an axis its two keys, "A D".
    std::string gamepad; ///< "X", "RB", "Stick, D-pad".
};

ControlNames NamesOfControl(std::string_view control);
/// Of an axis, only what pushes it toward the sign of `side`.
ControlNames NamesOfAxisSide(std::string_view control, float side);

/// Has the label name what works the control, in `text`: its key, or its gamepad's button after a gamepad was used.
/// After a touch it says `touched`, which names neither.
void NameControlByDevice(Label& label, std::string_view control,
                         const std::function<std::string(const std::string& name)>& text, std::string touched = "");

} // namespace scrimo
