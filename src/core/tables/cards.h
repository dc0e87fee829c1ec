#pragma once

#include "core/records/enums.h"
#include "engine/render/sprite.h"

#include <vector>

namespace scrimo {

/// What the tables say of a card id, whichever of them holds it.
struct CardInfo {
    CardType type = CardType::Other; ///< Other for gold and gems.
    Rarity rarity = Rarity::RARE;
    std::string name{};
    Sprite art{};
};

/// Looks among the heroes, then the skills, then gold and gems.
std::optional<CardInfo> FindCard(std::string_view cardId);

/// The heroes and then the skills, in table order.
std::vector<std::string> AllCardIds();

} // namespace scrimo
