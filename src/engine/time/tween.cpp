/*
 * Spreads changes over frames: the public functions wrap a setter in a run, and a per-world list
 * advances the running ones in the tweens phase. The list owns the runs, while a handle only
 * watches, so stopping merely marks a run and the next tweens phase drops it. A run ends when its
 * frames are used up, when it is told to, or when its object or an owner goes. Callbacks may add
 * tweens while the list is being walked, and each walk leaves those newcomers for the next one.
 */
#include "engine/time/tween.h"

#include "engine/scene/pool.h"

#include <optional>

namespace scrimo {

struct TweenRun {
    /// Shows a share of the way, which an ease may take outside 0 to 1.
    using Show = std::function<void(float share)>;

    Handle<SceneObject> object;
    float duration = 0;
    TweenOptions options;
    Show show;
    // The run ends as soon as one of these is gone. With none listed, only the object counts.
    std::vector<Lifetime> owners{};
    bool isShake = false;
    bool hasEnded = false;
    // Counts the delay too. Time is multiplied out from this number, not summed, so rounding
    // errors do not pile up.
    int frames = 0;

    bool IsRunning() const {
        return !hasEnded && object && !object->IsDestroyed() && std::ranges::all_of(owners, &Lifetime::IsAlive);
    }

    void Advance() {
        ++frames;
        const float time = static_cast<float>(frames) * frameTime - options.delay;
        // Forever is -1, so with no duration the product below is 0 and the run ends with its
        // delay instead of never.
        const bool isEndless = options.plays == TweenOptions::forever && duration > 0;
        if (!isEndless && frames >= FramesIn(options.delay + duration * static_cast<float>(options.plays))) {
            Complete(Tween::Callback::Call);
        } else if (time > 0) {
            // With a duration of 0.5 and a time of 0.6, play is 1 and progress 0.2. Ping-pong
            // makes that 0.8 before easing, so an odd play retraces the curve of an even one.
            const int play = FloorToInt(time / duration);
            const float progress = time / duration - static_cast<float>(play);
            show(Eased(options.ease, options.isPingPong && play % 2 == 1 ? 1 - progress : progress));
        }
    }

    void Complete(Tween::Callback callback) {
        // Set first, so that a callback which completes this object's tweens finds this run
        // already over and cannot enter it again.
        hasEnded = true;
        // An even number of ping-pong plays ends where it began: 2 plays end at 0, 3 at 1. An
        // endless one also goes back to 0.
        show(options.isPingPong && options.plays % 2 != 1 ? 0.0f : 1.0f);
        if (callback == Tween::Callback::Call && options.onComplete) {
            options.onComplete();
        }
    }
};

namespace {

class Tweens final : public Entity {
public:
    explicit Tweens(World& world) : random(world.Seed()) {
        world.Schedule(Phase::Tweens, [this, &world] {
            const bool isAnyHeld = world.scenes.IsAnyHeld();
            ForEachRunning([isAnyHeld](TweenRun& run) {
                if (!isAnyHeld || !run.object->IsHeld()) {
                    run.Advance();
                }
            });
            // Runs leave the list only here, after the walk, so no callback can shift the indices
            // under a walk in progress.
            std::erase_if(runs_, [](const auto& run) { return !run->IsRunning(); });
        });
        world.Get<Pools>().eventDespawned.Bind(*this, [this](SceneObject& root) {
            // Only running runs are visited, so writing the result straight into the flag cannot
            // revive one that has ended.
            ForEachRunning([&root](TweenRun& run) { run.hasEnded = run.object->IsWithin(root); });
        });
    }

    Tween Add(TweenRun run) {
        if (run.options.owner != nullptr) {
            // From here on the lifetime stands in for the raw pointer, which is not followed
            // again.
            run.owners.push_back(run.options.owner->Life());
        }
        return Tween(runs_.emplace_back(std::make_shared<TweenRun>(std::move(run))));
    }

    /// Leaves out the tweens that begin on the way.
    template <class Visit> void ForEachRunning(Visit visit) {
        // The count is fixed up front and runs are fetched by index, because a visit may append
        // and move the vector's storage. The reference stays good, as the run itself lives on the
        // heap.
        for (std::size_t index = 0, count = runs_.size(); index < count; ++index) {
            if (TweenRun& run = *runs_[index]; run.IsRunning()) {
                visit(run);
            }
        }
    }

