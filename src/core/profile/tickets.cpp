#include "core/profile/tickets.h"

#include "core/profile/user_account_model.h"
#include "core/startup/remote_tuning_variables.h"
#include "core/tables/arcade_stage_lookup.h"
#include "core/tables/arena_lookup.h"

namespace scrimo {
namespace {

bool IsTierKnown(int tier) { return tier >= 0 && tier < difficultyTierCount; }

/// In that currency, and no more than the screen of the mode writes.
bool IsWithin(const CurrencyModel& amount, KVCurrency currency, int most) {
    return amount.currency == currency && amount.num >= 0 && amount.num <= most;
}

bool IsFee(const CurrencyModel& bet) { return bet.num >= 0; }

/// What each tier's card of the mode screens shows, from easy to hard.
using ByTier = std::array<int, difficultyTierCount>;

} // namespace

bool IsSoundTicket(const PVPAdmission& ticket) {
    if (!IsTierKnown(ticket.difficultTier)) {
        return false;
    }
    const TuningValues& tuning = RemoteTuningVariables::Values();
    const auto tier = static_cast<std::size_t>(ticket.difficultTier);
    // The ticket does not say which of the two leagues wrote it.
    const int mostGold = std::max(
        ByTier{tuning.PvpStandardEasyRewardGold, tuning.PvpStandardNormalRewardGold,
               tuning.PvpStandardHardRewardGold}[tier],
        ByTier{tuning.PvpBrawlEasyRewardGold, tuning.PvpBrawlNormalRewardGold, tuning.PvpBrawlHardRewardGold}[tier]);
    return IsFee(ticket.bet) && IsWithin(ticket.reward, KVCurrency::GOLD, mostGold);
}

bool IsSoundTicket(const ArcadeAdmission& ticket) {
    if (!IsTierKnown(ticket.difficultTier)) {
        return false;
    }
    const TuningValues& tuning = RemoteTuningVariables::Values();
    const auto tier = static_cast<std::size_t>(ticket.difficultTier);
    const int mostGems =
        ByTier{tuning.ArcadeEasyRewardDiamond, tuning.ArcadeNormalRewardDiamond, tuning.ArcadeHardRewardDiamond}[tier];
    const int mostExp =
        ByTier{tuning.ArcadeEasyRewardExp, tuning.ArcadeNormalRewardExp, tuning.ArcadeHardRewardExp}[tier];
    const auto stages = ArcadeStageLookup::Instance().StagesOf(ticket.difficultTier);
    const bool isStageKnown =
        ticket.randArcadeWaveIndex >= 0 && (std::cmp_less(ticket.randArcadeWaveIndex, stages.size()) ||
                                            (stages.empty() && ticket.randArcadeWaveIndex == 0));
    return IsFee(ticket.bet) && isStageKnown && IsWithin(ticket.rewardCurrency, KVCurrency::DIAMOND, mostGems) &&
           ticket.rewardExp >= 0 && ticket.rewardExp <= mostExp;
}

bool IsSoundTicket(const ArenaAdmission& ticket) {
    const ArenaLookup& ladder = ArenaLookup::Instance();
    const UserGameModel& profile = TheProfile();
    // Entering writes the chest of the player's own arena that comes next in the order, and nothing moves either on
    // before the result has been paid.
    const bool isNextChestOfOwnArena =
        ticket.arenaId == profile.GetCurrentArena().arenaId && ticket.reward.arenaId == ticket.arenaId &&
        ticket.reward.chestModel.chestType == ladder.GetChestTypeReward(profile.totalObtainChest);
    return IsFee(ticket.bet) && isNextChestOfOwnArena && ladder.CouldHaveDrawn(ticket.reward);
}

} // namespace scrimo
