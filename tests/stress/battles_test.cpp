/*
 * Plays whole battles between computer fighters and checks that they end, log no unexpected errors
 * and leave no fighter idle for too long. The seed picks the mode and the line-up and is passed on
 * to the battle.
 */
#include "stress/stress.h"

#include "core/tables/character_lookup.h"
#include "drive/computer_battle.h"

namespace scrimo {
namespace {

using drive::ComputerBattle;
using Mode = ComputerBattle::Mode;

constexpr float longestIdle = 20;

std::vector<std::string> Heroes() {
    // The names are returned as copies, because this world ends with the function, before the
    // first battle creates its own.
    World world;
    std::vector<std::string> names;
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        names.push_back(hero.name);
    }
    return names;
}

/// One to three a side; in a death match also everyone against everyone, and in the arcade the player's side alone.
std::vector<PlayerInGame> AnyLineUp(Mode mode, const std::vector<std::string>& heroes, Random& random) {
    const bool isFreeForAll = mode == Mode::DeathMatch && random.Chance(0.5f);
    std::vector<PlayerInGame> lineUp;
    for (int side = 0; side < (mode == Mode::Arcade ? 1 : 2); ++side) {
        for (int count = random.Int(1, 4); count > 0; --count) {
            // In a free-for-all the team is the number of fighters already listed, so sides of 3
            // and 2 become teams 0 to 4. Otherwise the first three share team 0 and the other two
            // team 1.
            const int team = isFreeForAll ? static_cast<int>(lineUp.size()) : side;
            const int level = random.Int(1, 12);
            lineUp.push_back(ComputerFighter(Pick(heroes, random), team, level));
        }
    }
    return lineUp;
}

TEST(BattleStress, EveryBattleEndsOnEveryStage) {
    static constexpr Mode modes[] = {Mode::DeathMatch, Mode::Arena, Mode::Pvp, Mode::Arcade};
    PlayRounds(std::size(modes), [heroes = Heroes()](std::uint64_t seed) {
        Random random(seed);
        // Seed 6 gives 6 % 4 = 2, which is Pvp; four seeds in a row cover all the modes.
        const Mode mode = modes[seed % std::size(modes)];
        ComputerBattle battle(AnyLineUp(mode, heroes, random), seed, mode);
        WatchInvariants(battle.GetWorld());
        const drive::BattleReport report = battle.Play();
        fmt::print("{} fighters for {:.0f} s in {}\n", report.fighters.size(), report.seconds,
                   TheWorld().scenes.Active().Name());

        EXPECT_TRUE(report.hasEnded);
        EXPECT_THAT(UnexpectedErrors(battle.GetWorld()), testing::IsEmpty());
        for (const drive::FighterReport& fighter : report.fighters) {
            EXPECT_LT(fighter.longestIdle, longestIdle) << fighter.hero;
        }
    });
}

} // namespace
} // namespace scrimo
