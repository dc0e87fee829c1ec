/*
 * The animator is polled once a frame, and its transition and state names are compared with those
 * of the frame before. A difference runs the end callbacks of the old name and then the begin
 * callbacks of the new one. A state that comes and goes between two frames is not reported.
 */
#include "frontend/widgets/animator_events.h"

namespace scrimo {

void SampleAnimatorEventHandler::Init() {
    animator = Object().GetInChildren<Animator>();
    if (!animator) {
        LogError("There is no animator at or below {}", Name());
        return;
    }
    // With the remembered names reset, the state that the animator is already in is reported as
    // begun in the next frame.
    previousTransitions = previousStates = {};
    transitionBeginCallbackMap = transitionEndCallbackMap = stateBeginCallbackMap = stateEndCallbackMap = {};
}

void SampleAnimatorEventHandler::RegisterCallback(CallbackMap& map, NameHash hash, Callback callback) {
    map.emplace_back(hash, std::move(callback));
}

void SampleAnimatorEventHandler::UnRegisterCallback(CallbackMap& map, NameHash hash, const Callback& callback) {
    // The search runs from the back, so of a pair registered twice the later one goes and the
    // earlier stays. `std::next(last).base()` is the forward iterator to the element found.
    if (const auto last = std::find(map.rbegin(), map.rend(), std::pair(hash, callback)); last != map.rend()) {
        map.erase(std::next(last).base());
    }
}

void SampleAnimatorEventHandler::OnFrame() {
    if (animator) {
        UpdateAnimatorCallbacks();
    }
}

void SampleAnimatorEventHandler::UpdateAnimatorCallbacks() {
    Follow(previousTransitions, animator->CurrentTransition(), transitionEndCallbackMap, transitionBeginCallbackMap);
    Follow(previousStates, animator->CurrentState().name, stateEndCallbackMap, stateBeginCallbackMap);
}

void SampleAnimatorEventHandler::Follow(NameHash& previous, NameHash current, const CallbackMap& ends,
                                        const CallbackMap& begins) {
    // It takes a copy, since a callback may register and unregister others.
    const auto call = [](const CallbackMap map, NameHash name) {
        for (const auto& [hash, callback] : map) {
            if (hash == name) {
                (*callback)();
            }
        }
    };
    if (current != previous) {
        // `previous` is updated before any callback runs. The begin list is copied only after the
        // end callbacks, so one that they register for the new name is still called in this
        // change.
        call(ends, std::exchange(previous, current));
        call(begins, current);
    }
}

} // namespace scrimo
