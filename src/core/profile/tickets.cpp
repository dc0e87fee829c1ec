#include "core/profile/tickets.h"

#include "core/profile/user_account_model.h"
#include "core/tables/arcade_stage_lookup.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/tier_terms.h"

namespace scrimo {
namespace {

/// In the currency of the tier's reward, and no more than it.
bool IsWithin(const CurrencyModel& amount, const CurrencyModel& most) {
    return amount.currency == most.currency && amount.num >= 0 && amount.num <= most.num;
}

} // namespace

bool IsSoundTicket(const PVPAdmission& ticket, LeagueName league) {
    if (league != LeagueName::STANDARD && league != LeagueName::BRAWL) {
        return false;
    }
    const auto terms = TierTerms::Of(league, ticket.difficultTier);
    return terms && ticket.bet == terms->fee && IsWithin(ticket.reward, terms->reward);
}

bool IsSoundTicket(const ArcadeAdmission& ticket) {
    const auto terms = TierTerms::Of(LeagueName::STORY, ticket.difficultTier);
    if (!terms) {
        return false;
    }
    const auto stages = ArcadeStageLookup::Instance().StagesOf(ticket.difficultTier);
    const bool isStageKnown =
        ticket.randArcadeWaveIndex >= 0 && (std::cmp_less(ticket.randArcadeWaveIndex, stages.size()) ||
                                            (stages.empty() && ticket.randArcadeWaveIndex == 0));
    return ticket.bet == terms->fee && isStageKnown && IsWithin(ticket.rewardCurrency, terms->reward) &&
           ticket.rewardExp >= 0 && ticket.rewardExp <= terms->rewardExp;
}

bool IsSoundTicket(const ArenaAdmission& ticket) {
    const ArenaLookup& ladder = ArenaLookup::Instance();
    const UserGameModel& profile = TheProfile();
    // Entering writes the chest of the player's own arena that comes next in the order, and nothing moves either on
    // before the result has been paid.
    const bool isNextChestOfOwnArena =
        ticket.arenaId == profile.GetCurrentArena().arenaId && ticket.reward.arenaId == ticket.arenaId &&
        ticket.reward.chestModel.chestType == ladder.GetChestTypeReward(profile.totalObtainChest);
    return ticket.bet == TierTerms::Of(LeagueName::ARENA, 0)->fee && isNextChestOfOwnArena &&
           ladder.CouldHaveDrawn(ticket.reward);
}

} // namespace scrimo
