#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace scrimo {

/// One offer of the card shop.
struct CardShopItemModel {
    std::string cardId{};
    int cardCost = 100;    ///< gold
    int cardAmount = 1;    ///< copies offered in a day
    int curCardAmount = 1; ///< copies still for sale
};

/// The day's offers.
struct LastCardList {
    std::vector<CardShopItemModel> listCardShopModel{};

    bool IsContain(std::string_view cardId) const {
        return std::ranges::find(listCardShopModel, cardId, &CardShopItemModel::cardId) != listCardShopModel.end();
    }
};

} // namespace scrimo
