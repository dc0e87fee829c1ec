#include "drive/steps.h"

#include "engine/input/sdl_input.h"
#include "engine/render/screen.h"

#include <SDL.h>
#include <algorithm>
#include <array>

namespace scrimo::drive {
namespace {

constexpr int padCount = 2;

/// Whatever a script does with the gamepads reaches the game as SDL reports it for real ones.
class VirtualPads {
public:
    explicit VirtualPads(World& world) : world_(world), sdl_(WithBackgroundEvents(world.Get<Input>())) {}
    VirtualPads(const VirtualPads&) = delete;
    VirtualPads& operator=(const VirtualPads&) = delete;

    /// The game may have gone already, so nothing is reported to it.
    ~VirtualPads() {
        for (SDL_Joystick* stick : sticks_) {
            if (stick != nullptr) {
                Unplug(stick);
            }
        }
    }

    void Attach(int pad) {
        if (sticks_[pad] != nullptr) {
            throw StepError(fmt::format("pad {} is plugged in already", pad + 1));
        }
        // The game gives a lone pad to the first player, whichever it is.
        if (pad > 0 && sticks_[pad - 1] == nullptr) {
            throw StepError(fmt::format("pad {} goes in only while pad {} is in", pad + 1, pad));
        }
        const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                  .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                  .naxes = SDL_CONTROLLER_AXIS_MAX,
                                                  .nbuttons = buttonCount,
                                                  .button_mask = (1U << buttonCount) - 1,
                                                  .axis_mask = (1U << SDL_CONTROLLER_AXIS_MAX) - 1,
                                                  .name = "Scripted gamepad"};
        const int device = SDL_JoystickAttachVirtualEx(&description);
        SDL_Joystick* stick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
        if (stick == nullptr) {
            const std::string why = SDL_GetError();
            if (device >= 0) {
                SDL_JoystickDetachVirtual(device);
            }
            throw StepError(fmt::format("pad {} cannot be made: {}", pad + 1, why));
        }
        sticks_[pad] = stick;
        ours_.push_back(SDL_JoystickInstanceID(stick));
        Pump();
    }

    void Detach(int pad) {
        SDL_Joystick* stick = std::exchange(sticks_[pad], nullptr);
        if (stick == nullptr) {
            throw StepError(fmt::format("pad {} is not plugged in", pad + 1));
        }
        Unplug(stick);
        Pump();
    }

    void SetButton(int pad, SDL_GameControllerButton button, bool isDown) {
        SDL_JoystickSetVirtualButton(Plugged(pad), button, isDown ? SDL_PRESSED : SDL_RELEASED);
        Pump();
    }

    /// From -1 to 1 for a stick, and from 0 to 1 for a trigger.
    void SetAxis(int pad, SDL_GameControllerAxis axis, float value) {
        // A trigger spans the whole range of a raw axis, so that it rests at the bottom of it.
        const bool isTrigger = axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        const float raw =
            isTrigger ? Lerp(SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX, value) : value * SDL_JOYSTICK_AXIS_MAX;
        SDL_JoystickSetVirtualAxis(Plugged(pad), axis, static_cast<Sint16>(std::lround(raw)));
        Pump();
    }

private:
    /// The buttons of a common gamepad, up to the d-pad.
    static constexpr int buttonCount = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;

    /// With no window in front, SDL would keep the gamepads to itself.
    static Input& WithBackgroundEvents(Input& input) {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        return input;
    }

    static void Unplug(SDL_Joystick* stick) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            if (SDL_JoystickGetDeviceInstanceID(device) == id) {
                SDL_JoystickDetachVirtual(device);
            }
        }
        SDL_JoystickClose(stick);
    }

    SDL_Joystick* Plugged(int pad) const {
        if (sticks_[pad] == nullptr) {
            throw StepError(fmt::format("pad {} is not plugged in", pad + 1));
        }
        return sticks_[pad];
    }

    /// Hands SDL's reports on to the game, to take effect in the next frame. Devices of the machine's own, and those
    /// of other drivers in this process, are left out.
    void Pump() {
        const Vec2 screenSize = world_.Get<Screen>().Size();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            const bool isGamepad = event.type >= SDL_CONTROLLERAXISMOTION && event.type <= SDL_CONTROLLERDEVICEREMOVED;
            const SDL_JoystickID device = event.type == SDL_CONTROLLERDEVICEADDED
                                              ? SDL_JoystickGetDeviceInstanceID(event.cdevice.which)
                                              : event.cdevice.which;
            if (isGamepad && std::ranges::find(ours_, device) != ours_.end()) {
                sdl_.Translate(event, screenSize);
            }
        }
    }

    World& world_;
    SdlInput sdl_;
    std::array<SDL_Joystick*, padCount> sticks_{};
    std::vector<SDL_JoystickID> ours_; ///< Every pad that this driver has made, plugged in or not.
};

int ReadPad(Arguments& arguments) {
    const double number = arguments.Number("the pad's number");
    if (number != 1 && number != 2) {
        throw StepError(fmt::format("there is no pad {}; there are pads 1 and 2", number));
    }
    return static_cast<int>(number) - 1;
}

SDL_GameControllerButton ReadButton(Arguments& arguments) {
    const std::string name = arguments.Word("the button");
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT ||
        name != SDL_GameControllerGetStringForButton(button)) {
        throw StepError(fmt::format("a pad has no button '{}'", name));
    }
    return button;
}

SDL_GameControllerAxis ReadAxis(Arguments& arguments) {
    const std::string name = arguments.Word("the axis");
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID || name != SDL_GameControllerGetStringForAxis(axis)) {
        throw StepError(fmt::format("a pad has no axis '{}'", name));
    }
    return axis;
}

/// Every axis takes -1 to 1; a trigger rests at 0 and below, as it would at the bottom of a raw axis.
float ReadAxisValue(Arguments& arguments, SDL_GameControllerAxis axis) {
    const double value = arguments.Number("the axis's value");
    if (value < -1 || value > 1) {
        throw StepError(fmt::format("{} goes from -1 to 1", SDL_GameControllerGetStringForAxis(axis)));
    }
    const bool isTrigger = axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    return static_cast<float>(isTrigger ? std::max(value, 0.0) : value);
}

} // namespace

void WorkPad(Driver& driver, Arguments& arguments) {
    const int pad = ReadPad(arguments);
    World& world = driver.GetWorld();
    auto& pads = world.Get<VirtualPads>();
    const std::string action = arguments.Word("what the pad does");
    if (action == "attach") {
        pads.Attach(pad);
    } else if (action == "detach") {
        pads.Detach(pad);
    } else if (action == "press") {
        const SDL_GameControllerButton button = ReadButton(arguments);
        for (const bool isDown : {true, false}) {
            pads.SetButton(pad, button, isDown);
            world.Step();
        }
    } else if (action == "hold" || action == "release") {
        pads.SetButton(pad, ReadButton(arguments), action == "hold");
    } else if (action == "axis") {
        const SDL_GameControllerAxis axis = ReadAxis(arguments);
        pads.SetAxis(pad, axis, ReadAxisValue(arguments, axis));
    } else {
        throw StepError(fmt::format("a pad cannot '{}'; it can attach, detach, press, hold, release or axis", action));
    }
}

} // namespace scrimo::drive
