#pragma once

#include <cstdint>

namespace scrimo {

/// A quantity that refills over time: the stamina.
struct RefillAbleItem {
    int maxQuantity = 5;
    int _currentQuantity = 5;              ///< May exceed the maximum. Named as it is stored; use the methods.
    float refillRate = 10;                 ///< Seconds for one unit.
    std::int64_t startRefillTimeStamp = 0; ///< The local file time at which the running period began.

    int currentQuantity() const { return _currentQuantity; }
    /// Falling below the maximum starts a refill period.
    void SetCurrentQuantity(int quantity);
    bool IsFull() const { return _currentQuantity >= maxQuantity; }

    bool operator==(const RefillAbleItem&) const = default;
};

} // namespace scrimo
