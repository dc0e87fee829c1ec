/*
 * Both checks look a name up in SDL and compare or return SDL's own spelling, so names agree with
 * those that reported events carry.
 */
#include "engine/input/input_names.h"

#include <SDL.h>

namespace scrimo {

std::optional<std::string> KeyName(const std::string& name) {
    if (const SDL_Scancode place = SDL_GetScancodeFromName(name.c_str()); place != SDL_SCANCODE_UNKNOWN) {
        return SDL_GetScancodeName(place);
    }
    return std::nullopt;
}

bool IsGamepadPart(const std::string& name) {
    const bool isHalfOfStick = name.starts_with('+') || name.starts_with('-');
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis != SDL_CONTROLLER_AXIS_INVALID) {
        // A stick's half needs its sign and a trigger must have none: "+leftx" passes, "leftx" and
        // "+righttrigger" do not.
        return isHalfOfStick == (axis < SDL_CONTROLLER_AXIS_TRIGGERLEFT) &&
               name.ends_with(SDL_GameControllerGetStringForAxis(axis));
    }
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    return button != SDL_CONTROLLER_BUTTON_INVALID && name == SDL_GameControllerGetStringForButton(button);
}

} // namespace scrimo
