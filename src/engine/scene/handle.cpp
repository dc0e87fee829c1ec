#include "engine/scene/handle.h"

#include <boost/core/demangle.hpp>
#include <deque>
#include <stdexcept>
#include <vector>

namespace scrimo {
namespace {

/// The generation counters of one thread. A world lives on one thread, so they need no lock.
struct Slots {
    std::deque<std::uint64_t> generations;
    std::vector<std::uint64_t*> unused;
};

thread_local Slots slots;

} // namespace

Entity::Entity() {
    if (slots.unused.empty()) {
        slots.unused.push_back(&slots.generations.emplace_back());
    }
    life_ = Lifetime(slots.unused.back());
    slots.unused.pop_back();
}

Entity::~Entity() {
    Expire();
    slots.unused.push_back(life_.slot_);
}

void Entity::Expire() { ++*life_.slot_; }

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("an empty handle was followed to " + boost::core::demangle(pointerType.name()));
}

} // namespace scrimo
