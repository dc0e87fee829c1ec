#include "app/window_loop.h"

#include "core/startup/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/speaker.h"
#include "engine/input/sdl_input.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

#include <SDL.h>
#include <csignal>
#include <thread>

namespace scrimo {
namespace {

/// Hands out frames at the game's rate, whatever the display's.
class FramePacer {
public:
    /// Sleeps until a frame is due, and tells how many are. A slow display gets several for one picture; beyond
    /// that the game slows down rather than fall ever further behind.
    int WaitForFrames(int picturesPerSecond) {
        const int leastFrames =
            std::min(framesPerSecond / std::clamp(picturesPerSecond, 1, framesPerSecond), mostFramesPerPicture);
        std::this_thread::sleep_until(due_ + (leastFrames - 1) * period);
        const Clock::time_point now = Clock::now();
        const auto frames = 1 + (now - due_) / period;
        due_ = frames > mostFramesPerPicture ? now + period : due_ + frames * period;
        return static_cast<int>(std::min<std::int64_t>(frames, mostFramesPerPicture));
    }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr int mostFramesPerPicture = 4;
    static constexpr auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;

    Clock::time_point due_ = Clock::now();
};

volatile std::sig_atomic_t quitSignal = 0;

/// A phone sends the game to the background, and a desktop takes the focus away.
void HandleSystemEvent(World& world, const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        world.RequestQuit();
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND ||
               (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
        world.SetPaused(true);
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND ||
               (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)) {
        world.SetPaused(false);
    }
}

} // namespace

void QuitOnSignals() {
    // SDL would turn them into a request to quit only once its video has started.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const int signal : {SIGINT, SIGTERM}) {
        // One that was ignored when the game started, as a shell does SIGINT for a command in the background, stays so.
        if (std::signal(signal, [](int caught) { quitSignal = caught; }) == SIG_IGN) {
            std::signal(signal, SIG_IGN);
        }
    }
}

void RunWindowLoop(World& world, Display& display) {
    SdlInput input(world.Get<Input>());
    world.Get<Audio>().Connect(OpenSpeaker());
    const auto& screen = world.Get<Screen>();

    FramePacer pacer;
    while (!world.IsQuitRequested() && quitSignal == 0 && !display.IsLost()) {
        const int frames = pacer.WaitForFrames(world.Get<FrameCap>().picturesPerSecond);
        display.Measure(world);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            HandleSystemEvent(world, event);
            input.Translate(event, screen.Size());
        }
        for (int frame = 0; frame < frames; ++frame) {
            world.wallClock.SetFromMachine();
            world.Step();
        }
        input.FollowTyping();
        display.Draw(world);
        display.Present();
    }
    world.Quit();
}

} // namespace scrimo
