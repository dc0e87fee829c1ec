/*
 * Changes the player's card collection and pays or takes items by id. An id is looked up among the
 * cards first, and one that is not there is tried as a gold or gem item, so callers need not tell
 * the two apart. Adding and removing copies also locks or unlocks the card and maintains the list
 * of unseen heroes. An upgrade spends copies and gold together or changes nothing.
 */
#include "core/profile/user_game_model.h"
#include "core/tables/cards.h"
#include "core/tables/character_lookup.h"
#include "core/tables/gold_gem_lookup.h"
#include "core/util/lookup.h"
#include "core/util/saturating.h"
#include "services/services.h"

namespace scrimo {
namespace {

/// The currency of an item that is not a card.
std::optional<KVCurrency> CurrencyOfItem(std::string_view id) {
    if (const GoldGemModel* item = GoldGemLookup::Instance().GetModel(id)) {
        return item->currency;
    }
    LogError("Unknow card id added {}", id);
    return std::nullopt;
}

// Asks the roster and not the card's own type, which is the default `Character` until
// `UpdateCardsTypeAndRarity` has run.
bool IsHeroName(std::string_view id) {
    return FindBy(CharacterLookup::Instance().listCharacterTemplate, &CharacterModel::name, id) != nullptr;
}

auto* FindIgnoringCase(auto& cards, std::string_view id) {
    const auto found =
        std::ranges::find_if(cards, [id](const auto& card) { return EqualsIgnoringCase(card.cardId, id); });
    return found != cards.end() ? &*found : nullptr;
}

} // namespace

CardModel* UserGameModel::GetCardById(std::string_view id) { return FindIgnoringCase(cards, id); }

const CardModel* UserGameModel::GetCardById(std::string_view id) const { return FindIgnoringCase(cards, id); }

void UserGameModel::AddItem(std::string_view id, int amount) {
    if (CardModel* card = FindBy(cards, &CardModel::cardId, id)) {
        card->collectedAmount = SaturatingAdd(card->collectedAmount, amount);
        // An upgrade may spend the last copy and leave the card unlocked, so copies that arrive
        // later do not list the hero as new again.
        if (card->collectedAmount > 0 && !card->isUnlock) {
            if (IsHeroName(id) && !Contains(newCharacterCardsId, id)) {
                newCharacterCardsId.emplace_back(id);
            }
            card->isUnlock = true;
        }
    } else if (const auto currency = CurrencyOfItem(id); currency == KVCurrency::GOLD) {
        // An empty result equals neither currency, so an unknown id changes nothing.
        AddGold(amount);
    } else if (currency == KVCurrency::DIAMOND) {
        AddDiamond(amount);
    }
}

void UserGameModel::RemoveItem(std::string_view id, int amount) {
    if (CardModel* card = FindBy(cards, &CardModel::cardId, id)) {
        // Removing 5 of 3 copies leaves 0, which locks the card; its level stays.
        card->collectedAmount = std::max(0, SaturatingSubtract(card->collectedAmount, amount));
        if (card->collectedAmount == 0) {
            card->isUnlock = false;
            UnNewCard(id);
        }
    } else if (const auto currency = CurrencyOfItem(id); currency == KVCurrency::GOLD) {
        RemoveGold(amount);
    } else if (currency == KVCurrency::DIAMOND) {
        RemoveDiamond(amount);
    }
}

// The id is copied because it may be one of the entries that are about to move.
void UserGameModel::UnNewCard(std::string_view cardId) { std::erase(newCharacterCardsId, std::string(cardId)); }

bool UserGameModel::UpgradeCard(std::string_view cardId) {
    CardModel* card = GetCardById(cardId);
    if (card == nullptr || !card->IsEnoughCardToUpgrade()) {
        return false;
    }
    const int price = CardModel::NextLevelUpgradeGoldRequire(card->currentLevel);
    if (goldAmount < price) {
        return false;
    }
    // Both costs depend on the present level, so they are taken before it is raised.
    card->collectedAmount -= CardModel::NextLevelCardRequire(card->currentLevel);
    RemoveGold(price);
    card->currentLevel = SaturatingAdd(card->currentLevel, 1);
    TheServices().analytics.LevelUp(card->cardId, card->currentLevel);
    return true;
}

void UserGameModel::AddMissingCards() {
    for (const std::string& id : AllCardIds()) {
        if (FindBy(cards, &CardModel::cardId, id) == nullptr) {
            // Starts at level 1, where the cost curve begins. Growing the list may move the cards,
            // so earlier pointers into it must not be used afterwards.
            cards.push_back({.cardId = id, .currentLevel = 1});
        }
    }
}

void UserGameModel::UpdateCardsTypeAndRarity() {
    for (CardModel& card : cards) {
        const CardInfo info = FindCard(card.cardId).value_or(CardInfo{});
        card.cardType = info.type;
        card.rarity = info.type == CardType::Other ? Rarity::RARE : info.rarity;
    }
}

} // namespace scrimo
