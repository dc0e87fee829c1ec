/*
 * Checks that ranked, arena and arcade battles show and pay the right rewards once the fight is
 * over. A helper writes the battle result and its admission ticket to the preferences, then opens
 * the scene, which reads both, so the records must be stored first. The tests look at the open
 * screen, leave through its summary and compare the shared profile with what was shown. Later
 * tests feed the same path repeated calls, random input, forged tickets and damaged records, and
 * expect a fallback reward or a defeat plus a logged error.
 */
#include "core/startup/remote_tuning_variables.h"
#include "core/tables/arcade_stage_lookup.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/cards.h"
#include "core/tables/gold_gem_lookup.h"
#include "core/tables/tier_terms.h"
#include "frontend/screens/results/after_arcade_battle_result.h"
#include "frontend/screens/results/after_arena_battle_result.h"
#include "frontend/screens/results/after_battle_result.h"
#include "services/services.h"
#include "support/battle_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real result scenes, opened as if a battle had just ended.
class Results : public BattleTest {
protected:
    Results() {
        // An empty menu, so that only the summary touches the profile.
        world.scenes.Define("Menu", [](Scene&) {});
        // The card is added before the default teams are built. With this one card owned, a team
        // has a single member, which is why the tests expect Taglo in the first place and nothing
        // in the second.
        profile.AddItem("Taglo", 1);
        for (const LeagueName league :
             {LeagueName::STANDARD, LeagueName::BRAWL, LeagueName::STORY, LeagueName::ARENA}) {
            profile.SetTeam(league, profile.CreateDefaultTeam(league));
        }
        // Starting from zero lets a test read the balance after a battle as the reward itself.
        profile.goldAmount = profile.diamondAmount = 0;
        TheServices().analytics.eventReported.Bind([this](const AnalyticsEvent& event) { events.push_back(event); });
    }

    // The driver waits briefly so that the scene has built its screen before it is looked up. The
    // reference points into the open scene, so read what you need from it before leaving for the
    // menu.
    template <class Screen> Screen& Open(const std::string& scene) {
        driver.Run("scene " + scene + "\nwait 0.5");
        return *FindFirst<Screen>();
    }

    // Team 0 is the player's side, so a win is stored as winner 0 and a defeat as 1. The league is
    // a plain string so that tests can store names that match no league. Such names, and tiers
    // without terms, take the fee of a default TierTerms instead of stopping the helper.
    AfterBattleResult& Ranked(bool isWin, CurrencyModel reward = {KVCurrency::GOLD, 100},
                              std::string league = "STANDARD", int tier = 2) {
        // The terms are looked up first because the next statement moves the league string away.
        const auto terms = TierTerms::Of(ParseEnum<LeagueName>(league).value_or(LeagueName::STANDARD), tier);
        prefs::SetRecord(GlobalPrefKey::StrLastPVPResult, PVPResult{std::move(league), isWin ? 0 : 1});
        prefs::SetRecord(
            GlobalPrefKey::StrPVPAdmission,
            PVPAdmission{.bet = terms.value_or(TierTerms{}).fee, .difficultTier = tier, .reward = std::move(reward)});
        return Open<AfterBattleResult>("PvpResult");
    }

    AfterArenaBattleResult& Arena(bool isWin) {
        prefs::SetRecord(GlobalPrefKey::StrLastPVPResult, PVPResult{"ARENA", isWin ? 0 : 1});
        prefs::SetRecord(GlobalPrefKey::StrArenaAdmission, ArenaTicket());
        return Open<AfterArenaBattleResult>("ArenaResult");
    }

    /// As the arena's screen writes it.
    ArenaAdmission ArenaTicket() const {
        const std::string& arena = profile.GetCurrentArena().arenaId;
        // The chest type follows from the number of chests obtained so far, and the arena from the
        // current score. A ticket therefore fits only the profile as it stands now and has to be
        // made anew after a win.
        const ChestType type = arenas.GetChestTypeReward(profile.totalObtainChest);
        return {.bet = TierTerms::Of(LeagueName::ARENA, 0)->fee,
                .arenaId = arena,
                .reward = arenas.GetChestSlotRewardFromArena(arena, type)};
    }

