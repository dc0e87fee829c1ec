/*
 * Moves a component through its life. SetEnabled and Remove change a flag and leave it to Refresh
 * to compare the flags with what has been called so far and make the callbacks that are due.
 * Routines and timed calls both live in the world's `routines_`, where their kind lets one be
 * stopped without the other.
 */
#include "engine/scene/component.h"

namespace scrimo {

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    if (object_ != nullptr) {
        Refresh();
    }
}

void Component::Remove() {
    // A second call does nothing, so the component is queued for destruction only once.
    if (!std::exchange(isRemoved_, true)) {
        object_->world_.destroyedComponents_.emplace_back(this);
        StopRoutines();
        CancelCalls();
        Refresh();
    }
}

RoutineHandle Component::Start(Routine routine) {
    if (!object_->IsActive() || isRemoved_) {
        return {};
    }
    hasRoutines_ = true;
    return object_->world_.routines_.Start(*this, Routines::Kind::Routine, std::move(routine));
}

void Component::StopRoutines() {
    if (hasRoutines_) {
        object_->world_.routines_.Stop(*this, Routines::Kind::Routine);
    }
}

// A period of zero stands for a single call.
RoutineHandle Component::After(float delay, std::function<void()> call) { return Every(delay, 0, std::move(call)); }

RoutineHandle Component::Every(float delay, float period, std::function<void()> call) {
    hasRoutines_ = true;
    return object_->world_.routines_.Call(*this, delay, period, std::move(call));
}

void Component::CancelCalls() {
    if (hasRoutines_) {
        object_->world_.routines_.Stop(*this, Routines::Kind::Call);
    }
}

void Component::Refresh() {
    if (isBeingBuilt_) {
        return;
    }
    // The flag is set before OnCreate, so a nested Refresh cannot create twice. `shouldRun` is
    // worked out afterwards, so a component that disables itself in OnCreate never gets OnEnable
    // for it.
    if (!isCreated_ && object_->IsActive() && !isRemoved_) {
        isCreated_ = true;
        OnCreate();
    }
    const bool shouldRun = isCreated_ && isEnabled_ && !isRemoved_ && object_->IsActive();
    // The new state is stored before the callbacks run. If OnEnable disables the component, the
    // nested Refresh sees it running and calls OnDisable.
    if (std::exchange(isRunning_, shouldRun) == shouldRun) {
        return;
    }
    ++object_->world_.structureVersion_;
    if (shouldRun) {
        Enlist();
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Enlist() {
    World& world = object_->world_;
    if (!isStarted_) {
        world.unstarted_.emplace_back(this);
    }
    // Only overridden callbacks are enlisted, which is why the others cost nothing each frame.
    for (auto [isWanted, roster] : {std::pair{overrides_.physicsStep, &world.physicsStepRoster_},
                                    {overrides_.earlyFrame, &world.earlyFrameRoster_},
                                    {overrides_.frame, &world.frameRoster_},
                                    {overrides_.lateFrame, &world.lateFrameRoster_}}) {
        if (isWanted) {
            roster->Add(*this);
        }
    }
}

bool Component::StartNow() {
    isStarted_ = true;
    OnStart();
    // OnStart may have disabled or removed the component, so the state is read again after it.
    return isRunning_;
}

void Component::NotifyDestroyed() {
    if (isCreated_ && !std::exchange(wasToldOfDestruction_, true)) {
        OnDestroy();
    }
}

} // namespace scrimo
