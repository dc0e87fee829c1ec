/*
 * Each SDL event enters at Translate, which handles keys, text and loss of focus itself and passes
 * the rest to the mouse, finger or gamepad translator; what they recognise is posted to the shared
 * Input. Pointer positions become pixels of the picture on the way, with y turned to point up. The
 * list of fingers is kept between events, because a finger's place in it makes its pointer id. The
 * Input is held by reference and must outlive this object.
 */
#include "engine/input/sdl_input.h"

#include "engine/log/log.h"

#include <SDL.h>

namespace scrimo {
namespace {

/// From shares of the window, measured from its top left corner.
Vec2 ToPixels(Vec2 share, Vec2 screenSize) { return Vec2(share.x, 1 - share.y) * screenSize; }

/// The mouse is reported in the window's units, which on a dense display are larger than pixels.
Vec2 MouseToPixels(Uint32 windowId, int x, int y, Vec2 screenSize) {
    // Without a window the picture's size stands in, so that units count as pixels. In an 800 by
    // 600 window with a 1600 by 1200 picture, (200, 150) is the share (0.25, 0.25) and becomes
    // (400, 900).
    glm::ivec2 windowSize(screenSize);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
    }
    return ToPixels(Vec2(x, y) / Vec2(windowSize), screenSize);
}

/// A touch pad is not one: its fingers point at no place on the screen.
bool HasTouchScreen() {
    for (int device = 0; device < SDL_GetNumTouchDevices(); ++device) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(device)) == SDL_TOUCH_DEVICE_DIRECT) {
            return true;
        }
    }
    return false;
}

} // namespace

SdlInput::SdlInput(Input& input) : input_(input) {
    // Each pointer is to be reported once, as what it is.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure here costs only the gamepads; the other kinds of input do not depend on it.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarning("Gamepads are not available: {}", SDL_GetError());
    }
    input_.SetTouchScreen(HasTouchScreen());
}

SdlInput::~SdlInput() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

void SdlInput::FollowTyping() const {
    // SDL is called only when its state differs from the Input's, so calling this for every
    // picture does not restart text input.
    if (input_.IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        input_.IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void SdlInput::Translate(const SDL_Event& event, Vec2 screenSize) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key repeats only while typing, for instance to delete several letters; otherwise
        // one press is posted as one KeyEvent down.
        if (event.key.repeat == 0 || input_.IsTyping()) {
            input_.Post(KeyEvent{SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        }
        break;
    case SDL_TEXTINPUT:
        input_.Post(TextEvent{event.text.text});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input_.Post(FocusLostEvent{});
        }
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        TranslateMouse(event, screenSize);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event, screenSize);
        break;
    default:
        // Any other type of event ends up here, and TranslateGamepad does nothing with those it
        // does not know.
        TranslateGamepad(event);
    }
}

void SdlInput::TranslateMouse(const SDL_Event& event, Vec2 screenSize) {
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.type == SDL_MOUSEWHEEL) {
        input_.Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    } else if (event.type == SDL_MOUSEMOTION) {
        const SDL_MouseMotionEvent& motion = event.motion;
        // The id and phase keep their defaults, mouse and Move.
        input_.Post(PointerEvent{.position = MouseToPixels(motion.windowID, motion.x, motion.y, screenSize)});
    } else if (const SDL_MouseButtonEvent& button = event.button; button.button == SDL_BUTTON_LEFT) {
        input_.Post(PointerEvent{.phase = isDown ? PointerPhase::Down : PointerPhase::Up,
                                 .position = MouseToPixels(button.windowID, button.x, button.y, screenSize)});
    } else if (button.button == SDL_BUTTON_RIGHT) {
        // The right button travels as a key, without a position; buttons other than left and right
        // are dropped.
        input_.Post(KeyEvent{secondaryButtonKey, isDown});
    }
}

void SdlInput::TranslateFinger(const SDL_Event& event, Vec2 screenSize) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    auto finger = std::ranges::find(fingers_, touch.fingerId);
    // A second finger-down for a finger already in the list counts as a move, so a pointer does
    // not go down twice.
    PointerPhase phase = event.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
    if (finger == fingers_.end()) {
        // A finger whose start was not seen has no id, so its moves and its release are dropped.
        if (event.type != SDL_FINGERDOWN) {
            return;
        }
        // An emptied place is used again before the list grows. With two fingers down as ids 1 and
        // 2, lifting the first frees id 1 for the next finger, while the other stays 2.
        finger = std::ranges::find(fingers_, std::optional<std::int64_t>());
        if (finger == fingers_.end()) {
            finger = fingers_.emplace(finger);
        }
        *finger = touch.fingerId;
        phase = PointerPhase::Down;
        // Some systems make a touch screen known only at its first touch.
        input_.SetTouchScreen(HasTouchScreen());
    }
    // Ids of fingers start one above the mouse's, so the two never collide.
    input_.Post(PointerEvent{.id = PointerEvent::mouse + 1 + static_cast<int>(finger - fingers_.begin()),
                             .phase = phase,
                             .position = ToPixels({touch.x, touch.y}, screenSize)});
    // The place is emptied, not erased: erasing would shift the fingers behind it and change their
    // ids while they are still down.
    if (phase == PointerPhase::Up) {
        finger->reset();
    }
}

void SdlInput::TranslateGamepad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameControllerOpen(event.cdevice.which) != nullptr) {
            // On plugging in, SDL gives an index into its list of devices, but later events carry
            // the instance id, so that is what gets posted.
            input_.Post(GamepadPlugEvent{SDL_JoystickGetDeviceInstanceID(event.cdevice.which), true});
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // The opened controller is not stored here; SDL finds it again by its instance id.
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        input_.Post(GamepadPlugEvent{event.cdevice.which, false});
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
        // SDL has no name for a button it does not know, and such a button is skipped.
        if (const char* name = SDL_GameControllerGetStringForButton(button)) {
            input_.Post(GamepadEvent{event.cbutton.which, name, event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f});
        }
    } else if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
        const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
        const std::string name = SDL_GameControllerGetStringForAxis(axis);
        const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
        if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
            input_.Post(GamepadEvent{event.caxis.which, name, value});
        } else {
            // Both halves are posted for each motion, so a stick that swings across its centre
            // also lets go of the side it left. A raw -16384 gives "+leftx" 0 and "-leftx" about
            // 0.5. Clamping also catches -32768, which divides to slightly below -1.
            input_.Post(GamepadEvent{event.caxis.which, '+' + name, Clamp01(value)});
            input_.Post(GamepadEvent{event.caxis.which, '-' + name, Clamp01(-value)});
        }
    }
}

} // namespace scrimo
