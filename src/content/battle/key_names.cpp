#include "content/battle/key_names.h"

#include "services/services.h"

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
    {"Left Shift", "Shift"},
};

std::string ShortName(std::string_view name) {
    for (const auto& [full, brief] : shortNames) {
        if (full == name) {
            return std::string(brief);
        }
    }
    constexpr std::string_view keypad = "Keypad";
    return name.starts_with(keypad) ? "Num" + std::string(name.substr(keypad.size())) : std::string(name);
}

/// The first key and the first part of a gamepad in a list of bindings, or in a lone one.
ControlNames FirstOf(const AssetNode& bindings) {
    ControlNames names;
    for (const AssetNode& entry : bindings.IsScalar() ? std::span(&bindings, 1) : bindings.Items()) {
        const std::string& binding = entry.Text();
        const bool isGamepad = binding.starts_with("Pad1 ") || binding.starts_with("Pad2 ");
        if (std::string& name = isGamepad ? names.gamepad : names.key; name.empty()) {
            name = ShortName(isGamepad ? binding.substr(binding.find(' ') + 1) : binding);
        }
    }
    return names;
}

AssetNode BindingOf(std::string_view control) {
    AssetNode binding;
    for (const AssetNode& layer : TheServices().settings.controls) {
        binding = layer[control].Or(binding);
    }
    return binding;
}

} // namespace

ControlNames NamesOfAxisSide(std::string_view control, float side) {
    const AssetNode binding = BindingOf(control);
    return FirstOf(binding.IsMap() ? binding[side < 0 ? "negative" : "positive"] : binding);
}

ControlNames NamesOfControl(std::string_view control) {
    const AssetNode binding = BindingOf(control);
    if (!binding.IsMap()) {
        return FirstOf(binding);
    }
    const ControlNames positive = FirstOf(binding["positive"]);
    return {FirstOf(binding["negative"]).key + " " + positive.key, positive.gamepad};
}

} // namespace scrimo
