#pragma once

#include "core/records/enums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace scrimo {

struct ItemInChest {
    std::string cardId{}; ///< a card, or an item of the gold and gem table
    int quantity = 1;
    Rarity rarity = Rarity::RARE;

    bool operator==(const ItemInChest&) const = default;
};

/// What a chest holds, in the order in which it is shown and paid.
struct ChestModel {
    ChestType chestType = ChestType::Rare;
    std::vector<ItemInChest> listItem{};

    bool operator==(const ChestModel&) const = default;
};

/// A chest in a timed slot, a free chest, or a chest on its way to the opening screens.
struct ChestSlot {
    ChestSlotState state = ChestSlotState::Empty;
    std::string arenaId{};
    int gold = 0;
    int diamond = 0;
    int cardsAmount = 0;
    int atleastEpic = 0;
    int atleastLegend = 0;
    ChestModel chestModel{};
    double unlockDuration = 0;        ///< seconds
    std::int64_t unlockETA = 0;       ///< UTC file time
    std::int64_t assignTimeStamp = 0; ///< UTC file time

    bool operator==(const ChestSlot&) const = default;
};

} // namespace scrimo
