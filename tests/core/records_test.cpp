/*
 * Pins down how saved records are written to JSON and read back, and the arithmetic that goes with
 * them. ToJson writes the keys in a fixed order, and FromJson gives an optional that is empty for
 * damaged text, so tests compare whole strings one way and whole records the other. The rest
 * covers the card curve, the refill stamp of stamina and dates at the limits of their type. Dates
 * are 64-bit counts of 100-nanosecond ticks since 1601, as in Windows file times.
 */
#include "core/profile/user_game_model.h"
#include "core/records/admissions.h"
#include "core/records/card_shop.h"
#include "core/records/file_time.h"
#include "core/records/prefs.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

using Records = WorldTest;

// A chest slot with its default values as it is stored; the expectations below nest it in larger
// records.
const std::string emptyChest = R"({"state":0,"arenaId":"","gold":0,"diamond":0,"cardsAmount":0,"atleastEpic":0,)"
                               R"("atleastLegend":0,"chestModel":{"chestType":0,"listItem":[]},"unlockDuration":0.0,)"
                               R"("unlockETA":0,"assignTimeStamp":0})";
const std::string emptyTeam = R"({"playerName":"","playerId":"","portriatId":"","countryId":"","leagueName":"",)"
                              R"("rankName":"","rankIndex":0,"level":0,"listCharacter":[],"random":0})";
const std::string noGold = R"({"currency":0,"num":0,"real_num":""})";

