#pragma once

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/scene/roster.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"

#include <array>

namespace scrimo {

inline constexpr int framesPerSecond = 60;
/// Every frame is this long, and holds exactly one physics step.
inline constexpr float frameTime = 1.0f / framesPerSecond;

/// The number of frames after which that many seconds have passed.
inline int FramesIn(float seconds) { return CeilToInt(static_cast<double>(seconds) * framesPerSecond - 1e-3); }

/// The places in a frame at which the engine's systems run, in order. The components' callbacks lie between them.
enum class Phase {
    Services, ///< Then scene loads finish.
    Input,    ///< Then new components start, and `OnPhysicsStep`.
    Physics,
    UiEvents, ///< Then `OnEarlyFrame`, `OnFrame`, and routines and delayed calls.
    Tweens,
    Animation, ///< Then `OnLateFrame`.
    Cameras,
    Effects,
    Layout, ///< Then end-of-frame routines, and destroyed objects are freed.
    Commit,
    Count
};

/// One running game: its scenes, time, random numbers, log, and whatever systems and game code keep per world.
/// It needs no window. The same seed, wall clock and input give the same frames.
///
/// Code reaches the thread's current world through `TheWorld`. A world is current from its creation, and again
/// whenever it is stepped. A world and its handles stay on one thread.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World* Current() { return current_; }
    void MakeCurrent() { current_ = this; }

    /// Runs whole frames.
    void Step(int frames = 1);
    void RunFor(float seconds) { Step(FramesIn(seconds)); }
    /// Runs until the condition holds, and tells whether it did within the limit.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds);

    /// The number of the frame that is running, or that ran last; 0 before the first.
    std::int64_t Frame() const { return frame_; }
    /// Engine time in seconds, which no clock scales.
    float Time() const { return static_cast<float>(static_cast<double>(frame_) / framesPerSecond); }
    std::uint64_t Seed() const { return seed_; }

    /// Tells the components that the player has left the game or come back to it.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return isPaused_; }
    /// Asks whoever runs the frames to stop.
    void RequestQuit() { isQuitRequested_ = true; }
    bool IsQuitRequested() const { return isQuitRequested_; }
    /// Tells the components that the game ends, and commits what they save. Only the first call counts.
    void Quit();

    /// The world's one `T`, made on first use from `T(World&)` or `T()`. This is where "static" state lives.
    template <class T> T& Get();
    /// Null when there is none yet.
    template <class T> T* Find() const;
    /// Supplies the `T` that `Get` returns, for interfaces and for types that need arguments. Once per type.
    template <class T> T& Provide(std::shared_ptr<T> instance);

    /// Runs `work` at that place in every frame, after the work that was scheduled there before.
    void Schedule(Phase phase, std::function<void()> work);

    /// Holds back the creation callbacks of whatever `build` makes until it has returned.
    void Build(const std::function<void()>& build);

    /// Changes whenever an object or a component appears, goes, is switched on or off, or moves in the hierarchy.
    std::uint64_t StructureVersion() const { return structureVersion_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    Log log;
    /// For the rules of the game. Looks and sounds draw from generators of their own, and so cannot change a battle.
    Random random;
    WallClock wallClock;
    Scenes scenes;

private:
    friend class Component;
    friend class SceneObject;
    friend class Scenes;

    template <class T> static std::size_t StateIndex() {
        static const std::size_t index = NextStateIndex();
        return index;
    }
    static std::size_t NextStateIndex();
    void* Keep(std::size_t index, std::shared_ptr<void> state);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

    void RunFrame();
    void Run(Phase phase);
    void StartNewComponents();
    /// Calls each member of the roster whose scene is not held.
    void ForEachUnheld(Roster& roster, void (Component::*callback)());
    void NotifyAll(const std::function<void(Component&)>& notify);
    void FreeDestroyed();

    static inline thread_local World* current_ = nullptr;

    std::uint64_t seed_;
    std::int64_t frame_ = 0;
    std::uint64_t structureVersion_ = 0;
    std::uint64_t lastSerial_ = 0;
    int buildDepth_ = 0;
    bool isPaused_ = false;
    bool isQuitRequested_ = false;
    bool hasQuit_ = false;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Handle<Component>> built_; ///< Waiting for the outermost recipe to finish.
    std::vector<Handle<Component>> unstarted_;
    std::vector<Handle<SceneObject>> destroyedObjects_;
    std::vector<Handle<Component>> destroyedComponents_;

    Roster physicsStepRoster_;
    Roster earlyFrameRoster_;
    Roster frameRoster_;
    Roster lateFrameRoster_;
    Routines routines_;
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::Count)> scheduled_;

    std::vector<void*> stateByIndex_;
    std::vector<std::shared_ptr<void>> states_; ///< In order of creation; they end in the reverse.
};

inline World& TheWorld() { return *World::Current(); }

template <class T> T& PerWorld() { return TheWorld().Get<T>(); }

/// Engine time in seconds.
inline float EngineTime() { return TheWorld().Time(); }
inline Random& Rng() { return TheWorld().random; }

template <class T> T* World::Find() const {
    const std::size_t index = StateIndex<T>();
    return index < stateByIndex_.size() ? static_cast<T*>(stateByIndex_[index]) : nullptr;
}

template <class T> T& World::Get() {
    if (T* state = Find<T>()) [[likely]] {
        return *state;
    }
    if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, World&>) {
        return Provide(std::make_shared<T>(*this));
    } else if constexpr (std::is_default_constructible_v<T>) {
        return Provide(std::make_shared<T>());
    } else {
        ThrowNotProvided(typeid(T));
    }
}

template <class T> T& World::Provide(std::shared_ptr<T> instance) {
    return *static_cast<T*>(Keep(StateIndex<T>(), std::move(instance)));
}

} // namespace scrimo
