/*
 * Sets the quantity, and stamps a new refill period only when it drops from full.
 */
#include "core/records/refill_able_item.h"

#include "core/records/file_time.h"

namespace scrimo {

void RefillAbleItem::SetCurrentQuantity(int quantity) {
    // IsFull() must still see the old quantity: with a maximum of 5, going from 5 to 4 stamps the
    // time, from 4 to 3 keeps it.
    if (IsFull() && quantity < maxQuantity) {
        startRefillTimeStamp = LocalFileTime();
    }
    _currentQuantity = quantity;
}

} // namespace scrimo