// Saved games depend on every byte of these.
TEST_F(Records, KeepTheirStoredForm) {
    UserGameModel profile;
    // Enums are stored as numbers, so Character is written as 0 and LEGENDARY as 2. Reordering the
    // enumerators would change what existing saves mean.
    profile.cards.push_back({"Vosk", CardType::Character, Rarity::LEGENDARY, 4, 2, true});
    // Odd spellings such as listUnlockPotrait and portriatId belong to the format: after a
    // renaming, the old key would be ignored as unknown and the field would take its default. Only
    // the part inside fmt::format doubles its closing brace; {0} and {1} there put in the empty
    // chest and the empty team four times each.
    EXPECT_EQ(
        ToJson(profile),
        R"({"isSelectStarter":false,"isEverplayTutorial":false,"goldAmount":0,"diamondAmount":0,)"
        R"("rareChestCount":0,"epicChestCount":0,"legendChestCount":0,"currentArenaScore":0,"totalObtainChest":0,)"
        R"("stamina":{"maxQuantity":5,"_currentQuantity":5,"refillRate":10.0,"startRefillTimeStamp":0},)"
        R"("currentPlayerExp":0,"userName":"Player1","userId":"","countryId":"","cards":[{"cardId":"Vosk",)"
        R"("cardType":0,"rarity":2,"collectedAmount":4,"currentLevel":2,"isUnlock":true}],)"
        R"("newCharacterCardsId":[],"listUnlockPotrait":[],"listChestSlot":[],)" +
            fmt::format(R"("chestSlotFreeDiamond":{0},"chestSlotFreeGold":{0},"chestSlotFreeCharacter":{0},)"
                        R"("chestSlotFreeSkill":{0},"currentPortraitId":"","currentStandardRank":"",)"
                        R"("currentStandardRankBattle":0,"currentBrawlRank":"","currentBrawlRankBattle":0,)"
                        R"("isEverViewName":false,"countSetTeam":0,"teamStory":{1},"teamStandard":{1},)"
                        R"("teamBrawl":{1},"teamArena":{1}}})",
                        emptyChest, emptyTeam));
    EXPECT_EQ(FromJson<UserGameModel>(ToJson(profile)), profile);

    const std::pair<std::string, std::string> cases[] = {
        {ToJson(PVPAdmission{}), R"({"bet":)" + noGold + R"(,"difficultTier":0,"reward":)" + noGold + "}"},
        {ToJson(ArcadeAdmission{}), R"({"bet":)" + noGold + R"(,"difficultTier":0,"randArcadeWaveIndex":0,)" +
                                        R"("rewardCurrency":)" + noGold + R"(,"rewardExp":0})"},
        {ToJson(ArenaAdmission{}),
         R"({"bet":)" + noGold + R"(,"arenaId":"","isAuto":false,"reward":)" + emptyChest + "}"},
        {ToJson(PVPResult{"BRAWL", 1}), R"({"leagueName":"BRAWL","winnerTeam":1,"team0Handicap":0})"},
        {ToJson(ArcadeResult{1, 1, 0.25f}), R"({"winnerTeam":1,"beatWave":1,"progress":0.25})"},
        {ToJson(PVPModel{}), R"({"leagueName":"","pvpTeam1":)" + emptyTeam + R"(,"pvpTeam2":)" + emptyTeam + "}"},
        {ToJson(ChestModel{ChestType::Legend, {{"Vosk"}}}),
         R"({"chestType":2,"listItem":[{"cardId":"Vosk","quantity":1,"rarity":0}]})"},
        {ToJson(LastCardList{{{"Vosk"}}}),
         R"({"listCardShopModel":[{"cardId":"Vosk","cardCost":100,"cardAmount":1,"curCardAmount":1}]})"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
    // A fighter's defaults aren't all zero: team is -1 and the three levels are 1.
    EXPECT_THAT(ToJson(TeamModel{.listCharacter = {PlayerInGame{}}}),
                testing::HasSubstr(R"([{"player":"","characterName":"","team":-1,"isAI":false,"level":1,)"
                                   R"("skill1Level":1,"skill2Level":1}])"));
}

TEST_F(Records, MissingKeysTakeTheirDefaultsAndUnknownOnesAreIgnored) {
    // A null counts as a missing key, so playerName stays empty and the rest of the record is
    // still read.
    const auto team = FromJson<TeamModel>(R"({"mascot":[1],"playerName":null,"listCharacter":[{"level":3}]})");
    EXPECT_EQ(team, TeamModel{.listCharacter = {{.level = 3}}});

    // At this size neighbouring doubles are 16 apart, so a date that went through a double would
    // lose its final 1.
    const ChestSlot late{.unlockETA = 134'000'000'000'000'001};
    EXPECT_EQ(FromJson<ChestSlot>(ToJson(late)), late) << "a date has more digits than a double";
    // The byte \xff isn't valid UTF-8. What is written must be readable all the same; whether the
    // name comes back unchanged isn't asked.
    EXPECT_TRUE(FromJson<TeamModel>(ToJson(TeamModel{.playerName = "broken \xff"})));
}

TEST_F(Records, DamagedOnesAreUnreadable) {
    // A reader that calls itself for each of the 200'000 brackets could run out of stack before it
    // got to refuse the text.
    const std::string deep = R"({"gold":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"state":0})";
    // One bad field makes the whole record unreadable, with no partial result. Whole numbers are
    // held to the range of their type: 2147483648 for gold and 9223372036854775808 for the date
    // are each one past the largest value. State 4 and state -1 name no enumerator and are refused
    // as well.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", "7", R"({"gold":1)", R"({"gold":"1"})", R"({"gold":1.5})", R"({"gold":2147483648})",
             R"({"gold":-2147483649})", R"({"state":4})", R"({"state":-1})", R"({"arenaId":3})", R"({"chestModel":[]})",
             R"({"chestModel":{"listItem":[3]}})", R"({"chestModel":{"listItem":{}}})", R"({"unlockDuration":1e999})",
             R"({"unlockETA":9223372036854775808})", deep}) {
        EXPECT_FALSE(FromJson<ChestSlot>(text)) << text.substr(0, 40);
    }

    // Currency 9 makes the stored text unreadable, so ExpectRecord returns the fallback, whose
    // reward is 100, and logs an error with the key's name.
    prefs::SetString(GlobalPrefKey::StrPVPAdmission, R"({"bet":{"currency":9}})");
    EXPECT_EQ(prefs::ExpectRecord(GlobalPrefKey::StrPVPAdmission, PVPAdmission::Fallback()).reward.num, 100);
    EXPECT_THAT(Errors(), testing::ElementsAre("Can't load StrPVPAdmission"));
}

TEST_F(Records, TheCardCurveIsExactAndSaturates) {
    struct Row {
        int level, total, copies, gold;
    };
    // The total is what reaching a level takes in all, and copies is what the next step costs: at
    // level 2 these are 3 and 6, which gives the 9 in the row for level 3.
    for (const Row row : {Row{1, 0, 3, 130},
                          {2, 3, 6, 168},
                          {3, 9, 7, 219},
                          {5, 25, 10, 371},
                          {10, 86, 15, 1378},
                          {20, 265, 21, 19004},
                          {29, 474, 26, 201537},
                          {30, 500, 26, 261999}}) {
        EXPECT_EQ(CardModel::TocalCardRequireAtLevel(row.level), row.total);
        EXPECT_EQ(CardModel::NextLevelCardRequire(row.level), row.copies);
        EXPECT_EQ(CardModel::NextLevelUpgradeGoldRequire(row.level), row.gold);
    }
    // 100 * 1.3^65 is about 2.55 billion, and 65 is the first level whose price is above the
    // largest int. Converting such a value to int without a check would be undefined.
    for (const int level : {65, 400, INT_MAX}) {
        EXPECT_EQ(CardModel::NextLevelUpgradeGoldRequire(level), INT_MAX);
    }
    EXPECT_EQ(CardModel::NextLevelCardRequire(INT_MAX), INT_MAX);
    // Below level 1 the base of the power is negative, and a negative number to the power of 1.5
    // is NaN, which has no defined value as an int.
    EXPECT_GE(CardModel::NextLevelCardRequire(INT_MIN), 0);
}

TEST_F(Records, StaminaTakesALocalStampOnlyWhenItFallsFromFull) {
    world.wallClock.Set(WallTime{});
    world.wallClock.utcOffset = std::chrono::hours(2);
    // Full means 5 or more. From 7 to 0 the refill begins and is stamped; from 6 to 5 the stamina
    // is still full; from 4 to 3 the refill is already running, and a new stamp would discard the
    // time gone by.
    for (const auto& [from, to, isStamped] : {std::tuple{5, 4, true}, {7, 0, true}, {4, 3, false}, {6, 5, false}}) {
        RefillAbleItem stamina{._currentQuantity = from};
        stamina.SetCurrentQuantity(to);
        EXPECT_EQ(stamina.currentQuantity(), to);
        // 1970 began at 116'444'736'000'000'000 ticks, and the local offset of two hours adds 7200
        // * 10'000'000 = 72'000'000'000.
        EXPECT_EQ(stamina.startRefillTimeStamp, isStamped ? 116'444'808'000'000'000 : 0);
    }
}

TEST_F(Records, DatesFromDamagedRecordsDoNotOverflow) {
    // The distance between these two doesn't fit in 64 signed bits, so a plain subtraction would
    // overflow.
    EXPECT_GT(SecondsBetween(INT64_MIN, INT64_MAX), 0);
    // 1e300 seconds lie far beyond the type, and the result must still be later than now instead
    // of wrapping into the past.
    EXPECT_GT(AddSeconds(UtcFileTime(), 1e300), UtcFileTime());
    EXPECT_EQ(JsonDateTime::FromDate(world.wallClock.UtcNow()).ToDate(), world.wallClock.UtcNow());
}

} // namespace
} // namespace scrimo