    AfterArcadeBattleResult& Arcade(ArcadeResult result, int rewardExp = 20) {
        prefs::SetRecord(GlobalPrefKey::StrLastArcadeResult, result);
        prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission, ArcadeTicket(rewardExp));
        return Open<AfterArcadeBattleResult>("ArcadeResult");
    }

    // Tests that need a ticket to tamper with call this directly. It names no stage index, so that
    // field keeps its default.
    static ArcadeAdmission ArcadeTicket(int rewardExp = 20) {
        return {.bet = TierTerms::Of(LeagueName::STORY, 1)->fee,
                .difficultTier = 1,
                .rewardCurrency = {KVCurrency::DIAMOND, 15},
                .rewardExp = rewardExp};
    }

    // Waiting for the menu matters: by then the summary has paid out, so the profile may be
    // checked straight after this call.
    void Done() { driver.Run("tap Done\nuntil scene Menu"); }

    // Draws the ladder as text, one character for each pip and a space between groups, with a star
    // where the pip is interactable. For example, "*** *... ." is a full group of three, one lit
    // pip out of four, and an unlit single one.
    static std::string LitPips(const RankLadderUI& ladder) {
        std::string strip;
        for (const auto& pips : ladder.listRankButton) {
            strip += strip.empty() ? "" : " ";
            for (const Button* pip : pips) {
                strip += pip->IsInteractable() ? '*' : '.';
            }
        }
        return strip;
    }

    // These initialisers run before the constructor's body, which already uses the profile and
    // binds a handler that fills the event list.
    UserGameModel& profile = TheProfile();
    const ArenaLookup& arenas = ArenaLookup::Instance();
    const std::vector<RankModel>& ranks = RankLadder::Instance().listRank;
    std::vector<AnalyticsEvent> events;
};

