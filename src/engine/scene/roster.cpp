/*
 * Keeps the members of a pass sorted by serial; additions and departures take effect only when the
 * next pass begins.
 */
#include "engine/scene/roster.h"

#include "engine/scene/component.h"

namespace scrimo {

void Roster::Add(Component& component) { newcomers_.push_back({component, component.Serial()}); }

void Roster::Admit() {
    if (!newcomers_.empty()) {
        std::ranges::sort(newcomers_, {}, &Entry::serial);
        const auto firstNewcomer = members_.insert(members_.end(), newcomers_.begin(), newcomers_.end());
        std::ranges::inplace_merge(members_, firstNewcomer, {}, &Entry::serial);
        // A component enabled again before it was swept out is in both lists under one serial, and
        // one entry goes.
        members_.erase(std::ranges::unique(members_, {}, &Entry::serial).begin(), members_.end());
        newcomers_.clear();
    }
    if (std::exchange(hasLeavers_, false)) {
        std::erase_if(members_, [](const Entry& entry) { return !entry.component || !entry.component->IsRunning(); });
    }
}

Component* Roster::Ready(const Entry& entry) {
    Component* component = entry.component;
    if (component != nullptr && component->ReadyForCallback()) {
        return component;
    }
    // Only noted here, since erasing would upset the loop that is calling.
    hasLeavers_ = true;
    return nullptr;
}

} // namespace scrimo
