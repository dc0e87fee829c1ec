#pragma once

#include "engine/scene/handle.h"

#include <ranges>
#include <vector>

namespace scrimo {

/// The components of a kind of which one is in charge at a time: the running one that was enabled last.
template <class T> class Latest {
public:
    void Add(T& component) {
        std::erase_if(enabled_, [&](T* other) { return other == nullptr || other == &component; });
        enabled_.emplace_back(component);
    }

    /// The running ones, the latest first.
    auto All() const {
        return enabled_ | std::views::reverse |
               std::views::filter([](T* component) { return component != nullptr && component->IsRunning(); });
    }

    T* Get() const {
        auto running = All();
        return running.empty() ? nullptr : running.front().Get();
    }

private:
    std::vector<Handle<T>> enabled_;
};

} // namespace scrimo
