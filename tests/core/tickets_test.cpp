/*
 * Checks which tickets IsSoundTicket accepts for the leagues, the arcade and the arena, and that
 * GetTicket reads stored ones. The fixture builds each ticket from the current TierTerms, just as
 * a screen would, so an unchanged ticket must pass. The tests then apply one named change at a
 * time to a new ticket and compare the verdict with the expected one. Fees must match exactly,
 * while gold, gems and experience may be anything from zero up to what the tier pays. The terms
 * come from the shared tuning values, which the fixture sets before a test body runs.
 */
#include "core/profile/tickets.h"
#include "core/startup/remote_tuning_variables.h"
#include "core/tables/arcade_stage_lookup.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/tier_terms.h"
#include "support/profile_test.h"

#include <functional>

namespace scrimo {
namespace {

/// A stored ticket is read only as the screen of its mode could have written it, by the terms of its tier.
class Tickets : public ProfileTest {
protected:
    Tickets() {
        // Every reward differs from every other, so that a ticket read by the terms of another tier, league or kind of
        // reward is told apart.
        TuningValues& tuning = RemoteTuningVariables::Values();
        // The brawl rewards must also exceed those of the standard league, as a later test tells
        // the two leagues apart by the reward at tier 2.
        tuning.PvpBrawlEasyRewardGold = 150;
        tuning.PvpBrawlNormalRewardGold = 650;
        tuning.PvpBrawlHardRewardGold = 2050;
        tuning.ArcadeEasyRewardExp = 11;
        tuning.ArcadeNormalRewardExp = 21;
        tuning.ArcadeHardRewardExp = 31;
    }

    // value() throws when the mode lacks the tier, so a wrong tier in a test fails at once instead
    // of giving empty terms.
    static TierTerms Terms(LeagueName mode, int tier) { return TierTerms::Of(mode, tier).value(); }

    /// As the league's screen writes it.
    static PVPAdmission LeagueTicket(LeagueName league, int tier) {
        const TierTerms terms = Terms(league, tier);
        return {.bet = terms.fee, .difficultTier = tier, .reward = terms.reward};
    }

    /// As the arcade's screen writes it, for the last stage of the tier.
    static ArcadeAdmission ArcadeTicket(int tier) {
        const TierTerms terms = Terms(LeagueName::STORY, tier);
        // Stages are counted from 0, so three stages give index 2. Starting from the last one lets
        // a single increment step past the end.
        const auto stages = static_cast<int>(ArcadeStageLookup::Instance().StagesOf(tier).size());
        return {.bet = terms.fee,
                .difficultTier = tier,
                .randArcadeWaveIndex = stages - 1,
                .rewardCurrency = terms.reward,
                .rewardExp = terms.rewardExp};
    }

