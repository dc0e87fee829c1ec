/*
 * Checks PlayableTeam, which takes a team and its owner and gives back either the team in playable
 * form or nothing. The fixture sets up a profile, and Team() makes a fresh acceptable team from
 * it; a test alters some fields, passes the copy through and compares the result. Some fields are
 * put right (card levels, the spelling of heroes, the player's name, the rank's name), while bad
 * values in others refuse the whole team. The owner matters here for card levels alone, so the
 * other tests run for both owners and expect the same.
 */
#include "core/profile/player_name.h"
#include "core/records/card_model.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/character_lookup.h"
#include "core/tables/playable_team.h"
#include "core/tables/rank_ladder.h"
#include "support/profile_test.h"

namespace scrimo {
namespace {

/// A player who has got as far as a game lets one: the top of both ladders, and three heroes at the top card level.
class PlayableTeamTest : public ProfileTest {
protected:
    PlayableTeamTest() {
        profile.SetUserName("Wickwick"); // A name of the house's, which any player may take.
        // STANDARD gets the last rank of the ladder and BRAWL the first, so that teams from both
        // ends of it go through the tests.
        profile.SetRank(LeagueName::STANDARD, RankLadder::Instance().listRank.back().rankName, 0);
        profile.SetRank(LeagueName::BRAWL, RankLadder::Instance().listRank.front().rankName, 0);
        // No arena can ask for more than the largest int, so the score can't keep the player below
        // the last arena.
        profile.AddArenaScore(std::numeric_limits<int>::max());
        for (const char* name : {"Morgrath", "Vharun", "Pyravix"}) {
            const CharacterModel& hero = *CharacterLookup::Instance().GetCharacterModel(name);
            for (const std::string& id : {hero.name, hero.skill1Id, hero.skill2Id}) {
                profile.AddItem(id, 1);
                profile.GetCardById(id)->currentLevel = topLevel;
            }
            // Made after the inner loop, so that the hero's card and both skill cards already
            // stand at topLevel when the fighter is built from the profile.
            fighters.push_back(profile.MakeFighter(name));
        }
    }

    // Builds a new team by value on each call, so one case's damage can't reach the next, and a
    // second call can serve as the untouched expectation.
    TeamModel Team(LeagueName league = LeagueName::STANDARD) const { return profile.MakeTeam(league, fighters); }

