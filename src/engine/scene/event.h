#pragma once

#include "engine/scene/handle.h"

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace scrimo {

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes every listener of that owner.
    void Unbind(const Entity& owner);
    void Clear();
    bool HasListeners() const;

protected:
    using Call = std::function<void(void* arguments)>;

    void Add(const Entity* owner, Call call);
    void CallAll(void* arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    /// Replaced, never changed, so that a raise in progress keeps walking the list that it began with.
    std::shared_ptr<const Listeners> listeners_;
};

/// Something that a component announces and a recipe wires up. Listeners run in the order bound and end with their
/// owner. While the event is being raised they may bind (heard from the next raise on), unbind and destroy.
/// A listener takes either all of the event's arguments or none.
///
///     health.eventZeroHealth.Bind(gas, &GasItem::Explode);
///     button.onClick.Bind(panel, [&panel] { panel.SetActive(false); });
template <class... Args> class Event : public EventBase {
public:
    /// `listener` is a method of `owner`, or a function; a function may refer to `owner` freely.
    template <std::derived_from<Entity> Owner, class Listener> void Bind(Owner& owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Add(&owner, Erase(listener, &owner));
        } else {
            Add(&owner, Erase(std::move(listener)));
        }
    }

    /// A listener that lasts as long as the event does, so it must not refer to anything that may end sooner.
    template <class Listener> void Bind(Listener listener) { Add(nullptr, Erase(std::move(listener))); }

    void Raise(Args... args) const {
        Arguments arguments{args...};
        CallAll(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Listener, class... Self> static Call Erase(Listener listener, Self... self) {
        return [listener = std::move(listener), self...]([[maybe_unused]] void* arguments) mutable {
            if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Listener&, Self..., Args&...>) {
                std::apply([&](Args&... args) { std::invoke(listener, self..., args...); },
                           *static_cast<Arguments*>(arguments));
            } else {
                std::invoke(listener, self...);
            }
        };
    }
};

} // namespace scrimo