    Random random;

private:
    std::vector<std::shared_ptr<TweenRun>> runs_;
};

// Unlike `Lerp`, these follow an ease that overshoots.
template <class Value> Value Blend(Value from, Value to, float share) { return from * (1 - share) + to * share; }
Quat Blend(Quat from, Quat to, float share) { return glm::normalize(glm::slerp(from, to, share)); }

// The start is read at the first show and kept, so even a run completed during its delay reads it
// before landing on the goal. The bare reference to the object holds because a run is shown only
// after a check that its object is still there.
template <class Value>
Tween TweenPlacement(SceneObject& object, Value (SceneObject::*read)() const, void (SceneObject::*write)(Value),
                     Value to, float duration, TweenOptions options) {
    auto show = [&object, read, write, to, from = std::optional<Value>()](float share) mutable {
        if (!from) {
            from = (object.*read)();
        }
        (object.*write)(Blend(*from, to, share));
    };
    return PerWorld<Tweens>().Add({object, duration, std::move(options), std::move(show)});
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec3> Swings(const Shake& shake, Random& random) {
    // The default shake gives 10 times 0.3, so 3 steps between 4 points: rest, a full swing, one
    // of two thirds, and rest. Fewer than 2 steps would leave no swing between the two rests.
    const int count = std::max(2, RoundToInt(static_cast<float>(shake.vibrato) * shake.duration));
    std::vector<Vec3> swings(static_cast<std::size_t>(count) + 1);
    Vec3 direction = random.OnSphere();
    for (int index = 1; index < count; ++index) {
        const float left = shake.fadesOut ? 1 - static_cast<float>(index - 1) / static_cast<float>(count) : 1;
        swings[static_cast<std::size_t>(index)] = direction * shake.strength * left;
        const float stray = random.Range(0, shake.randomness);
        // The next swing heads for the opposite side, turned towards a random direction by at most
        // the permitted stray.
        direction = RotateTowards(-direction, random.OnSphere(), stray);
    }
    return swings;
}

} // namespace

bool Tween::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsRunning();
}

void Tween::Stop() const {
    if (const auto run = run_.lock()) {
        run->hasEnded = true;
    }
}

void Tween::Complete(Callback callback) const {
    if (const auto run = run_.lock(); run && run->IsRunning()) {
        run->Complete(callback);
    }
}

Tween TweenValue(Component& owner, float from, float to, float duration, std::function<void(float)> apply,
                 TweenOptions options) {
    auto show = [from, to, apply = std::move(apply)](float share) { apply(Blend(from, to, share)); };
    // The component's lifetime ends the run even if its object lives on. An owner in the options
    // is added to it, not put in its place.
    return PerWorld<Tweens>().Add({owner.Object(), duration, std::move(options), std::move(show), {owner.Life()}});
}

Tween TweenPosition(SceneObject& object, Vec3 to, float duration, TweenOptions options) {
    return TweenPlacement(object, &SceneObject::Position, &SceneObject::SetPosition, to, duration, std::move(options));
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float duration, TweenOptions options) {
    return TweenPlacement(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration,
                          std::move(options));
}

Tween TweenRotation(SceneObject& object, Quat to, float duration, TweenOptions options) {
    return TweenPlacement(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, duration, std::move(options));
}

Tween TweenScale(SceneObject& object, Vec3 to, float duration, TweenOptions options) {
    return TweenPlacement(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration,
                          std::move(options));
}

Tween ShakeRotation(SceneObject& object, Shake shake) {
    auto& tweens = PerWorld<Tweens>();
    // Completing, unlike stopping, lets the earlier shake take its offset off the object before
    // the new one begins.
    tweens.ForEachRunning([&object](TweenRun& run) {
        if (run.isShake && run.object == &object) {
            run.Complete(Tween::Callback::Skip);
        }
    });
    // Each frame's offset replaces that of the frame before, so others may turn the object meanwhile.
    auto show = [&object, swings = Swings(shake, tweens.random), offset = Vec3()](float share) mutable {
        // With 4 points, place runs from 0 to 3. At 3 the index is held at 2, so the last pair is
        // read with a blend of 1 and nothing past the end is touched.
        const float place = share * static_cast<float>(swings.size() - 1);
        const std::size_t index = std::min(static_cast<std::size_t>(place), swings.size() - 2);
        const Vec3 before =
            std::exchange(offset, Lerp(swings[index], swings[index + 1], place - static_cast<float>(index)));
        // The offset is the rightmost factor, so its inverse cancels it exactly there. The last
        // point is zero, so the final show only removes what was left.
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * Inverse(Euler(before)) * Euler(offset)));
    };
    return tweens.Add({.object = object,
                       .duration = shake.duration,
                       .options = {.ease = Ease::Linear},
                       .show = std::move(show),
                       .isShake = true});
}

void StopTweens(const SceneObject& object) {
    PerWorld<Tweens>().ForEachRunning([&object](TweenRun& run) { run.hasEnded = run.object == &object; });
}

void CompleteTweens(const SceneObject& object, Tween::Callback callback) {
    // Tweens that a completion callback starts on the same object are not visited, and go on
    // running.
    PerWorld<Tweens>().ForEachRunning([&object, callback](TweenRun& run) {
        if (run.object == &object) {
            run.Complete(callback);
        }
    });
}

void TweenAnimation::Play(std::string_view id) {
    // Stopped even if the id is unknown, and before the new tween sets its starting values, so the
    // old one cannot write over them.
    playing_.Stop();
    if (const auto found = tweens.find(id); found != tweens.end()) {
        playing_ = found->second(Object());
    }
}

} // namespace scrimo
