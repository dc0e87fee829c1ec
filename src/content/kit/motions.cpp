/*
 * Animates elements by their squash or their local position: a routine springs them in, and two
 * sine waves on the engine clock keep them throbbing or bobbing.
 */
#include "content/kit/motions.h"

#include "engine/time/ease.h"

namespace scrimo::kit {
namespace {

constexpr int popFrames = 16;
constexpr float throbsPerSecond = 0.9f;
constexpr float bobsPerSecond = 0.4f;

} // namespace

Routine PopIn::Pop() {
    auto& rect = Require<UiRect>();
    if (delay > 0) {
        rect.squash = Vec2(0);
        co_await Seconds(delay);
    }
    for (int frame = 0; frame < popFrames; ++frame) {
        rect.squash = Vec2(from + (1 - from) * Eased(Ease::OutBack, static_cast<float>(frame) / popFrames));
        co_await NextFrame();
    }
    rect.squash = Vec2(1);
}

void Throb::OnFrame() {
    Require<UiRect>().squash = Vec2(1 + amount * std::sin(2 * pi * throbsPerSecond * EngineTime()));
}

void Bob::OnFrame() {
    const float newLift = height * std::sin(2 * pi * bobsPerSecond * EngineTime() + phase);
    // Moves by the change in lift since the last frame, so shifts made by other code are kept: a
    // lift going from 5 to 3 moves the object by -2.
    Object().SetLocalPosition(Object().LocalPosition() + axis::up * (newLift - std::exchange(lift, newLift)));
}

} // namespace scrimo::kit