    // Has to lie within the card curve's top level, or another player's team would no longer come
    // through unchanged.
    static constexpr int topLevel = 30;
    std::vector<PlayerInGame> fighters;
};

constexpr TeamOwner owners[] = {TeamOwner::AnotherPlayer, TeamOwner::ThePlayer};

// PlayableTeam returns an optional, and an empty one is unequal to any team, so a single
// comparison shows both that the team was accepted and that no field moved.
TEST_F(PlayableTeamTest, LetsTheTeamsOfAGameThroughUnchanged) {
    for (const TeamOwner owner : owners) {
        for (const LeagueName league :
             {LeagueName::STANDARD, LeagueName::BRAWL, LeagueName::STORY, LeagueName::ARENA}) {
            const TeamModel team = Team(league);
            EXPECT_EQ(PlayableTeam(team, owner), team) << EnumName(league);
        }
        // A team may have fewer than three fighters, and a hero at level 1 may carry skills at
        // level 30: the levels aren't tied to each other.
        TeamModel one = Team();
        one.listCharacter.resize(1);
        one.listCharacter[0].level = 1;
        EXPECT_EQ(PlayableTeam(one, owner), one);
    }
}

TEST_F(PlayableTeamTest, BringsAnotherPlayersCardLevelsWithinTheTopCardLevelAndLeavesThePlayersOwnAlone) {
    // value() throws on a refused team, so a level that led to refusal instead of being brought
    // into range would fail the test too.
    const auto levelsOf = [](const std::optional<TeamModel>& team) {
        const PlayerInGame& fighter = team.value().listCharacter.at(0);
        return std::array{fighter.level, fighter.skill1Level, fighter.skill2Level};
    };
    // Each row holds the level sent, the top level of the tuning and the level expected for
    // another player. The range starts at 1: 0 and the smallest int become 1, 31 under a top of 30
    // becomes 30, and 35 under a top of 40 stays 35. The last two rows show that the bound is read
    // from the curve and isn't a fixed 30.
    for (const auto& [sent, topOfTuning, taken] : {std::tuple{999, 30, 30},
                                                   {31, 30, 30},
                                                   {0, 30, 1},
                                                   {std::numeric_limits<int>::min(), 30, 1},
                                                   {35, 40, 35},
                                                   {41, 40, 40}}) {
        // Must be set before PlayableTeam is called below, and anew in each row, since the last
        // two raise it to 40.
        PerWorld<CardCurve>().maxLevel = topOfTuning;
        TeamModel team = Team();
        // The three levels of the first fighter get the same value, so one that was left unchecked
        // would stand out in the array.
        for (int* level :
             {&team.listCharacter[0].level, &team.listCharacter[0].skill1Level, &team.listCharacter[0].skill2Level}) {
            *level = sent;
        }
        EXPECT_EQ(levelsOf(PlayableTeam(team, TeamOwner::AnotherPlayer)), (std::array{taken, taken, taken})) << sent;
        EXPECT_EQ(levelsOf(PlayableTeam(team, TeamOwner::ThePlayer)), (std::array{sent, sent, sent})) << sent;
    }
}

TEST_F(PlayableTeamTest, SpellsEveryHeroAsTheHeroTableDoes) {
    for (const TeamOwner owner : owners) {
        TeamModel team = Team();
        // Heroes are found without regard to case and then take the table's spelling, which makes
        // the result equal to an unaltered Team().
        team.listCharacter[0].characterName = "mORGRATH";
        team.listCharacter[1].characterName = "VHARUN";
        team.listCharacter[2].characterName = "pyravix";
        EXPECT_EQ(PlayableTeam(team, owner), Team());

        // Five fighters of one hero go through here, though PlayableTeam refuses four: the limit
        // on size belongs to the team and isn't applied to a bare line-up.
        const auto lineUp = PlayableFighters(std::vector(5, PlayerInGame{.characterName = "vOsK"}), owner);
        EXPECT_THAT(lineUp.value(), testing::Each(testing::Field(&PlayerInGame::characterName, "Vosk")));
    }
}

TEST_F(PlayableTeamTest, ReadsThePlayersNameAsEveryNameIsShown) {
    for (const TeamOwner owner : owners) {
        // Without their direction mark, zero-width characters, line separator, soft hyphen and
        // outer blanks, these names all come down to the fixture's own.
        for (const char* name : {"\u202EWick\u200Bwick\u2028", "\u00ADWickwick", " Wickwick\uFEFF "}) {
            TeamModel team = Team();
            team.playerName = name;
            EXPECT_EQ(PlayableTeam(team, owner), Team()) << testing::PrintToString(name);
        }
        // With nothing left to show, the name becomes the one that ShownName derives from the text
        // as it was sent, so the expectation passes the raw text and not a cleaned one.
        TeamModel unseen = Team();
        unseen.playerName = "\u200B\U000E0041";
        EXPECT_EQ(PlayableTeam(unseen, owner).value().playerName, ShownName(unseen.playerName));
    }
}

// The index decides, not the name sent: BRAWL with index 0 and the last rank's name yields the
// first rank's name. Index -1 means no rank and gives an empty name, even when a real rank's name
// came with it. ARENA looks its index up among the arenas instead.
TEST_F(PlayableTeamTest, NamesTheRankByItsPlaceOnTheLadderAsTheLadderSpellsIt) {
    const std::vector<RankModel>& ranks = RankLadder::Instance().listRank;
    const std::vector<ArenaModel>& arenas = ArenaLookup::Instance().listArena;
    std::string lowered = ranks.at(1).rankName;
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the unsigned char.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // The caption of a rank is read from its name, so a name that is not the index's would show another rank.
    const std::tuple<LeagueName, int, std::string, std::string> cases[] = {
        {LeagueName::STANDARD, 1, lowered, ranks.at(1).rankName},
        {LeagueName::BRAWL, 0, ranks.back().rankName, ranks.at(0).rankName},
        {LeagueName::STANDARD, -1, ranks.back().rankName, ""},
        {LeagueName::STANDARD, -1, "Rank 13 Legend", ""},
        {LeagueName::ARENA, 1, arenas.at(4).arenaId, arenas.at(1).arenaId},
    };
    for (const TeamOwner owner : owners) {
        for (const auto& [league, index, sent, taken] : cases) {
            TeamModel team = Team(league);
            team.rankIndex = index;
            team.rankName = sent;
            EXPECT_EQ(PlayableTeam(team, owner).value().rankName, taken) << sent;
        }
    }
}

TEST_F(PlayableTeamTest, RefusesATeamWithAnyOtherFieldOutOfBounds) {
    // One byte over the 64 that TakesATeamAtEveryBound accepts.
    const std::string longText(65, 'x');
    // Used as an index, the length of a ladder is the first place past its end.
    const auto ladderLength = static_cast<int>(RankLadder::Instance().listRank.size());
    const auto arenaCount = static_cast<int>(ArenaLookup::Instance().listArena.size());
    // Each entry damages one thing in a team that would otherwise pass, so a refusal points to
    // that entry. The texts with a NUL are built with an explicit length, as the literal alone
    // would end at the NUL. They make sure that names are compared over their whole length: read
    // as a C string, STANDARD with junk after a NUL would match. Heroes may differ in case but
    // leagues may not, so "standard" is refused.
    const std::pair<const char*, std::function<void(TeamModel&)>> cases[] = {
        {"no fighter", [](TeamModel& team) { team.listCharacter.clear(); }},
        {"four fighters", [](TeamModel& team) { team.listCharacter.push_back(team.listCharacter[0]); }},
        {"an unknown hero", [](TeamModel& team) { team.listCharacter[1].characterName = "Nobody"; }},
        {"a hero and more after a NUL",
         [](TeamModel& team) { team.listCharacter[1].characterName = std::string("Vosk\0", 5) + "junk"; }},
        {"no league", [](TeamModel& team) { team.leagueName = ""; }},
        {"an unknown league", [](TeamModel& team) { team.leagueName = "standard"; }},
        {"a league and more after a NUL",
         [](TeamModel& team) { team.leagueName = std::string("STANDARD\0", 9) + "x"; }},
        {"a league and a long tail after a NUL",
         [](TeamModel& team) { team.leagueName = std::string("STANDARD\0", 9) + std::string(40'000, 'x'); }},
        {"a league and a NUL", [](TeamModel& team) { team.leagueName = std::string("STANDARD\0", 9); }},
        {"a league after a blank", [](TeamModel& team) { team.leagueName = " STANDARD"; }},
        {"a rank below none", [](TeamModel& team) { team.rankIndex = -2; }},
        {"a rank beyond the ladder", [&](TeamModel& team) { team.rankIndex = ladderLength; }},
        {"an arena beyond the ladder",
         [&](TeamModel& team) {
             // League and index change together because the bound depends on the league; under
             // STANDARD the same index would be measured against the rank ladder.
             team.leagueName = "ARENA";
             team.rankIndex = arenaCount;
         }},
        {"a negative player level", [](TeamModel& team) { team.level = -1; }},
        {"a player level beyond reach", [](TeamModel& team) { team.level = 10'000; }},
        {"a long name", [&](TeamModel& team) { team.playerName = longText; }},
        {"a long id", [&](TeamModel& team) { team.playerId = longText; }},
        {"a long portrait", [&](TeamModel& team) { team.portriatId = longText; }},
        {"a long country", [&](TeamModel& team) { team.countryId = longText; }},
        {"a long rank", [&](TeamModel& team) { team.rankName = longText; }},
        {"a long slot", [&](TeamModel& team) { team.listCharacter[2].player = longText; }},
    };
    for (const TeamOwner owner : owners) {
        for (const auto& [fault, damage] : cases) {
            TeamModel team = Team();
            damage(team);
            EXPECT_EQ(PlayableTeam(team, owner), std::nullopt) << fault;
        }
        // The counterpart of the arena case above: one index lower is accepted, so the limit is
        // exactly the number of arenas.
        TeamModel lastArena = Team(LeagueName::ARENA);
        lastArena.rankIndex = arenaCount - 1;
        EXPECT_TRUE(PlayableTeam(lastArena, owner));
    }
}

TEST_F(PlayableTeamTest, TakesATeamAtEveryBound) {
    const std::string longestText(64, 'x');
    const auto ladderLength = static_cast<int>(RankLadder::Instance().listRank.size());
    // Each value is the last one accepted on its side, and the refusing test has its neighbour:
    // 9999 here and 10'000 there, or -1 here and -2 there.
    const std::pair<const char*, std::function<void(TeamModel&)>> cases[] = {
        {"one fighter", [](TeamModel& team) { team.listCharacter.resize(1); }},
        {"no rank", [](TeamModel& team) { team.rankIndex = -1; }},
        {"the top of the ladder", [&](TeamModel& team) { team.rankIndex = ladderLength - 1; }},
        {"a new player", [](TeamModel& team) { team.level = 0; }},
        {"the highest player level", [](TeamModel& team) { team.level = 9999; }},
        {"the longest name", [&](TeamModel& team) { team.playerName = longestText; }},
        {"the longest id", [&](TeamModel& team) { team.playerId = longestText; }},
        {"the longest portrait", [&](TeamModel& team) { team.portriatId = longestText; }},
        {"the longest country", [&](TeamModel& team) { team.countryId = longestText; }},
        {"the longest slot", [&](TeamModel& team) { team.listCharacter[2].player = longestText; }},
        // The arcade's league keeps the rank's name as it came.
        {"the longest rank",
         [&](TeamModel& team) {
             team.leagueName = "STORY";
             team.rankName = longestText;
         }},
    };
    for (const TeamOwner owner : owners) {
        for (const auto& [bound, change] : cases) {
            TeamModel team = Team();
            change(team);
            // Acceptance is all that is checked, since a value may still be rewritten on the way:
            // a rank index of -1, for one, empties the rank's name.
            EXPECT_TRUE(PlayableTeam(team, owner)) << bound;
        }
    }
}

} // namespace
} // namespace scrimo
