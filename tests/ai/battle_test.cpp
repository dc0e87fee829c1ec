/*
 * Plays whole battles between computer fighters and checks their reports. Play builds the line-up
 * and runs one battle from a seed; the tests then look at whether it ended, what the fighters did,
 * and whether the seed alone decides the course. They judge general limits and not exact results,
 * so a change of balance need not break them.
 */
#include "drive/computer_battle.h"

#include <gmock/gmock.h>

namespace scrimo::drive {
namespace {

using testing::Each;
using testing::Gt;
using testing::HasSubstr;

/// Heroes in turn for one team and the other.
using Heroes = std::vector<std::string>;

BattleReport Play(const Heroes& heroes, std::uint64_t seed,
                  ComputerBattle::Mode mode = ComputerBattle::Mode::DeathMatch) {
    std::vector<PlayerInGame> lineUp;
    for (const std::string& hero : heroes) {
        // The size before the insertion picks the team: the heroes at 0, 2 and 4 join team 0,
        // those at 1, 3 and 5 team 1.
        lineUp.push_back(ComputerFighter(hero, static_cast<int>(lineUp.size() % 2)));
    }
    return ComputerBattle(lineUp, seed, mode).Play();
}

class ComputerBattles : public testing::TestWithParam<Heroes> {};

TEST_P(ComputerBattles, AreFoughtToTheEndWithBothSkills) {
    const BattleReport report = Play(GetParam(), 1);
    EXPECT_TRUE(report.hasEnded);
    // A fatal slip on a peel has no killer, which the battle reports as an error.
    EXPECT_THAT(report.errors, Each(HasSubstr("need implement killer")));
    for (const FighterReport& fighter : report.fighters) {
        // Each count in `casts` must be above zero, so a skill that the computer never manages to
        // use fails the test under its hero's name.
        EXPECT_THAT(fighter.casts, Each(Gt(0))) << fighter.hero;
        EXPECT_LT(fighter.longestIdle, 10) << fighter.hero;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHero, ComputerBattles,
                         testing::Values(Heroes{"Pelorin", "Oskri"}, Heroes{"Taglo", "Korvu"},
                                         Heroes{"Dravik", "Trundax"}, Heroes{"Torvak", "Mesko"},
                                         Heroes{"Pexil", "Quillor"}, Heroes{"Sparvok", "Skorrid"},
                                         Heroes{"Aulana", "Vharun", "Pyravix", "Vosk", "Korvu", "Morgrath"}));

// Arena mode is held to an end and to no long idling; casts and errors are not checked here.
TEST(ComputerBattle, TeamsFightItOutAroundTheArenasPit) {
    const BattleReport report =
        Play({"Aulana", "Skorrid", "Mesko", "Pexil", "Trundax", "Vosk"}, 1, ComputerBattle::Mode::Arena);
    EXPECT_TRUE(report.hasEnded);
    EXPECT_THAT(report.fighters, Each(testing::Field(&FighterReport::longestIdle, testing::Lt(10))));
}

TEST(ComputerBattle, TheSameSeedGivesTheSameBattle) {
    const Heroes heroes{"Pelorin", "Mesko"};
    const float seconds = Play(heroes, 5).seconds;
    // Exact equality of the floats is intended: a single step that differs between two runs can
    // shift the length. The other seed must give another length, which shows that the seed has an
    // effect at all.
    EXPECT_EQ(Play(heroes, 5).seconds, seconds);
    EXPECT_NE(Play(heroes, 6).seconds, seconds);
}

TEST(ComputerBattle, ANewcomerCanWinOne) {
    const auto wins = [](std::uint64_t seed) {
        return ComputerBattle({NewcomerFighter("Pelorin", 0), ComputerFighter("Korvu", 1)}, seed)
            .Play()
            .fighters[0]
            .isWin;
    };
    // One win in eight seeds is enough, and the search stops at the first. The test fails only if
    // the newcomer loses all eight.
    EXPECT_TRUE(std::ranges::any_of(std::array{1, 2, 3, 4, 5, 6, 7, 8}, wins));
}

} // namespace
} // namespace scrimo::drive
