#pragma once

#include <optional>
#include <string>

namespace scrimo {

/// The name under which that key is reported, however it is capitalised; none when there is no such key.
std::optional<std::string> KeyName(const std::string& name);

/// Whether a gamepad has such a part: "a", "dpleft", "righttrigger", "+leftx".
bool IsGamepadPart(const std::string& name);

} // namespace scrimo
