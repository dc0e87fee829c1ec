#pragma once

#include "core/records/enums.h"

#include <string>

namespace scrimo {

/// What card upgrades cost. There is one for each world, and remote tuning replaces it.
struct CardCurve {
    int totalCardUseToUpgrade = 500; ///< Copies from level 1 to `maxLevel`.
    float cardInc = 1.5f;
    int maxLevel = 30; ///< Only shapes the curve: a card may pass it.
    int requireGoldBase = 100;
    double goldInc = 1.3f; ///< Prices depend on this being the float nearest to 1.3.
};

/// A hero or a skill of the player's collection.
struct CardModel {
    std::string cardId{};
    CardType cardType = CardType::Character;
    Rarity rarity = Rarity::RARE;
    int collectedAmount = 0; ///< Copies not yet spent on upgrades.
    int currentLevel = 0;
    bool isUnlock = false;

    /// Copies used in all to bring a card from level 1 to this one.
    static int TocalCardRequireAtLevel(int level);
    static int NextLevelCardRequire(int level);
    static int NextLevelUpgradeGoldRequire(int level);

    bool IsEnoughCardToUpgrade() const { return collectedAmount >= NextLevelCardRequire(currentLevel); }
    bool IsOwnedHero() const { return isUnlock && cardType == CardType::Character; }

    bool operator==(const CardModel&) const = default;
};

} // namespace scrimo
