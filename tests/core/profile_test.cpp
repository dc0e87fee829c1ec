/*
 * Exercises the player's profile: experience, currencies, cards and upgrades, arena rewards, teams
 * and chests. The fixture's profile starts with 300 gold and 30 gems, and several expected amounts
 * build on that. Tests call its methods in sequence and read its public fields, so the order
 * within a test matters. For chests that ripen, a test moves the world's clock and then lets the
 * world step, which is when the state changes. Errors() holds the messages logged on the way.
 */
#include "support/profile_test.h"

#include "core/records/file_time.h"
#include "core/records/prefs.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/rank_ladder.h"

#include <set>

namespace scrimo {
namespace {

using testing::ElementsAre;
using Profile = ProfileTest;

// The listed amounts follow floor(10,000,000 ((level - 1) / 998)^2). For level 10 the curve gives
// 813.25, listed as 813, so 814 is the first whole amount that reaches the level. At 500 and 999
// the curve gives a whole number, and both columns agree.
TEST_F(Profile, LevelsFollowTheCurve) {
    for (const auto& [level, listed, first] : {std::tuple{2, 10, 11},
                                               {3, 40, 41},
                                               {5, 160, 161},
                                               {10, 813, 814},
                                               {100, 98403, 98404},
                                               {500, 2500000, 2500000},
                                               {999, 10000000, 10000000}}) {
        EXPECT_EQ(UserGameModel::GetExpAtLevel(level), listed);
        EXPECT_EQ(UserGameModel::ExpToLevel(static_cast<float>(first)), level);
    }
    // Negative experience counts as level 1, and the curve goes on past 999. The row {10, 1} has
    // to stay last, because the check after the loop reads the experience it leaves: the 10 listed
    // for level 2 fill the progress to 1 without yet raising the level.
    for (const auto& [exp, level] : {std::pair{0, 1}, {-5, 1}, {813, 9}, {10'020'051, 1000}, {10, 1}}) {
        profile.SetExp(exp);
        EXPECT_EQ(profile.CurrentLevel(), level);
    }
    EXPECT_EQ(profile.ProgressExpAtCurrentLevel(), 1);
}

// Gold, arena score and chest counts stop at 0, and gems stop at the largest int instead of
// wrapping. Stamina alone may go below zero: 5 less 7 is -2.
TEST_F(Profile, AmountsStopAtTheirEnds) {
    profile.RemoveGold(500);
    profile.AddDiamond(INT_MAX);
    profile.RemoveStamina(7);
    profile.AddArenaScore(-20);
    profile.RemoveChest(ChestType::Epic);
    EXPECT_THAT((std::vector{profile.goldAmount, profile.diamondAmount, profile.stamina.currentQuantity(),
                             profile.currentArenaScore, profile.epicChestCount}),
                ElementsAre(0, INT_MAX, -2, 0, 0));
    EXPECT_FALSE(profile.Pay({KVCurrency::ADS, 1}));
}

// Ownership shows in isUnlock, not in whether a card can be found: Korvu, added zero times, is
// there but locked. A hero's first copy also puts it on the list of new characters, once, and a
// skill's copy doesn't.
TEST_F(Profile, TheFirstCopyUnlocksACardAndTheLastLocksIt) {
    profile.AddItem("Vosk", 1);
    profile.AddItem("Vosk", 1);
    profile.AddItem("VoskBarrier", 1);
    profile.AddItem("Korvu", 0);
    EXPECT_THAT(profile.newCharacterCardsId, ElementsAre("Vosk"));
    EXPECT_TRUE(profile.GetCardById("voskbarrier")->isUnlock);
    EXPECT_FALSE(profile.GetCardById("Korvu")->isUnlock);

    // Taking more than the two copies held stops at zero, locks the card and takes the hero off
    // the list of new characters.
    profile.RemoveItem("Vosk", 5);
    EXPECT_EQ(*profile.GetCardById("Vosk"), (CardModel{"Vosk", CardType::Character, Rarity::LEGENDARY, 0, 1, false}));
    EXPECT_THAT(profile.newCharacterCardsId, testing::IsEmpty());

    // Some ids stand for currency and change the balance instead of a card: 300 + 7 gold and 30 -
    // 4 gems.
    profile.AddItem("GoldSack", 7);
    profile.RemoveItem("GemFew", 4);
    // AddItem wants the exact spelling and logs an error otherwise, whereas GetCardById above
    // found VoskBarrier in lower case.
    profile.AddItem("vosk", 1);
    EXPECT_EQ(profile.goldAmount, 307);
    EXPECT_EQ(profile.diamondAmount, 26);
    EXPECT_THAT(Errors(), ElementsAre("Unknow card id added vosk"));
}

TEST_F(Profile, AnUpgradeNeedsBothCopiesAndGold) {
    CardModel& card = *profile.GetCardById("Taglo");
    // The row that succeeds must come last, as it raises the card to level 2, where the price is
    // higher.
    for (const auto& [copies, gold, isUpgraded] : {std::tuple{2, 130, false}, {3, 129, false}, {3, 130, true}}) {
        card.collectedAmount = copies;
        profile.goldAmount = gold;
        EXPECT_EQ(profile.UpgradeCard("TAGLO"), isUpgraded);
        EXPECT_EQ(card.currentLevel, isUpgraded ? 2 : 1);
        // With neither amount below zero, a sum of 0 means that exactly 3 copies and 130 gold were
        // taken. After a refusal the sum must be what it was.
        EXPECT_EQ(card.collectedAmount + profile.goldAmount, isUpgraded ? 0 : copies + gold);
    }
    EXPECT_FALSE(profile.UpgradeCard("Nobody"));
}

TEST_F(Profile, EachUpgradeTakesTheCopiesAndGoldOfItsLevel) {
    // From the curve: floor(500 ((level - 1) / 29)^1.5) copies in all to reach a level, floor(100 1.3^level) gold.
    CardModel& card = *profile.GetCardById("Korvu");
    struct Row {
        int level, copies, gold;
    };
    // Copies are the difference between two totals: level 3 takes 9 in all and level 2 takes 3, so
    // the step from 2 costs 6. The gold fits a power of 1.3 held as a float, slightly under the
    // real 1.3, which is why level 2 costs 168 and not 169. The last row upgrades from 30, so the
    // 29 in the curve sets no cap.
    for (const Row row : {Row{1, 3, 130},
                          {2, 6, 168},
                          {3, 7, 219},
                          {5, 10, 371},
                          {10, 15, 1378},
                          {20, 21, 19004},
                          {29, 26, 201537},
                          {30, 26, 261999}}) {
        // One copy short, then one gold short, with the other amount exactly enough. Level and
        // amounts are set again on each pass, and the refusal has to leave them as they were.
        for (const auto& [copies, gold] : {std::pair{row.copies - 1, row.gold}, {row.copies, row.gold - 1}}) {
            card.currentLevel = row.level;
            card.collectedAmount = copies;
            profile.goldAmount = gold;
            EXPECT_FALSE(profile.UpgradeCard("Korvu")) << row.level;
            EXPECT_EQ(std::tuple(card.currentLevel, card.collectedAmount, profile.goldAmount),
                      std::tuple(row.level, copies, gold));
        }
        // A surplus of 4 copies and 9 gold has to remain, which shows that the price is taken and
        // nothing more.
        card.collectedAmount = row.copies + 4;
        profile.goldAmount = row.gold + 9;
        EXPECT_TRUE(profile.UpgradeCard("Korvu")) << row.level;
        EXPECT_EQ(std::tuple(card.currentLevel, card.collectedAmount, profile.goldAmount),
                  std::tuple(row.level + 1, 4, 9))
            << "from level " << row.level;
    }

    // Level by level from 1 to 31, the sums of the same curve: 526 copies and 1,134,883 gold.
    profile.AddItem("Vosk", 526 + 2);
    // Assigned, not added, because the 300 gold at the start would spoil the remainder of 5.
    profile.goldAmount = 1'134'883 + 5;
    int upgrades = 0;
    // Ends when the 2 copies and 5 gold left over can't pay for the next level; no top level stops
    // it before that.
    while (profile.UpgradeCard("vosk")) {
        ++upgrades;
    }
    const CardModel& vosk = *profile.GetCardById("Vosk");
    EXPECT_EQ(std::tuple(upgrades, vosk.currentLevel, vosk.collectedAmount, profile.goldAmount),
              std::tuple(30, 31, 2, 5));
}

TEST_F(Profile, ArenaWinsPayChestsInTheLaddersOrderRoundAfterRound) {
    const ArenaLookup& arenas = ArenaLookup::Instance();
    const std::vector<ChestType>& order = arenas.listRewardChestOrder;
    ASSERT_GE(std::set(order.begin(), order.end()).size(), 2) << "a round that went wrong would not show";
    // Two and a half rounds, so that the count wraps round twice and stops inside a round.
    const std::size_t wins = order.size() * 2 + order.size() / 2;
    for (std::size_t win = 0; win < wins; ++win) {
        // totalObtainChest is the place in the order, and AssignEmptyChest raises it with each
        // chest stored, so the type has to be read before the chest is assigned.
        const ChestType type = arenas.GetChestTypeReward(profile.totalObtainChest);
        EXPECT_EQ(type, order[win % order.size()]) << "win " << win;
        const int slot =
            profile.AssignEmptyChest("", arenas.GetChestSlotRewardFromArena(profile.GetCurrentArena().arenaId, type));
        ASSERT_GE(slot, 0);
        EXPECT_EQ(profile.listChestSlot[static_cast<std::size_t>(slot)].chestModel.chestType, type);
        // There are four slots, so if this one weren't emptied, the fifth win would find no place
        // and get -1.
        profile.OpenAndClaimSlot(slot);
    }
    EXPECT_EQ(profile.totalObtainChest, wins);
    // A negative count gives the first chest of the order instead of reading before its start.
    EXPECT_EQ(arenas.GetChestTypeReward(-1), order.front());
}

TEST_F(Profile, ADefaultTeamIsTheFirstOwnedHeroWithTheLeaguesRank) {
    // Nobody is owned yet, so the team falls back to Pelorin and an error is logged.
    EXPECT_EQ(profile.CreateDefaultTeam(LeagueName::STORY).listCharacter.at(0).characterName, "Pelorin");
    EXPECT_THAT(Errors(), ElementsAre(testing::StartsWith("Can't create default team")));

    profile.AddItem("Korvu", 1);
    profile.GetCardById("Korvu")->currentLevel = 4;
    // The level counts although this skill was never added: it is the last 3 in the expected
    // fighter, while the other skill keeps its 1.
    profile.GetCardById("KorvuBreaker")->currentLevel = 3;
    const std::string third = RankLadder::Instance().listRank[2].rankName;
    const ArenaModel& second = ArenaLookup::Instance().listArena[1];
    profile.SetRank(LeagueName::BRAWL, third, 1);
    // Tin isn't on the ladder, so the team keeps the name but gets -1 as its index.
    profile.SetRank(LeagueName::STANDARD, "Tin", 1);
    profile.AddArenaScore(second.qualifiedScore);

    for (const auto& [league, rankName, rankIndex] : {std::tuple{LeagueName::BRAWL, third, 2},
                                                      {LeagueName::STANDARD, "Tin", -1},
                                                      {LeagueName::ARENA, second.arenaId, 1},
                                                      {LeagueName::STORY, "", 0}}) {
        EXPECT_EQ(profile.GetTeam(league), nullptr);
        profile.SetTeam(league, profile.CreateDefaultTeam(league));
        EXPECT_EQ(*profile.GetTeam(league), (TeamModel{profile.userName,
                                                       profile.userId,
                                                       profile.currentPortraitId,
                                                       "us",
                                                       EnumName(league),
                                                       rankName,
                                                       rankIndex,
                                                       1,
                                                       {{"Player1", "Korvu", 0, false, 4, 1, 3}}}));
    }
    // An empty team makes GetTeam give null again, yet it counts as set: four from the loop and
    // this one make 5.
    profile.SetTeam(LeagueName::ARENA, {});
    EXPECT_EQ(profile.GetTeam(LeagueName::ARENA), nullptr);
    EXPECT_EQ(profile.countSetTeam, 5);
}

TEST_F(Profile, AChestGoesThroughItsSlot) {
    const ChestSlot chest{.arenaId = "Own",
                          .gold = 96,
                          .atleastEpic = 5,
                          .atleastLegend = 2,
                          .chestModel = {ChestType::Legend, {{"Vosk", 2}}},
                          .unlockDuration = 600};
    // The four slots fill in order. The fifth chest is refused with -1 and leaves the count at 4
    // and the stored slot index at 3.
    for (const int index : {0, 1, 2, 3, -1}) {
        EXPECT_EQ(profile.AssignEmptyChest("Other", chest), index);
    }
    EXPECT_EQ(profile.totalObtainChest, 4);
    EXPECT_EQ(prefs::GetInt(GlobalPrefKey::IntNewChestSlotIndex), 3);
    EXPECT_EQ(prefs::GetString(GlobalPrefKey::StrNewChestAlert), "Legend");
    // Held by reference, so the checks below follow the slot as its state changes. The chest's own
    // arena id has won over the one passed in.
    const ChestSlot& slot = profile.listChestSlot[1];
    EXPECT_EQ(std::tie(slot.state, slot.arenaId, slot.atleastEpic, slot.atleastLegend),
              std::tuple(ChestSlotState::Locked, "Own", 5, 2));

    profile.UnlockChest(1);
    // One second short of the 600 that the chest takes, so the step must leave it unlocking; the
    // 1.1 seconds run after that carry it past the end.
    world.wallClock.Move(599);
    world.Step();
    EXPECT_EQ(slot.state, ChestSlotState::Unlocking);
    world.RunFor(1.1f);
    EXPECT_EQ(slot.state, ChestSlotState::Unlocked);

    profile.OpenAndClaimSlot(1);
    // Slot 4 is one past the last. Claiming it pays nothing and logs nothing, while unlocking it
    // logs the one error expected below.
    profile.OpenAndClaimSlot(4);
    profile.UnlockChest(4);
    EXPECT_EQ(profile.goldAmount, 396);
    EXPECT_EQ(profile.GetCardById("Vosk")->collectedAmount, 2);
    // Claiming has emptied slot 1, the only one free now.
    EXPECT_EQ(profile.AssignEmptyChest("", chest), 1);
    EXPECT_THAT(Errors(), ElementsAre("UnlockChest slot index is out of range 4"));

    // One gem for each full 300 seconds: 10800 / 300 = 36, while 299 seconds and a negative time
    // cost nothing.
    for (const auto& [seconds, gems] : {std::pair{10800, 36}, {43200, 144}, {299, 0}, {-1, 0}}) {
        EXPECT_EQ(UserGameModel::SlotDurationToDiamond(seconds), gems);
    }
}

TEST_F(Profile, FreeChestsRipenPayAndRestartFromWhatThePlayerOwns) {
    profile.AddItem("Mesko", 1);
    world.wallClock.Move(5 * 3600);
    world.Step();
    EXPECT_EQ(profile.chestSlotFreeCharacter.state, ChestSlotState::Unlocked);
    EXPECT_EQ(profile.chestSlotFreeGold.state, ChestSlotState::Unlocking);

    for (const FreeChestType type : freeChestTypes) {
        // Copied, since the claim refills the slot that the pointer leads to.
        const ChestSlot before = *profile.FreeChest(type);
        EXPECT_EQ(profile.OpenAndClaimFreeChest(type), before);
        // A claimed chest starts over from the moment of the claim, with the duration it had
        // before.
        EXPECT_EQ(SecondsBetween(UtcFileTime(), profile.FreeChest(type)->unlockETA), before.unlockDuration);
    }
    EXPECT_THAT(profile.goldAmount - 300, testing::AllOf(testing::Ge(210), testing::Le(239)));
    EXPECT_EQ(profile.diamondAmount, 35);
    EXPECT_EQ(profile.GetCardById("Pelorin")->collectedAmount, 3) << "drawn while the player owned nobody";
    // The four copies may be split between the two skills in more than one way, so only their sum
    // is checked.
    EXPECT_EQ(profile.GetCardById("PelorinBolt")->collectedAmount +
                  profile.GetCardById("PelorinTripleKick")->collectedAmount,
              4);
    // The refilled chest draws on heroes owned by now: Mesko, added at the start, and Pelorin, who
    // came out of a free chest. The final dot in the pattern asks for one more character after the
    // name, which rules out the heroes' own cards.
    EXPECT_THAT(profile.chestSlotFreeSkill.chestModel.listItem,
                testing::Each(testing::Field(&ItemInChest::cardId, testing::ContainsRegex("^(Mesko|Pelorin)."))));
}

} // namespace
} // namespace scrimo
