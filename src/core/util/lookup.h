#pragma once

#include <algorithm>
#include <functional>
#include <memory>

namespace scrimo {

/// The first record whose field equals the key, or null.
auto* FindBy(auto& list, auto field, const auto& key) {
    const auto found = std::ranges::find(list, key, field);
    return found != list.end() ? std::to_address(found) : nullptr;
}

/// The position of the first record whose field equals the key, or -1.
int IndexBy(const auto& list, auto field, const auto& key) {
    const auto found = std::ranges::find(list, key, field);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

int IndexOf(const auto& list, const auto& value) { return IndexBy(list, std::identity{}, value); }

bool Contains(const auto& list, const auto& value) { return IndexOf(list, value) >= 0; }

} // namespace scrimo
