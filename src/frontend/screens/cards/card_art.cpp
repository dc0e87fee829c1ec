/*
 * Cards and currencies share one look-up and one picture: Show puts the art on the tile or on the
 * icon and empties the other, so an instance can be reused for either kind.
 */
#include "frontend/screens/cards/card_art.h"

namespace scrimo {

std::optional<CardInfo> ExpectCard(std::string_view cardId) {
    std::optional<CardInfo> card = FindCard(cardId);
    if (!card) {
        LogError("{}isn't character or skill", cardId);
    }
    return card;
}

std::string CardKindText(CardType type) { return type == CardType::Other ? "" : EnumName(type) + " Card"; }

void CardArt::Show(const CardInfo& card) const {
    const bool isCurrency = card.type == CardType::Other;
    tile->panel = tileByRarity.at(static_cast<std::size_t>(card.rarity));
    tile->sprite = isCurrency ? Sprite{} : card.art;
    icon->sprite = isCurrency ? card.art : Sprite{};
}

} // namespace scrimo
