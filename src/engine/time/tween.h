#pragma once

#include "engine/scene/component.h"
#include "engine/time/ease.h"

namespace scrimo {

struct TweenRun;

/// Refers to a change that is spread over some seconds of engine time. Dropping it does not stop the change.
/// A tween goes on while its object is inactive, and ends when that is destroyed or returned to a pool.
///
///     TweenScale(chest, Vec3(1), 0.33f, {.ease = Ease::OutBack, .onComplete = [this] { Open(); }, .owner = this});
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenRun>& run) : run_(run) {}

    bool IsRunning() const;
    /// Leaves things as they are now.
    void Stop() const;

    enum class Callback { Call, Skip };
    /// Jumps to the end. Does nothing when it is not running.
    void Complete(Callback callback = Callback::Call) const;

private:
    std::weak_ptr<TweenRun> run_;
};

struct TweenOptions {
    static constexpr int forever = -1;

    /// The starting value is read when the delay is over.
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int plays = 1;
    bool isPingPong = false; ///< Every second play runs backwards.
    std::function<void()> onComplete{};
    /// Whatever else `onComplete` refers to: the tween also ends with it.
    const Entity* owner = nullptr;
};

/// Hands `apply` the value of each frame.
Tween TweenValue(Component& owner, float from, float to, float duration, std::function<void(float)> apply,
                 TweenOptions options = {});

Tween TweenPosition(SceneObject& object, Vec3 to, float duration, TweenOptions options = {});
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float duration, TweenOptions options = {});
Tween TweenRotation(SceneObject& object, Quat to, float duration, TweenOptions options = {});
Tween TweenScale(SceneObject& object, Vec3 to, float duration, TweenOptions options = {});

struct Shake {
    float duration = 0.3f;
    float strength = 1;    ///< In degrees.
    int vibrato = 10;      ///< Swings per second.
    float randomness = 90; ///< By how many degrees a swing may stray from going straight back.
    bool fadesOut = true;
};

/// A shake is laid over the local rotation, and leaves no trace. It completes the object's earlier shake.
Tween ShakeRotation(SceneObject& object, Shake shake);

/// These act on every tween of the object and of its components.
void StopTweens(const SceneObject& object);
void CompleteTweens(const SceneObject& object, Tween::Callback callback = Tween::Callback::Call);

/// Tweens that a recipe gives an object and that code plays by id. Each begins by setting its own starting values.
class TweenAnimation final : public Component {
public:
    std::map<std::string, std::function<Tween(SceneObject&)>, std::less<>> tweens;

    /// Takes the place of the one that is playing. An unknown id plays nothing.
    void Play(std::string_view id);

private:
    Tween playing_;
};

} // namespace scrimo
