#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class TaskSettings;

enum class TaskStatus { Inactive, Failure, Success, Running };

constexpr TaskStatus SuccessIf(bool holds) { return holds ? TaskStatus::Success : TaskStatus::Failure; }

/// A field of a task that a tree may bind to one of its variables; otherwise it holds a value of its own.
template <class T> class Shared {
public:
    Shared(T initial = {}) : value_(std::make_shared<T>(std::move(initial))) {}

    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }

private:
    std::shared_ptr<T> value_;
};

using SharedObject = Shared<Handle<SceneObject>>;

/// A leaf of a behaviour tree.
class Task {
public:
    /// A condition answers at once, and may be asked again while other tasks run. An action may take many ticks.
    enum class Kind { Action, Condition };

    virtual ~Task() = default;

    /// Names the fields that a tree may set.
    virtual void Describe(TaskSettings& /*settings*/) {}

    /// Once, before the tree's first tick.
    virtual void OnLoad() {}
    /// Whenever the tree enters the task, just before a tick.
    virtual void OnStart() {}
    virtual TaskStatus OnTick() = 0;
    /// After it has succeeded or failed, or when it is aborted.
    virtual void OnEnd() {}

protected:
    /// The object that carries the tree.
    SceneObject& Object() const { return tree_->Object(); }
    /// The routine belongs to the tree's object, so it goes on after the task has ended.
    void Start(Routine routine) const { tree_->Start(std::move(routine)); }

private:
    friend class TaskNode;

    Component* tree_ = nullptr;
};

} // namespace scrimo
