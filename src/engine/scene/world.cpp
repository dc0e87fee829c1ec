/*
 * Drives the frame loop and owns what lives as long as the world. RunFrame fixes the order of
 * scheduled system work, component callbacks, routines and freeing. New components wait for the
 * outermost build to end and then for StartNewComponents; destroyed ones wait for FreeDestroyed.
 * Services are kept in order of creation, with a table for lookup by type.
 */
#include "engine/scene/world.h"

#include "engine/scene/component.h"

#include <atomic>
#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace scrimo {

World::World(std::uint64_t seed) : random(seed), seed_(seed) { MakeCurrent(); }

// Teardown code may call TheWorld(), so this world is current until the end, when the previous one
// is put back. Routines and scheduled work go before the states, which they may refer to.
World::~World() {
    World* const previous = std::exchange(current_, this);
    buildDepth_ = 0;
    scenes.UnloadAll(true);
    routines_ = {};
    scheduled_ = {};
    while (!states_.empty()) {
        // A state that is ending may still use those made before it.
        std::shared_ptr<void> last = std::move(states_.back());
        // Popped before it is released, so its destructor can still add to states_. Its lookup
        // slot is cleared afterwards.
        states_.pop_back();
        void* const address = last.get();
        last.reset();
        std::ranges::replace(stateByIndex_, address, nullptr);
    }
    current_ = previous == this ? nullptr : previous;
}

void World::Step(int frames) {
    MakeCurrent();
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame();
    }
}

// The condition is tested before the first frame and after the last: a limit of 0.5 seconds allows
// 30 frames and 31 tests, and a limit of 0 one test and no frame.
bool World::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    MakeCurrent();
    for (int left = FramesIn(limitSeconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void World::RunFrame() {
    ++frame_;
    wallClock.Move(1.0 / framesPerSecond);

    Run(Phase::Services);
    scenes.FinishLoads();
    Run(Phase::Input);

    StartNewComponents();
    ForEachUnheld(physicsStepRoster_, &Component::OnPhysicsStep);
    Run(Phase::Physics);

    Run(Phase::UiEvents);
    StartNewComponents();
    ForEachUnheld(earlyFrameRoster_, &Component::OnEarlyFrame);
    ForEachUnheld(frameRoster_, &Component::OnFrame);

    // Comes after OnFrame, so a hold taken there already takes this frame off the scene's clock.
    scenes.CountHeldFrame();
    routines_.ResumeAfterFrameCallbacks();
    Run(Phase::Tweens);

    StartNewComponents();
    Run(Phase::Animation);

    StartNewComponents();
    ForEachUnheld(lateFrameRoster_, &Component::OnLateFrame);
    Run(Phase::Cameras);
    Run(Phase::Effects);
    Run(Phase::Layout);

    routines_.ResumeAtEndOfFrame();
    FreeDestroyed();
    Run(Phase::Commit);
}

void World::ForEachUnheld(Roster& roster, void (Component::*callback)()) {
    // A hold is rare, and asking each object about it is not free.
    if (!scenes.IsAnyHeld()) {
        roster.ForEach<Component>([callback](Component& component) { (component.*callback)(); });
        return;
    }
    roster.ForEach<Component>([callback](Component& component) {
        if (!component.Object().IsHeld()) {
            (component.*callback)();
        }
    });
}

void World::Schedule(Phase phase, std::function<void()> work) {
    scheduled_[static_cast<std::size_t>(phase)].push_back(std::move(work));
}

void World::Run(Phase phase) {
    // By index: work may bring a new system into being, which schedules its own.
    const auto& scheduled = scheduled_[static_cast<std::size_t>(phase)];
    // The size is read again each time, so work added to this phase runs in the same pass. A deque
    // leaves the running function in place while others are appended.
    for (std::size_t index = 0; index < scheduled.size(); ++index) { // NOLINT(modernize-loop-convert)
        scheduled[index]();
    }
}

void World::StartNewComponents() {
    while (!unstarted_.empty()) {
        for (const Handle<Component>& component : std::exchange(unstarted_, {})) {
            if (component) {
                component->ReadyForCallback();
            }
        }
    }
}

void World::Build(const std::function<void()>& build) {
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        --buildDepth_;
        built_.clear();
        throw;
    }
    // A build inside a recipe takes the depth from 1 to 2 and back to 1, and leaves the release to
    // the outer one.
    if (--buildDepth_ > 0) {
        return;
    }
    const auto built = std::exchange(built_, {});
    // All are released first, so that one component's creation can switch another on or off.
    for (const Handle<Component>& component : built) {
        component->isBeingBuilt_ = false;
    }
    for (const Handle<Component>& component : built) {
        component->Refresh();
    }
}

void World::SetPaused(bool isPaused) {
    if (std::exchange(isPaused_, isPaused) != isPaused) {
        NotifyAll([isPaused](Component& component) { component.OnPause(isPaused); });
    }
}

void World::Quit() {
    if (!std::exchange(hasQuit_, true)) {
        NotifyAll([](Component& component) { component.OnQuit(); });
    }
}

void World::NotifyAll(const std::function<void(Component&)>& notify) {
    MakeCurrent();
    for (Component* component : FindAll<Component>()) {
        if (component->IsCreated()) {
            notify(*component);
        }
    }
    // No frame may follow, so what the callbacks saved is committed here.
    Run(Phase::Commit);
}

// Repeats because OnDestroy may destroy more, which gathers in the emptied lists. Handles are
// tested again before freeing, as something freed earlier may have taken them along.
void World::FreeDestroyed() {
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        // Everything is told before anything is freed, so `OnDestroy` still finds what goes with it.
        const auto components = std::exchange(destroyedComponents_, {});
        const auto objects = std::exchange(destroyedObjects_, {});
        for (Component* component : components) {
            if (component != nullptr) {
                component->NotifyDestroyed();
            }
        }
        for (SceneObject* object : objects) {
            if (object != nullptr) {
                object->NotifyDestroyed();
            }
        }
        for (const Handle<Component>& component : components) {
            if (component) {
                component->Object().Free(*component);
            }
        }
        for (const Handle<SceneObject>& object : objects) {
            if (object) {
                object->Free();
            }
        }
    }
}

// The count is shared by all worlds, which may run on different threads, so it is atomic. A type
// has the same index in each world.
std::size_t World::NextStateIndex() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

// A service that gets another in its constructor is kept after it, and so ends before it. The
// table may have null gaps: index 5 in an empty one makes six slots.
void* World::Keep(std::size_t index, std::shared_ptr<void> state) {
    stateByIndex_.resize(std::max(stateByIndex_.size(), index + 1));
    if (stateByIndex_[index] != nullptr) {
        throw std::logic_error("a world was given two of the same service");
    }
    return stateByIndex_[index] = states_.emplace_back(std::move(state)).get();
}

void World::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("this world was given no " + boost::core::demangle(type.name()));
}

} // namespace scrimo
