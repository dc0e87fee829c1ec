#pragma once

#include "engine/scene/event.h"
#include "engine/scene/message.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace scrimo {

class Collider;
struct Contact;

/// One behaviour of a scene object. Its settings are public fields that a recipe sets, and it overrides the
/// callbacks that it needs; the others cost nothing. A constructor only takes settings: the object is not known yet.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object_; }
    const std::string& Name() const { return object_->name; }
    Vec3 Position() const { return object_->Position(); }
    Vec3 Forward() const { return object_->Forward(); }
    /// Another component of the same object, or null.
    template <class T> T* Get() const { return object_->Get<T>(); }
    template <class T> T& Require() const { return object_->Require<T>(); }

    /// The component's own switch.
    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return isRunning_; }
    /// Whether `OnCreate` has been called.
    bool IsCreated() const { return isCreated_; }
    /// Removes this component alone: it is disabled at once and freed at the end of the frame.
    void Remove();

    /// Runs the routine's first stretch at once. It stops when the object is deactivated, but not when the component
    /// is disabled; on an inactive object it does not begin.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    /// A call after some seconds of engine time. Deactivating the object does not cancel it; a return to a pool does.
    RoutineHandle After(float delay, std::function<void()> call);
    /// A call after `delay` seconds, and from then on every `period` seconds.
    RoutineHandle Every(float delay, float period, std::function<void()> call);
    void CancelCalls();

    /// For systems: starts the component if it has not started, and tells whether it is running after that.
    bool ReadyForCallback() { return isRunning_ && (isStarted_ || StartNow()); }
    /// Rises in order of creation.
    std::uint64_t Serial() const { return serial_; }

    // Life, in order.

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the callbacks of a frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. What is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    // Each frame while running, in order.

    virtual void OnPhysicsStep() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactExit(const Contact& /*contact*/) {}
    /// For input readers and behaviour trees, whose requests the others act on in the same frame.
    virtual void OnEarlyFrame() {}
    virtual void OnFrame() {}
    /// The animator on this object has posed it and worked out its root motion.
    virtual void OnAnimatorMove() {}
    virtual void OnLateFrame() {}

    // Notices, also while disabled.

    virtual void OnMessage(const Message& /*message*/) {}
    /// The object, or one above it, has been taken from a pool.
    virtual void OnSpawned() {}
    /// The object, or one above it, is going back to its pool.
    virtual void OnDespawned() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}
    /// The object's placement in the world has changed since it was last read. Only take a note here: the objects
    /// around it have not all been told yet.
    virtual void OnMoved() {}
    virtual void OnLayerChanged() {}

private:
    friend class SceneObject;
    friend class World;

    /// Brings `OnCreate`, `OnEnable` and `OnDisable` up to date with the switches.
    void Refresh();
    void Enlist();
    bool StartNow();
    void NotifyDestroyed();

    SceneObject* object_ = nullptr;
    std::uint64_t serial_ = 0;
    Overrides overrides_;
    bool isEnabled_ = true;
    bool isBeingBuilt_ = true;
    bool isCreated_ = false;
    bool isRunning_ = false;
    bool isStarted_ = false;
    bool isRemoved_ = false;
    bool wasToldOfDestruction_ = false;
    bool hasRoutines_ = false; ///< Spares the many that have none a search when they are deactivated.
};

// A callback that `T` leaves alone still has the type of a method of `Component`.
#define SCRIMO_OVERRIDES(callback)                                                                                     \
    !requires {                                                                                                        \
        { &T::callback } -> std::same_as<void (Component::*)()>;                                                       \
    }

template <class T, class... Args> T& SceneObject::Add(Args&&... args) {
    static constexpr Overrides overrides{.physicsStep = SCRIMO_OVERRIDES(OnPhysicsStep),
                                         .earlyFrame = SCRIMO_OVERRIDES(OnEarlyFrame),
                                         .frame = SCRIMO_OVERRIDES(OnFrame),
                                         .lateFrame = SCRIMO_OVERRIDES(OnLateFrame),
                                         .moved = SCRIMO_OVERRIDES(OnMoved)};
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), &typeTag<T>, overrides);
    return *component;
}

#undef SCRIMO_OVERRIDES

template <class Visit> void SceneObject::ForEachRunning(Visit visit) {
    for (std::size_t index = 0, count = components_.size(); index < count; ++index) {
        if (Component& component = *components_[index].component; component.ReadyForCallback()) {
            visit(component);
        }
    }
}

} // namespace scrimo
