#pragma once

#include "core/tables/cards.h"
#include "engine/ui/image.h"

#include <array>

namespace scrimo {

/// What the tables say of a card. An id that none of them knows is logged.
std::optional<CardInfo> ExpectCard(std::string_view cardId);

/// "Character Card" or "Skill Card"; empty for gold and gems.
std::string CardKindText(CardType type);

/// A card's picture on a tile in the colour of its rarity. It shows one card at a time.
class CardArt final : public Component {
public:
    Handle<Image> tile; ///< Heroes and skills cover it.
    Handle<Image> icon; ///< Gold and gems stand on it.
    std::array<PanelStyle, 3> tileByRarity;

    void Show(const CardInfo& card) const;
};

} // namespace scrimo
