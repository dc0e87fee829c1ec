/*
 * Keeps one list of handles per component type and world, without duplicates; members are compared
 * by address, and callers read the list whole or filtered.
 */
#pragma once

#include "engine/scene/world.h"

namespace scrimo {

/// A world's list of all components of one type, in the order in which they joined.
template <class T> class Registry {
public:
    static const std::vector<Handle<T>>& All() { return Members(); }

    static void Add(T& member) {
        if (std::ranges::find(Members(), &member, &Handle<T>::Get) == Members().end()) {
            Members().emplace_back(member);
        }
    }

    static void Remove(const T& member) {
        std::erase_if(Members(), [&member](const Handle<T>& listed) { return listed.Get() == &member; });
    }

    // Returns a list of its own, so the caller may add or remove members while walking it, which
    // could invalidate a walk over All.
    template <class Predicate> static std::vector<T*> Where(Predicate isWanted) {
        std::vector<T*> found;
        found.reserve(Members().size());
        for (T* member : Members()) {
            if (isWanted(*member)) {
                found.push_back(member);
            }
        }
        return found;
    }

private:
    static std::vector<Handle<T>>& Members() { return PerWorld<Registry>().members; }

    std::vector<Handle<T>> members;
};

} // namespace scrimo
