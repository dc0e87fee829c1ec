#pragma once

#include "core/records/enums.h"
#include "core/util/text.h"

#include <string>

namespace scrimo {

/// An amount of one currency: a fee, a price or a reward.
struct CurrencyModel {
    KVCurrency currency = KVCurrency::GOLD;
    int num = 0;
    std::string real_num{}; ///< shown in place of the amount for what is neither gold nor gems

    std::string DisplayNum() const {
        return currency == KVCurrency::GOLD || currency == KVCurrency::DIAMOND ? FormatAmount(num) : real_num;
    }

    bool operator==(const CurrencyModel& other) const { return currency == other.currency && num == other.num; }
};

} // namespace scrimo
