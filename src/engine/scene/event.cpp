/*
 * Keeps an event's listeners in a shared list that is replaced when one is added. The old and new
 * lists share the listener objects, so marking one unbound also reaches a raise that is still
 * walking an old list.
 */
#include "engine/scene/event.h"

#include <algorithm>

namespace scrimo {

struct EventBase::Listener {
    const Entity* owner = nullptr; ///< Only ever compared.
    Lifetime ownerLife;
    Call call;
    bool isUnbound = false;

    // A listener without an owner has an empty lifetime, which reads as dead, so it has to be let
    // through by the null check.
    bool IsListening() const { return !isUnbound && (owner == nullptr || ownerLife.IsAlive()); }
};

void EventBase::Unbind(const Entity& owner) {
    if (listeners_) {
        for (const auto& listener : *listeners_) {
            listener->isUnbound |= listener->owner == &owner;
        }
    }
}

void EventBase::Clear() {
    if (const auto listeners = std::move(listeners_)) {
        for (const auto& listener : *listeners) {
            listener->isUnbound = true;
        }
    }
}

bool EventBase::HasListeners() const { return listeners_ && std::ranges::any_of(*listeners_, &Listener::IsListening); }

void EventBase::Add(const Entity* owner, Call call) {
    Listeners listeners;
    if (listeners_) {
        // Copying is also when unbound listeners and those of dead owners are dropped.
        std::ranges::copy_if(*listeners_, std::back_inserter(listeners), &Listener::IsListening);
    }
    listeners.push_back(
        std::make_shared<Listener>(Listener{owner, owner != nullptr ? owner->Life() : Lifetime{}, std::move(call)}));
    listeners_ = std::make_shared<const Listeners>(std::move(listeners));
}

void EventBase::CallAll(void* arguments) const {
    // This copy keeps the list alive if a listener binds or clears during the raise.
    if (const auto listeners = listeners_) {
        for (const auto& listener : *listeners) {
            // Checked right before each call, because an earlier listener may have unbound this
            // one or destroyed its owner.
            if (listener->IsListening()) {
                listener->call(arguments);
            }
        }
    }
}

} // namespace scrimo