    /// As the arena's screen writes it.
    ArenaAdmission ArenaTicket() const {
        // The chest is drawn anew at each call, so two tickets may hold different cards. Its type
        // follows from the number of chests the player has obtained, and the fee is that of tier
        // 0, the arena's one tier.
        const ArenaLookup& arenas = ArenaLookup::Instance();
        const std::string& arena = profile.GetCurrentArena().arenaId;
        return {.bet = Terms(LeagueName::ARENA, 0).fee,
                .arenaId = arena,
                .reward =
                    arenas.GetChestSlotRewardFromArena(arena, arenas.GetChestTypeReward(profile.totalObtainChest))};
    }
};

/// Changes that leave a fee wrong: by one either way, or in another currency of the same amount.
template <class Ticket> std::vector<std::pair<const char*, std::function<void(Ticket&)>>> WrongFees() {
    // Works for any ticket with a bet. The entries carry no verdict, as a wrong fee is refused in
    // every mode, and the callers add that themselves.
    return {{"a fee one higher", [](Ticket& ticket) { ++ticket.bet.num; }},
            {"a fee one lower", [](Ticket& ticket) { --ticket.bet.num; }},
            {"a fee of nothing", [](Ticket& ticket) { ticket.bet.num = 0; }},
            {"a fee in another currency", [](Ticket& ticket) {
                 // Gold turns into gems and anything else into gold, so the result differs from
                 // the right currency whichever that is.
                 ticket.bet.currency = ticket.bet.currency == KVCurrency::GOLD ? KVCurrency::DIAMOND : KVCurrency::GOLD;
             }}};
}

TEST_F(Tickets, ALeaguesTicketHoldsToItsTierOfItsLeague) {
    using Change = std::function<void(PVPAdmission&)>;
    // The reward has a ceiling and a floor: the tier's own amount and zero both pass, one above
    // and -1 do not. A wrong currency is refused even though the amount is right.
    std::vector<std::tuple<const char*, Change, bool>> changes = {
        {"as written", [](PVPAdmission&) {}, true},
        {"a smaller reward", [](PVPAdmission& ticket) { --ticket.reward.num; }, true},
        {"no reward", [](PVPAdmission& ticket) { ticket.reward.num = 0; }, true},
        {"a reward one higher", [](PVPAdmission& ticket) { ++ticket.reward.num; }, false},
        {"a negative reward", [](PVPAdmission& ticket) { ticket.reward.num = -1; }, false},
        {"a reward in gems", [](PVPAdmission& ticket) { ticket.reward.currency = KVCurrency::DIAMOND; }, false},
        {"a reward in stamina", [](PVPAdmission& ticket) { ticket.reward.currency = KVCurrency::STAMINA; }, false},
    };
    for (const auto& [what, wrongFee] : WrongFees<PVPAdmission>()) {
        changes.emplace_back(what, wrongFee, false);
    }
    for (const LeagueName league : {LeagueName::STANDARD, LeagueName::BRAWL}) {
        for (int tier = 0; tier < difficultyTierCount; ++tier) {
            for (const auto& [what, change, isSound] : changes) {
                // A new ticket for each change, so that the changes do not add up.
                PVPAdmission ticket = LeagueTicket(league, tier);
                change(ticket);
                EXPECT_EQ(IsSoundTicket(ticket, league), isSound) << EnumName(league) << " " << tier << ": " << what;
            }
        }
    }

    // A tier that the leagues lack, or a league that has no tickets of this kind.
    for (const int tier : {-1, difficultyTierCount}) {
        PVPAdmission ticket = LeagueTicket(LeagueName::STANDARD, 0);
        // The fee and the reward stay those of tier 0, so the tier number is the one thing wrong.
        ticket.difficultTier = tier;
        EXPECT_FALSE(IsSoundTicket(ticket, LeagueName::STANDARD)) << tier;
    }
    for (const LeagueName other : {LeagueName::STORY, LeagueName::ARENA}) {
        // Even one that asks the fee of that mode's first tier, and pays nothing in the currency of its reward.
        const TierTerms terms = Terms(other, 0);
        // A reward of 0 passes in the leagues, so neither the amount nor the fee explains the
        // refusal; the mode itself has to.
        const PVPAdmission free{.bet = terms.fee, .reward = {terms.reward.currency, 0}};
        for (const PVPAdmission& ticket : {LeagueTicket(LeagueName::STANDARD, 0), free}) {
            EXPECT_FALSE(IsSoundTicket(ticket, other)) << EnumName(other);
        }
    }
    // Brawl pays more here: its ticket promises more than a standard battle pays, and not the other way round.
    EXPECT_FALSE(IsSoundTicket(LeagueTicket(LeagueName::BRAWL, 2), LeagueName::STANDARD));
    // This passes because both leagues ask the same fee at tier 2 and the smaller standard reward
    // stays under the brawl's ceiling. So the refusal above comes from the reward and not from the
    // fee.
    EXPECT_TRUE(IsSoundTicket(LeagueTicket(LeagueName::STANDARD, 2), LeagueName::BRAWL));
}

TEST_F(Tickets, AnArcadeTicketHoldsToItsTierAndAStageOfIt) {
    using Change = std::function<void(ArcadeAdmission&)>;
    // The gems and the experience are bounded separately, each from zero to the tier's amount, and
    // the stage must lie between 0 and the last index.
    std::vector<std::tuple<const char*, Change, bool>> changes = {
        {"as written", [](ArcadeAdmission&) {}, true},
        {"the first stage", [](ArcadeAdmission& ticket) { ticket.randArcadeWaveIndex = 0; }, true},
        {"a stage past the last", [](ArcadeAdmission& ticket) { ++ticket.randArcadeWaveIndex; }, false},
        {"a negative stage", [](ArcadeAdmission& ticket) { ticket.randArcadeWaveIndex = -1; }, false},
        {"fewer gems", [](ArcadeAdmission& ticket) { --ticket.rewardCurrency.num; }, true},
        {"no gems", [](ArcadeAdmission& ticket) { ticket.rewardCurrency.num = 0; }, true},
        {"a gem more", [](ArcadeAdmission& ticket) { ++ticket.rewardCurrency.num; }, false},
        {"negative gems", [](ArcadeAdmission& ticket) { ticket.rewardCurrency.num = -1; }, false},
        {"a reward in gold", [](ArcadeAdmission& ticket) { ticket.rewardCurrency.currency = KVCurrency::GOLD; }, false},
        {"less experience", [](ArcadeAdmission& ticket) { --ticket.rewardExp; }, true},
        {"no experience", [](ArcadeAdmission& ticket) { ticket.rewardExp = 0; }, true},
        {"a point of experience more", [](ArcadeAdmission& ticket) { ++ticket.rewardExp; }, false},
        {"negative experience", [](ArcadeAdmission& ticket) { ticket.rewardExp = -1; }, false},
    };
    for (const auto& [what, wrongFee] : WrongFees<ArcadeAdmission>()) {
        changes.emplace_back(what, wrongFee, false);
    }
    for (int tier = 0; tier < difficultyTierCount; ++tier) {
        // With a single stage, the first and the last would be the same and the change to the
        // first would test nothing.
        ASSERT_GT(ArcadeStageLookup::Instance().StagesOf(tier).size(), 1u);
        for (const auto& [what, change, isSound] : changes) {
            ArcadeAdmission ticket = ArcadeTicket(tier);
            change(ticket);
            EXPECT_EQ(IsSoundTicket(ticket), isSound) << tier << ": " << what;
        }
    }
    for (const int tier : {-1, difficultyTierCount}) {
        ArcadeAdmission ticket = ArcadeTicket(0);
        ticket.difficultTier = tier;
        // Stage 0 is accepted even for a tier that has no stages, so the index cannot be what
        // makes these tickets fail.
        ticket.randArcadeWaveIndex = 0;
        EXPECT_FALSE(IsSoundTicket(ticket)) << tier;
    }

    // A tier without stages has only the first, which the battle stands in for with the scene's own.
    ArcadeAdmission ticket = ArcadeTicket(1);
    // Empties the list that StagesOf(1) gives, so index 1 is now out of range while 0 stays valid.
    ArcadeStageLookup::Instance().listAracdeWaveNormal.clear();
    for (const auto& [stage, isSound] : {std::pair{0, true}, {1, false}, {-1, false}}) {
        ticket.randArcadeWaveIndex = stage;
        EXPECT_EQ(IsSoundTicket(ticket), isSound) << stage;
    }
}

TEST_F(Tickets, AnArenaTicketAsksTheArenasFeeForTheNextChestOfThePlayersArena) {
    EXPECT_TRUE(IsSoundTicket(ArenaTicket()));
    auto changes = WrongFees<ArenaAdmission>();
    const ArenaLookup& arenas = ArenaLookup::Instance();
    // The changes below count as wrong only while the player stands in another arena than this
    // one, the second of the ladder.
    const std::string& higher = arenas.listArena.at(1).arenaId;
    const ChestType next = arenas.GetChestTypeReward(profile.totalObtainChest);
    const ChestType other = next == ChestType::Rare ? ChestType::Epic : ChestType::Rare;
    // The chest is one that could be drawn, but the ticket still names the player's own arena, so
    // the two disagree.
    changes.emplace_back("the next chest of a higher arena, drawn as its rules draw it", [&](ArenaAdmission& ticket) {
        ticket.reward = arenas.GetChestSlotRewardFromArena(higher, next);
    });
    // Here the ticket agrees with itself, so it takes the player's current arena to refuse it.
    changes.emplace_back("a higher arena, with its next chest", [&](ArenaAdmission& ticket) {
        ticket.arenaId = higher;
        ticket.reward = arenas.GetChestSlotRewardFromArena(higher, next);
    });
    // The arena is right and the chest well drawn; only its type is out of turn.
    changes.emplace_back("a chest of the arena that does not come next", [&](ArenaAdmission& ticket) {
        ticket.reward = arenas.GetChestSlotRewardFromArena(ticket.arenaId, other);
    });
    for (const auto& [what, change] : changes) {
        ArenaAdmission ticket = ArenaTicket();
        change(ticket);
        EXPECT_FALSE(IsSoundTicket(ticket)) << what;
    }
}

TEST_F(Tickets, TheTicketsThatTheGameHasStoredReadAsTheyWere) {
    // Some stored rewards lie below the terms set by the fixture: 600 gold against 650 in the
    // brawl's tier 1, and 30 experience against 31 in the arcade below. They are still read, as a
    // smaller reward is sound.
    const std::pair<LeagueName, const char*> leagueTickets[] = {
        {LeagueName::STANDARD,
         R"({"bet":{"currency":4,"num":1,"real_num":""},"difficultTier":0,"reward":{"currency":0,"num":100,"real_num":""}})"},
        {LeagueName::BRAWL,
         R"({"bet":{"currency":0,"num":250,"real_num":""},"difficultTier":1,"reward":{"currency":0,"num":600,"real_num":""}})"},
        {LeagueName::STANDARD,
         R"({"bet":{"currency":1,"num":30,"real_num":""},"difficultTier":2,"reward":{"currency":0,"num":2000,"real_num":""}})"},
    };
    for (const auto& [league, stored] : leagueTickets) {
        // Both leagues share one key and the stored text does not name its league, so the reader
        // has to pass it.
        prefs::SetString(GlobalPrefKey::StrPVPAdmission, stored);
        EXPECT_TRUE(GetTicket<PVPAdmission>(GlobalPrefKey::StrPVPAdmission, league)) << stored;
    }
    prefs::SetString(GlobalPrefKey::StrArcadeAdmission,
                     R"({"bet":{"currency":4,"num":2,"real_num":""},"difficultTier":2,"randArcadeWaveIndex":1,)"
                     R"("rewardCurrency":{"currency":1,"num":30,"real_num":""},"rewardExp":30})");
    EXPECT_TRUE(GetTicket<ArcadeAdmission>(GlobalPrefKey::StrArcadeAdmission));
}

TEST_F(Tickets, TheTermsFollowTheTuningAndKnowOnlyTheTiersOfAMode) {
    TuningValues& tuning = RemoteTuningVariables::Values();
    // Changed after the fixture has run: the terms must show the new values, so they cannot be
    // kept from an earlier call.
    tuning.PvpStandardNormalRewardGold = 700;
    tuning.ArcadeHardRewardDiamond = 45;
    EXPECT_EQ(Terms(LeagueName::STANDARD, 1).reward, (CurrencyModel{KVCurrency::GOLD, 700}));
    EXPECT_EQ(Terms(LeagueName::STORY, 2).reward, (CurrencyModel{KVCurrency::DIAMOND, 45}));
    // Valid tiers run from 0 to the count less one: the arena has tier 0 alone, and there 1 and -1
    // both give no terms.
    for (const auto& [mode, tiers] :
         {std::pair{LeagueName::STANDARD, 3}, {LeagueName::BRAWL, 3}, {LeagueName::STORY, 3}, {LeagueName::ARENA, 1}}) {
        EXPECT_EQ(std::ssize(TierTerms::TiersOf(mode)), tiers) << EnumName(mode);
        EXPECT_TRUE(TierTerms::Of(mode, tiers - 1)) << EnumName(mode);
        EXPECT_FALSE(TierTerms::Of(mode, tiers)) << EnumName(mode);
        EXPECT_FALSE(TierTerms::Of(mode, -1)) << EnumName(mode);
    }
}

} // namespace
} // namespace scrimo
