#pragma once

#include "engine/scene/handle.h"

#include <vector>

namespace scrimo {

class Component;

/// The components that take part in one pass of the frame, in order of creation. A component is added whenever it
/// is enabled and drops out by itself, so anything may be made, disabled or destroyed during a pass.
class Roster {
public:
    /// It takes part from the next pass on. Adding one that is already listed changes nothing.
    void Add(Component& component);

    /// Visits the running members as `T`, starting any that has not started yet. Passes do not nest.
    template <class T, class Visit> void ForEach(Visit visit) {
        Admit();
        for (const Entry& entry : members_) {
            if (Component* component = Ready(entry)) {
                visit(static_cast<T&>(*component));
            }
        }
    }

private:
    struct Entry {
        Handle<Component> component;
        std::uint64_t serial = 0;
    };

    void Admit();
    Component* Ready(const Entry& entry);

    std::vector<Entry> members_;
    std::vector<Entry> newcomers_;
    bool hasLeavers_ = false;
};

} // namespace scrimo
