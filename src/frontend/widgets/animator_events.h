#pragma once

#include "engine/animation/animator.h"

namespace scrimo {

/// Watches the animator at or below its object, and calls back when a state or a transition begins or ends.
class SampleAnimatorEventHandler final : public Component {
public:
    /// Functions cannot be compared, so a callback is shared, and unregistered by the pointer that was registered.
    using Callback = std::shared_ptr<const std::function<void()>>;

    static Callback MakeCallback(std::function<void()> call) {
        return std::make_shared<const std::function<void()>>(std::move(call));
    }

    /// Finds the animator, and forgets all callbacks.
    void Init();

    // The callbacks of one name run in the order of registration.
    void RegisterOnStateBegin(NameHash hash, Callback callback) {
        RegisterCallback(stateBeginCallbackMap, hash, std::move(callback));
    }
    void RegisterOnStateEnd(NameHash hash, Callback callback) {
        RegisterCallback(stateEndCallbackMap, hash, std::move(callback));
    }
    void RegisterOnTransitionBegin(NameHash hash, Callback callback) {
        RegisterCallback(transitionBeginCallbackMap, hash, std::move(callback));
    }
    void RegisterOnTransitionEnd(NameHash hash, Callback callback) {
        RegisterCallback(transitionEndCallbackMap, hash, std::move(callback));
    }
    void UnRegisterOnStateBegin(NameHash hash, const Callback& callback) {
        UnRegisterCallback(stateBeginCallbackMap, hash, callback);
    }
    void UnRegisterOnStateEnd(NameHash hash, const Callback& callback) {
        UnRegisterCallback(stateEndCallbackMap, hash, callback);
    }
    void UnRegisterOnTransitionBegin(NameHash hash, const Callback& callback) {
        UnRegisterCallback(transitionBeginCallbackMap, hash, callback);
    }
    void UnRegisterOnTransitionEnd(NameHash hash, const Callback& callback) {
        UnRegisterCallback(transitionEndCallbackMap, hash, callback);
    }

    void OnFrame() override;

private:
    using CallbackMap = std::vector<std::pair<NameHash, Callback>>;

    static void RegisterCallback(CallbackMap& map, NameHash hash, Callback callback);
    static void UnRegisterCallback(CallbackMap& map, NameHash hash, const Callback& callback);
    static void Follow(NameHash& previous, NameHash current, const CallbackMap& ends, const CallbackMap& begins);
    void UpdateAnimatorCallbacks();

    Handle<Animator> animator;
    NameHash previousTransitions; ///< An animator has a single layer.
    NameHash previousStates;
    CallbackMap transitionBeginCallbackMap;
    CallbackMap transitionEndCallbackMap;
    CallbackMap stateBeginCallbackMap;
    CallbackMap stateEndCallbackMap;
};

} // namespace scrimo
