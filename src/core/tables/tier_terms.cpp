/*
 * Sets the entry fee and the winnings for each tier of a mode, mixing fixed fees with rewards from
 * the remote tuning. The list is built anew on each call, so a change in the tuning shows at the
 * next call, and a caller's copy keeps the older numbers. A tier is known by its place in the
 * list, 0 being the easiest, so the order of the entries must stay.
 */
#include "core/tables/tier_terms.h"

#include "core/startup/remote_tuning_variables.h"

namespace scrimo {
namespace {

CurrencyModel Stamina(int amount) { return {KVCurrency::STAMINA, amount}; }
CurrencyModel Gold(int amount) { return {KVCurrency::GOLD, amount}; }
CurrencyModel Gems(int amount) { return {KVCurrency::DIAMOND, amount}; }

/// A ranked league asks more, and in a dearer currency, at each tier.
std::vector<TierTerms> LeagueTiers(int easyGold, int normalGold, int hardGold) {
    return {{.fee = Stamina(1), .reward = Gold(easyGold)},
            {.fee = Gold(250), .reward = Gold(normalGold)},
            {.fee = Gems(30), .reward = Gold(hardGold)}};
}

} // namespace

std::vector<TierTerms> TierTerms::TiersOf(LeagueName mode) {
    const TuningValues& tuning = RemoteTuningVariables::Values();
    switch (mode) {
    case LeagueName::STANDARD:
        return LeagueTiers(tuning.PvpStandardEasyRewardGold, tuning.PvpStandardNormalRewardGold,
                           tuning.PvpStandardHardRewardGold);
    case LeagueName::BRAWL:
        return LeagueTiers(tuning.PvpBrawlEasyRewardGold, tuning.PvpBrawlNormalRewardGold,
                           tuning.PvpBrawlHardRewardGold);
    case LeagueName::STORY:
        return {{.fee = Stamina(1),
                 .reward = Gems(tuning.ArcadeEasyRewardDiamond),
                 .rewardExp = tuning.ArcadeEasyRewardExp},
                {.fee = Stamina(1),
                 .reward = Gems(tuning.ArcadeNormalRewardDiamond),
                 .rewardExp = tuning.ArcadeNormalRewardExp},
                {.fee = Stamina(2),
                 .reward = Gems(tuning.ArcadeHardRewardDiamond),
                 .rewardExp = tuning.ArcadeHardRewardExp}};
    // The reward keeps its empty default here, and the one entry makes 0 the only valid tier.
    case LeagueName::ARENA:
        return {{.fee = Stamina(1)}};
    }
    // Reached only by a value outside the four names; the empty list makes Of refuse every tier.
    return {};
}

std::optional<TierTerms> TierTerms::Of(LeagueName mode, int tier) {
    std::vector<TierTerms> tiers = TiersOf(mode);
    // Both tests are needed: std::cmp_greater_equal compares true values, so -1 would pass it and
    // go on to the index.
    if (tier < 0 || std::cmp_greater_equal(tier, tiers.size())) {
        return std::nullopt;
    }
    return std::move(tiers[static_cast<std::size_t>(tier)]);
}

} // namespace scrimo