TEST_F(Results, ARankedBattlePaysByLevelAndOnlyInTheSummary) {
    for (const auto& [level, isWin, exp] :
         {std::tuple{1, true, 11}, {1, false, 3}, {10, true, 18}, {10, false, 5}, {25, true, 28}, {25, false, 8}}) {
        // One point past the threshold puts the player inside the level under test; level 1 simply
        // starts at zero.
        const int start = level == 1 ? 0 : UserGameModel::GetExpAtLevel(level) + 1;
        profile.SetExp(start);
        profile.goldAmount = 0;
        // A full copy, compared after the scene has run for a while, catches any change made
        // during the display and not just an early payment of gold.
        const UserGameModel before = profile;

        const AfterBattleResult& screen = Ranked(isWin);
        world.RunFor(6);
        EXPECT_EQ(profile, before);
        EXPECT_EQ(screen.textVictory->Text(), isWin ? "VICTORY!" : "DEFEAT!");
        EXPECT_EQ(screen.textExp->Text(), std::to_string(exp));
        EXPECT_EQ(screen.textGold->Text(), isWin ? "100" : "0");
        EXPECT_EQ(screen.bonusPanel->IsActive(), isWin);

        Done();
        EXPECT_EQ(profile.currentPlayerExp, start + exp);
        EXPECT_EQ(profile.goldAmount, isWin ? 100 : 0);
        // Leaving without a finished bonus video marks an interstitial as pending. The video test
        // further down shows the opposite case, where the mark is 0.
        EXPECT_EQ(prefs::GetInt(GlobalPrefKey::IntPendingInterstitial), 1);
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

// The player stands one win short of promotion. ranks[2] lights the whole first group of three
// pips, and ranks[3] adds the first pip of the next group, so the ladder is read both before and
// after the promotion appears.
TEST_F(Results, TheLastWinOfARankPromotesAndPaysTheNewRanksChest) {
    // With this much experience the player is still at level 1, as PlayerLv in the expected event
    // confirms.
    profile.SetExp(900);
    profile.SetRank(LeagueName::BRAWL, ranks[2].rankName, ranks[2].battleAmountToNext - 1);
    const AfterBattleResult& screen = Ranked(true, {KVCurrency::GOLD, 7}, "BRAWL");
    EXPECT_EQ(LitPips(*screen.rankLadder), "*** .... .");
    driver.Run("until text \"RANK UP!\"");
    EXPECT_EQ(LitPips(*screen.rankLadder), "*** *... .");
    EXPECT_EQ(screen.textRankName->Text(), ranks[3].rankName);

    Done();
    // Promotion sets the win count back to 0, and only in the league that was played: the standard
    // rank stays at the bottom.
    EXPECT_THAT(*profile.GetRank(LeagueName::BRAWL), testing::FieldsAre(ranks[3].rankName, 0));
    EXPECT_EQ(profile.currentStandardRank, ranks[0].rankName);
    EXPECT_EQ(profile.ChestCount(ranks[3].rewardChest), 1);
    EXPECT_EQ(profile.goldAmount, 7);
    // The order is part of the check. The finished battle is reported with the old rank's index,
    // 2, and then the promotion with the new one, 3.
    EXPECT_THAT(events,
                ElementsAre(AnalyticsEvent{"LevelComplete",
                                           {{"name", "PVPBRAWL"}, {"index", 2}, {"Member0", "Taglo"}, {"PlayerLv", 1}}},
                            AnalyticsEvent{"LevelUp", {{"name", "BRAWL"}, {"index", 3}}}));
}

// There is no rank left to climb to, so the count goes on from 40 to 41 instead of returning to 0.
TEST_F(Results, OnTheTopRankWinsOnlyAddUp) {
    profile.SetExp(900);
    profile.SetRank(LeagueName::STANDARD, ranks.back().rankName, 40);
    const AfterBattleResult& screen = Ranked(true);
    world.RunFor(8);
    EXPECT_EQ(LitPips(*screen.rankLadder), "***** ***** *");
    Done();
    EXPECT_THAT(*profile.GetRank(LeagueName::STANDARD), testing::FieldsAre(ranks.back().rankName, 41));
    EXPECT_EQ(profile.legendChestCount, 0);
}

TEST_F(Results, EachLevelGainedIsCelebratedAndPaysItsChest) {
    profile.SetExp(UserGameModel::GetExpAtLevel(4) + 1);
    // Some stamina is taken away first; otherwise a full bar at the end would not prove that
    // levelling up refills it.
    profile.RemoveStamina(4);
    // The reward is the distance from the current experience to 50 points past the threshold of
    // level 10, so one battle crosses six levels.
    const int exp = UserGameModel::GetExpAtLevel(10) + 50 - profile.currentPlayerExp;
    RemoteTuningVariables::Values().ArcadeNormalRewardExp = exp; // Or no arcade entry could offer so much.
    auto& screen = Arcade({}, exp);
    std::vector<std::string> celebrated;
    // The label is read at the moment the event fires, so it must already show the new level.
    // Starting from level 4, the first entry is therefore "5".
    screen.eventLevelup.Bind([&] { celebrated.push_back(screen.textPlayerLevel->Text()); });
    world.RunFor(40);
    EXPECT_THAT(celebrated, ElementsAre("5", "6", "7", "8", "9", "10"));
    // The bar is read while its scene is still open, then compared with the profile once the
    // payment has been made.
    const float bar = screen.sliderPlayerExp->Value();

    Done();
    EXPECT_FLOAT_EQ(bar, profile.ProgressExpAtCurrentLevel());
    // Six levels gained, 5 to 10, give six chests: 4 rare, 1 epic and 1 legend.
    EXPECT_EQ(std::tie(profile.rareChestCount, profile.epicChestCount, profile.legendChestCount), std::tuple(4, 1, 1));
    EXPECT_TRUE(profile.stamina.IsFull());
}

// The bonus is a fifth of the gold won: 100 / 5 = 20. Skipping after a moment leaves 100 and a
// pending interstitial, while watching to the end gives 120 and none. Both ways reach the menu
// without a tap on Done, since the end of the video starts the summary.
TEST_F(Results, TheBonusIsPaidOnlyForAFinishedVideo) {
    for (const auto& [watching, gold, pending] :
         {std::tuple{"wait 1\ntap Skip", 100, 1}, {"wait 4\ntap Close", 120, 0}}) {
        profile.goldAmount = 0;
        Ranked(true);
        driver.Run(fmt::format("tap \"Watch ADS +20\"\n{}\nuntil scene Menu", watching));
        EXPECT_EQ(profile.goldAmount, gold);
        EXPECT_EQ(prefs::GetInt(GlobalPrefKey::IntPendingInterstitial), pending);
    }
    TheServices().settings.ads.enabled = false;
    EXPECT_FALSE(Ranked(true).bonusPanel->IsActive());
}

// The summary and the video exclude each other. Once the summary has run, a second call pays
// nothing and the video no longer opens; while the video plays, a request for the summary is
// ignored.
TEST_F(Results, TheSummaryRunsOnceHoweverOftenItIsAskedFor) {
    AfterBattleResult& first = Ranked(true);
    first.SubmitNewRank();
    first.SubmitNewRank();
    first.ShowRewardedAd();
    EXPECT_FALSE(TheServices().houseAd.IsShowing());
    EXPECT_EQ(profile.goldAmount, 100);
    driver.Run("until scene Menu");

    AfterBattleResult& second = Ranked(true);
    second.ShowRewardedAd();
    second.SubmitNewRank();
    EXPECT_EQ(profile.goldAmount, 100) << "not while the video plays";
    driver.Run("wait 4\ntap Close\nwait 0.1");
    second.SubmitNewRank();
    // 100 from the first battle plus 120 from the second, bonus included. The extra call just
    // before adds nothing.
    EXPECT_EQ(profile.goldAmount, 220);
}

TEST_F(Results, WildInputGetsOneRewardAndAWayOut) {
    for (int round = 0; round < 12; ++round) {
        profile.goldAmount = 0;
        Ranked(true);
        // The bound of 60 turns a screen that cannot be left into a failed assertion instead of an
        // endless loop.
        for (int second = 0; second < 60 && world.scenes.Active().Name() != "Menu"; ++second) {
            driver.Run("monkey 1");
        }
        ASSERT_EQ(world.scenes.Active().Name(), "Menu");
        // Random input may or may not finish the video, so both totals are right. Any other amount
        // would mean a reward that was lost or paid twice.
        EXPECT_THAT(profile.goldAmount, testing::AnyOf(100, 120));
        EXPECT_FALSE(TheServices().houseAd.IsShowing());
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

// A win is worth 25 points and a defeat costs 20. From 10 below the fifth arena's threshold the
// win leads to 15 above it, and the defeat then to 5 below, so each battle crosses the same border
// once.
TEST_F(Results, AnArenaWinClimbsAndFillsASlotAndADefeatFalls) {
    const ArenaModel& fourth = arenas.listArena[3];
    const ArenaModel& fifth = arenas.listArena[4];
    profile.currentArenaScore = fifth.qualifiedScore - 10;
    const AfterArenaBattleResult& win = Arena(true);
    driver.Run("until text \"New arena!\"");
    EXPECT_EQ(win.textBonusGold->Text(), "Watch ADS +28");
    EXPECT_EQ(win.rewardChestCard->textArena->Text(), fifth.arenaId);
    EXPECT_FALSE(win.slotFull->IsActive());
    Done();
    EXPECT_EQ(profile.goldAmount, 35);
    EXPECT_EQ(profile.currentPlayerExp, 10);
    EXPECT_EQ(profile.currentArenaScore, fifth.qualifiedScore + 15);
    // The slot has to hold the very chest promised by the ticket, not one drawn again.
    EXPECT_EQ(profile.listChestSlot[0].chestModel,
              prefs::GetRecord<ArenaAdmission>(GlobalPrefKey::StrArenaAdmission)->reward.chestModel);
    // The stored arena is the one from before the score changed: the fourth after the climb, the
    // fifth after the fall.
    EXPECT_EQ(prefs::GetString(GlobalPrefKey::StrLastArenaIdBeforeUpdate), fourth.arenaId);

    const AfterArenaBattleResult& defeat = Arena(false);
    driver.Run("until text \"Moved down\"");
    EXPECT_EQ(defeat.textRankPoint->Text(), "-20");
    EXPECT_FALSE(defeat.panelReward->IsActive() || defeat.bonusPanel->IsActive());
    Done();
    EXPECT_EQ(profile.goldAmount, 35 + 20);
    EXPECT_EQ(profile.totalObtainChest, 1);
    EXPECT_EQ(prefs::GetString(GlobalPrefKey::StrLastArenaIdBeforeUpdate), fifth.arenaId);
}

TEST_F(Results, WithEverySlotFullAnArenaWinStillScores) {
    // All four slots are taken, so the chest has nowhere to go. The 25 points still count, but the
    // number of obtained chests stays at 0, and with it the type of the chest that comes next.
    profile.listChestSlot.assign(4, {.state = ChestSlotState::Locked});
    EXPECT_TRUE(Arena(true).slotFull->IsActive());
    Done();
    EXPECT_EQ(profile.currentArenaScore, 25);
    EXPECT_EQ(profile.totalObtainChest, 0);
}

// Each beaten wave pays 10 gold, and the bonus offers a fifth of that. A win pays the ticket's
// experience and gems in full. A defeat pays no gems and half the experience scaled by progress:
// 20 * 0.5 / 2 = 5. Negative waves or progress pay nothing.
TEST_F(Results, TheArcadePaysItsWavesAsShown) {
    struct Case {
        ArcadeResult result;
        int exp, gold, gems;
        std::string bonus;
    };
    for (const Case& c : {Case{{0, 4, 1}, 20, 40, 15, "8"},
                          {{1, 3, 0.5f}, 5, 30, 0, "6"},
                          {{1, 0, 0}, 0, 0, 0, "0"},
                          {{1, INT_MIN, -3}, 0, 0, 0, "0"}}) {
        profile.goldAmount = profile.diamondAmount = profile.currentPlayerExp = 0;
        const AfterArcadeBattleResult& screen = Arcade(c.result);
        world.RunFor(6);
        EXPECT_EQ(screen.textGold->Text(), std::to_string(c.gold));
        EXPECT_EQ(screen.textDiamond->Text(), std::to_string(c.gems));
        EXPECT_EQ(screen.textBonusGold->Text(), "Watch ADS +" + c.bonus);
        EXPECT_EQ(screen.bonusPanel->IsActive(), c.gold > 0);
        EXPECT_EQ(screen.listTeamImage[0]->sprite.name, "fighters/Taglo@portrait");
        EXPECT_FALSE(screen.listTeamImage[1]->Object().IsActive());
        Done();
        EXPECT_EQ(std::tie(profile.currentPlayerExp, profile.goldAmount, profile.diamondAmount),
                  std::tie(c.exp, c.gold, c.gems));
    }
}

// The records are raw text, so they can hold values no run produces. A win pays for all waves of
// the stage whatever count is stored. A defeat pays for one wave fewer at most, with progress
// capped at 1, hence 20 / 2 = 10 experience. Winner 7 is not the player, so it counts as a defeat:
// 20 * 0.25 / 2 = 2.5, cut to 2.
TEST_F(Results, TheArcadePaysNoMoreThanARunOfItsStageCan) {
    const int waves = static_cast<int>(ArcadeStageLookup::Instance().StagesOf(1).front().listWave.size());
    struct Case {
        const char* result;
        int exp, gold, gems;
    };
    for (const Case& c : {Case{R"({"winnerTeam":0,"beatWave":2147483647,"progress":1e30})", 20, 10 * waves, 15},
                          {R"({"winnerTeam":0,"beatWave":-4,"progress":-1})", 20, 10 * waves, 15},
                          {R"({"winnerTeam":1,"beatWave":2147483647,"progress":1e30})", 10, 10 * (waves - 1), 0},
                          {R"({"winnerTeam":7,"beatWave":1,"progress":0.25})", 2, 10, 0}}) {
        SCOPED_TRACE(c.result);
        profile.goldAmount = profile.diamondAmount = profile.currentPlayerExp = 0;
        prefs::SetString(GlobalPrefKey::StrLastArcadeResult, c.result);
        prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission, ArcadeTicket());
        const AfterArcadeBattleResult& screen = Open<AfterArcadeBattleResult>("ArcadeResult");
        EXPECT_EQ(screen.textBonusGold->Text(), "Watch ADS +" + std::to_string(c.gold / 5));
        Done();
        EXPECT_EQ(std::tie(profile.currentPlayerExp, profile.goldAmount, profile.diamondAmount),
                  std::tie(c.exp, c.gold, c.gems));
    }
}

TEST_F(Results, ATicketThatNoModeScreenCouldWriteCountsAsMissing) {
    const TuningValues& tuning = RemoteTuningVariables::Values();
    // A rejected ranked ticket pays the fallback of 100 gold. The last entry asks for just that
    // amount, so its payment alone proves nothing; the list of errors at the end shows that it was
    // turned down.
    const std::pair<int, CurrencyModel> rankedForgeries[] = {
        {2, {KVCurrency::GOLD, tuning.PvpStandardHardRewardGold + 1}}, {2, {KVCurrency::DIAMOND, -5}},
        {2, {KVCurrency::DIAMOND, tuning.PvpStandardHardRewardGold}},  {2, {KVCurrency::DIAMOND, 2001}},
        {0, {KVCurrency::GOLD, tuning.PvpStandardNormalRewardGold}},   {3, {KVCurrency::GOLD, 100}},
    };
    for (const auto& [tier, reward] : rankedForgeries) {
        profile.goldAmount = profile.diamondAmount = 0;
        Ranked(true, reward, "STANDARD", tier);
        Done();
        EXPECT_EQ(std::pair(profile.goldAmount, profile.diamondAmount), std::pair(100, 0)) << tier;
    }

    const int stages = static_cast<int>(ArcadeStageLookup::Instance().StagesOf(1).size());
    // Each entry spoils one field of a valid ticket, so a missing check cannot hide behind
    // another. The tier and the stage index are set to their counts, which is one past the last
    // valid index.
    const std::function<void(ArcadeAdmission&)> arcadeForgeries[] = {
        [](ArcadeAdmission& ticket) { ticket.difficultTier = difficultyTierCount; },
        [&](ArcadeAdmission& ticket) { ticket.randArcadeWaveIndex = stages; },
        [](ArcadeAdmission& ticket) { ticket.rewardCurrency.currency = KVCurrency::GOLD; },
        [&](ArcadeAdmission& ticket) { ticket.rewardCurrency.num = tuning.ArcadeNormalRewardDiamond + 1; },
        [&](ArcadeAdmission& ticket) { ticket.rewardExp = tuning.ArcadeNormalRewardExp + 1; },
    };
    for (const auto& forge : arcadeForgeries) {
        profile.goldAmount = profile.diamondAmount = profile.currentPlayerExp = 0;
        ArcadeAdmission ticket = ArcadeTicket();
        forge(ticket);
        prefs::SetRecord(GlobalPrefKey::StrLastArcadeResult, ArcadeResult{.winnerTeam = 0});
        prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission, ticket);
        // Valid tickets here have tier 1, so tier 0 reveals the fallback, which pays 5 gems and no
        // experience.
        EXPECT_EQ(Open<AfterArcadeBattleResult>("ArcadeResult").ticket.difficultTier, 0);
        Done();
        EXPECT_EQ(std::pair(profile.diamondAmount, profile.currentPlayerExp), std::pair(5, 0));
    }

    // Swaps the first card and sets the rarity that belongs to the new one, so that the ticket is
    // refused for the card itself and not for a mismatch. The returned function keeps its own copy
    // of the name, because the parameter is gone by the time it runs.
    const auto otherCard = [](std::string card) {
        return [card](ArenaAdmission& ticket) {
            ItemInChest& item = ticket.reward.chestModel.listItem.at(0);
            item.cardId = card;
            item.rarity = FindCard(card).value().rarity;
        };
    };
    const std::function<void(ArenaAdmission&)> arenaForgeries[] = {
        [](ArenaAdmission& ticket) { ticket.reward.gold = INT_MAX; },
        [](ArenaAdmission& ticket) { ticket.reward.diamond = 1000; },
        [](ArenaAdmission& ticket) { ticket.reward.chestModel.listItem.at(0).quantity = INT_MAX; },
        otherCard(GoldGemLookup::Instance().listModel.at(0).goldId),
        [](ArenaAdmission& ticket) { ticket.reward.chestModel.chestType = ChestType::Legend; },
        [](ArenaAdmission& ticket) { ticket.reward.state = ChestSlotState::Unlocked; },
        // Another arena than the player's, and a chest of a type that does not come next.
        [this](ArenaAdmission& ticket) {
            ticket.arenaId = arenas.listArena.at(1).arenaId;
            ticket.reward = arenas.GetChestSlotRewardFromArena(ticket.arenaId, ChestType::Rare);
        },
        [this](ArenaAdmission& ticket) {
            ticket.reward = arenas.GetChestSlotRewardFromArena(ticket.arenaId, ChestType::Epic);
        },
        // More kinds of card than its draws can give: one twice, or one that first drops in a higher arena.
        [](ArenaAdmission& ticket) {
            std::vector<ItemInChest>& items = ticket.reward.chestModel.listItem;
            items.at(1) = {
                .cardId = items.at(0).cardId, .quantity = items.at(1).quantity, .rarity = items.at(0).rarity};
        },
        otherCard(arenas.listArena.at(1).listDropCardId.at(0)),
        [](ArenaAdmission& ticket) { ticket.reward.chestModel.listItem.at(0).rarity = Rarity::LEGENDARY; },
    };
    // Done is not tapped in this loop, so no chest is collected and Rare stays the next type for
    // every forgery.
    for (const auto& forge : arenaForgeries) {
        ArenaAdmission ticket = ArenaTicket();
        forge(ticket);
        prefs::SetRecord(GlobalPrefKey::StrLastPVPResult, PVPResult{"ARENA", 0});
        prefs::SetRecord(GlobalPrefKey::StrArenaAdmission, ticket);
        const ChestSlot& chest = Open<AfterArenaBattleResult>("ArenaResult").reward.chestSlotData;
        EXPECT_EQ(chest.gold, ArenaLookup::GetGoldInChestFromArena(0, ChestType::Rare));
        EXPECT_EQ(chest.chestModel.chestType, ChestType::Rare);
        // Holds even where only the gold or the slot's state was forged: one bad field discards
        // the whole ticket, its chest included.
        EXPECT_NE(chest.chestModel, ticket.reward.chestModel);
    }
    std::vector<std::string> expected;
    for (std::size_t ranked = 0; ranked < std::size(rankedForgeries); ++ranked) {
        expected.emplace_back("Can't load StrPVPAdmission");
    }
    expected.insert(expected.end(), std::size(arcadeForgeries), "Can't load StrArcadeAdmission");
    expected.insert(expected.end(), std::size(arenaForgeries), "Can't load StrArenaAdmission");
    // Exactly one error for each forgery, in the order of the three loops. A new forgery must be
    // accepted by no check, or the counts differ.
    EXPECT_EQ(Errors(), expected);

    // Opened after the errors have been compared, so whatever this scene logs does not disturb
    // that list.
    prefs::SetRecord(GlobalPrefKey::StrLastPVPResult, PVPResult{"STANDARD", 0});
    EXPECT_FALSE(Open<AfterArenaBattleResult>("ArenaResult").isWin) << "a ranked battle's result";
}

TEST_F(Results, DamagedRecordsCountAsADefeatAndLeaveAWayOn) {
    for (const GlobalPrefKey key : {GlobalPrefKey::StrLastPVPResult, GlobalPrefKey::StrPVPAdmission,
                                    GlobalPrefKey::StrArenaAdmission, GlobalPrefKey::StrLastArcadeResult}) {
        // The text breaks off in the middle of an object, so it cannot be parsed, even though its
        // first field names the player as the winner.
        prefs::SetString(key, R"({"winnerTeam":0,"bet":)");
    }
    // The profile is damaged as well: a rank that does not exist with the largest possible count,
    // an arena team without members and an arcade team of unknown characters.
    profile.SetRank(LeagueName::STANDARD, "Tin", INT_MAX);
    profile.SetTeam(LeagueName::ARENA, {});
    profile.SetTeam(LeagueName::STORY, {.listCharacter = std::vector<PlayerInGame>(5, {.characterName = "Nobody"})});
    for (const char* scene : {"PvpResult", "ArenaResult", "ArcadeResult"}) {
        EXPECT_EQ(Open<ResultScreen>(scene).textVictory->Text(), "DEFEAT!");
        driver.Run("key Escape\nwait 7");
        Done();
    }
    // Errors come in the order in which the three scenes run into them. The arcade ticket was
    // never written in this test, so a missing record is reported just like a damaged one.
    EXPECT_THAT(Errors(), ElementsAre("Can't load StrLastPVPResult", "Can't load StrPVPAdmission", "Rank Not Found Tin",
                                      "No  Arena Team", "Can't load StrLastPVPResult", "Can't load StrArenaAdmission",
                                      "Can't load StrArcadeAdmission", "Can't load StrLastArcadeResult"));
    // The explicit length of 10 keeps the zero byte and the "x" after the eight letters of
    // STANDARD; a comparison that stopped at the zero byte would accept the name. ARENA is a real
    // league but has no ranked ladder, so it is no win here either.
    for (const std::string& league : {std::string("STANDARD\0x", 10), std::string("MINOR"), std::string("ARENA")}) {
        EXPECT_FALSE(Ranked(true, {}, league).isWin) << "there is no such ladder";
    }

    // The text parses, but the arena is unknown. The result record is still the ARENA win from the
    // loop's last round, so only the ticket is at fault, and the screen must fall back to a reward
    // with a filled chest.
    prefs::SetString(GlobalPrefKey::StrArenaAdmission, R"({"arenaId":"Nowhere"})");
    const BattleRewardModel& reward = Open<ResultScreen>("ArenaResult").reward;
    EXPECT_EQ(reward.currency.num, 20);
    EXPECT_FALSE(reward.chestSlotData.chestModel.listItem.empty());
}

} // namespace
} // namespace scrimo
