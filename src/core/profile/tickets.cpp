#include "core/profile/tickets.h"

#include "core/startup/remote_tuning_variables.h"
#include "core/tables/arcade_stage_lookup.h"
#include "core/tables/arena_lookup.h"

namespace scrimo {
namespace {

bool IsTierKnown(int tier) { return tier >= 0 && tier < difficultyTierCount; }

bool IsWithin(const CurrencyModel& amount, int most) { return amount.num >= 0 && amount.num <= most; }

bool IsFee(const CurrencyModel& bet) { return bet.num >= 0; }

} // namespace

bool IsSoundTicket(const PVPAdmission& ticket) {
    const TuningValues& tuning = RemoteTuningVariables::Values();
    const int mostGold =
        std::max({tuning.PvpStandardEasyRewardGold, tuning.PvpStandardNormalRewardGold,
                  tuning.PvpStandardHardRewardGold, tuning.PvpBrawlEasyRewardGold, tuning.PvpBrawlNormalRewardGold,
                  tuning.PvpBrawlHardRewardGold, PVPAdmission::Fallback().reward.num});
    return IsFee(ticket.bet) && IsTierKnown(ticket.difficultTier) && IsWithin(ticket.reward, mostGold);
}

bool IsSoundTicket(const ArcadeAdmission& ticket) {
    const TuningValues& tuning = RemoteTuningVariables::Values();
    const int mostGems = std::max({tuning.ArcadeEasyRewardDiamond, tuning.ArcadeNormalRewardDiamond,
                                   tuning.ArcadeHardRewardDiamond, ArcadeAdmission::Fallback().rewardCurrency.num});
    const int mostExp =
        std::max({tuning.ArcadeEasyRewardExp, tuning.ArcadeNormalRewardExp, tuning.ArcadeHardRewardExp});
    const auto stages = ArcadeStageLookup::Instance().StagesOf(ticket.difficultTier);
    const bool isStageKnown =
        ticket.randArcadeWaveIndex >= 0 && (std::cmp_less(ticket.randArcadeWaveIndex, stages.size()) ||
                                            (stages.empty() && ticket.randArcadeWaveIndex == 0));
    return IsFee(ticket.bet) && IsTierKnown(ticket.difficultTier) && isStageKnown &&
           IsWithin(ticket.rewardCurrency, mostGems) && ticket.rewardExp >= 0 && ticket.rewardExp <= mostExp;
}

bool IsSoundTicket(const ArenaAdmission& ticket) {
    const ArenaLookup& ladder = ArenaLookup::Instance();
    return IsFee(ticket.bet) && ladder.GetArenaIndex(ticket.arenaId) >= 0 && ticket.reward.arenaId == ticket.arenaId &&
           ladder.CouldHaveDrawn(ticket.reward);
}

} // namespace scrimo
