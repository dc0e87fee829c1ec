/*
 * Finds out what a control is bound to and puts it into words for hints and help. The settings'
 * layers are searched for the binding, which is then split into a keyboard part and a gamepad
 * part, with long names shortened on the way. Axes hold a binding for each direction, which the
 * public functions either pick from or join.
 */
#include "content/battle/key_names.h"

#include "battle/hud/touch_widgets.h"
#include "engine/ui/label.h"
#include "services/services.h"

#include <fmt/ranges.h>

namespace scrimo {
namespace {

constexpr std::pair<std::string_view, std::string_view> shortNames[] = {
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"leftshoulder", "LB"},
    {"rightshoulder", "RB"},
    {"lefttrigger", "LT"},
    {"righttrigger", "RT"},
    {"-leftx", "Stick"},
    {"+leftx", "Stick"},
    {"-lefty", "Stick"},
    {"+lefty", "Stick"},
    {"dpleft", "D-pad"},
    {"dpright", "D-pad"},
    {"dpup", "D-pad"},
    {"dpdown", "D-pad"},
    {"back", "Back"},
    {"start", "Start"},
    {"Left Shift", "Shift"},
    {"Return", "Enter"},
};

// The table needs an exact match, case included. Otherwise "Keypad 5" becomes "Num 5", and any
// other name stays as it is.
std::string ShortName(std::string_view name) {
    for (const auto& [full, brief] : shortNames) {
        if (full == name) {
            return std::string(brief);
        }
    }
    constexpr std::string_view keypad = "Keypad";
    return name.starts_with(keypad) ? "Num" + std::string(name.substr(keypad.size())) : std::string(name);
}

/// The first key in a list of bindings, or in a lone one, and the parts of a gamepad, each named once.
ControlNames FirstOf(const AssetNode& bindings) {
    std::string key;
    std::vector<std::string> parts;
    // A lone binding is treated as a list of one. For example, "J", "K", "Pad1 x", "Pad2 x" gives
    // the key "J" and the gamepad "X": the first key wins, and a button bound on both pads is
    // named once.
    for (const AssetNode& entry : bindings.IsScalar() ? std::span(&bindings, 1) : bindings.Items()) {
        const std::string& binding = entry.Text();
        if (!binding.starts_with("Pad1 ") && !binding.starts_with("Pad2 ")) {
            key = key.empty() ? ShortName(binding) : key;
        } else if (std::string part = ShortName(binding.substr(binding.find(' ') + 1));
                   std::ranges::find(parts, part) == parts.end()) {
            parts.push_back(std::move(part));
        }
    }
    return {.key = key, .gamepad = fmt::format("{}", fmt::join(parts, ", "))};
}

AssetNode BindingOf(std::string_view control) {
    AssetNode binding;
    // A later layer overrides an earlier one; a layer without the control leaves the binding found
    // so far.
    for (const AssetNode& layer : TheServices().settings.controls) {
        binding = layer[control].Or(binding);
    }
    return binding;
}

} // namespace

ControlNames NamesOfAxisSide(std::string_view control, float side) {
    const AssetNode binding = BindingOf(control);
    // A side of 0 counts as positive. A control that is no axis gives the same names for either
    // side.
    return FirstOf(binding.IsMap() ? binding[side < 0 ? "negative" : "positive"] : binding);
}

ControlNames NamesOfControl(std::string_view control) {
    const AssetNode binding = BindingOf(control);
    if (!binding.IsMap()) {
        return FirstOf(binding);
    }
    // The positive side alone names the gamepad's part, since a stick is called the same in both
    // directions; the keys differ and are joined, negative first.
    const ControlNames positive = FirstOf(binding["positive"]);
    return {FirstOf(binding["negative"]).key + " " + positive.key, positive.gamepad};
}

void NameControlByDevice(Label& label, std::string_view control,
                         const std::function<std::string(const std::string& name)>& text, std::string touched) {
    // Read once: a binding changed later does not reach this hint.
    const ControlNames names = NamesOfControl(control);
    auto& hint = label.Object().Add<DeviceHint>();
    hint.keys = text(names.key);
    // With nothing bound on a gamepad, the key is still better than an empty hint.
    hint.gamepad = text(names.gamepad.empty() ? names.key : names.gamepad);
    hint.touch = std::move(touched);
    label.SetText(hint.keys);
}

} // namespace scrimo
