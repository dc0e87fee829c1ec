#pragma once

#include "engine/input/input.h"

#include <cstdint>

union SDL_Event;

namespace scrimo {

/// Turns SDL's events into the game's own, and keeps the gamepads open. Keys are named by their place on a US
/// keyboard, so that W A S D lie together on any layout.
class SdlInput {
public:
    explicit SdlInput(Input& input);
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    /// Events that are not input are ignored. `screenSize` is that of the picture, in pixels.
    void Translate(const SDL_Event& event, Vec2 screenSize);
    /// Once per picture: shows the on-screen keyboard or the input method only while the player types.
    void FollowTyping() const;

private:
    void TranslateMouse(const SDL_Event& event, Vec2 screenSize);
    void TranslateFinger(const SDL_Event& event, Vec2 screenSize);
    void TranslateGamepad(const SDL_Event& event);

    Input& input_;
    std::vector<std::optional<std::int64_t>> fingers_; ///< SDL's number of each finger that is down.
};

} // namespace scrimo
