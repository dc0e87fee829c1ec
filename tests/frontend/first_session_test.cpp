/*
 * Plays a new profile from the choice of a hero through the tutorial and an arcade run to a
 * restart, driving the game with the commands of a script. Launch starts a driver on the fixture's
 * folder, and the helpers then play on in whatever scene that driver has reached. What the run
 * should have paid is worked out from the result record that it leaves, and the restart must read
 * the same profile back from the folder.
 */
#include "battle/logic/arcade_game_logic.h"
#include "core/profile/user_account_model.h"
#include "core/records/prefs.h"
#include "drive/driver.h"
#include "engine/asset/assets.h"
#include "engine/ui/ui_query.h"
#include "fighters/player_control.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace scrimo {
namespace {

/// A new player's first evening, by taps and keys alone.
class FirstSession : public testing::Test {
protected:
    // A second call is the restart: emplace destroys the driver that is running before it builds
    // the next one, and both use the same folder.
    void Launch() { game.emplace(drive::DriverOptions{.dataFolder = folder.Path(), .printFrom = LogLevel::Error}); }

    /// Plays the keys of the tutorial's own journey, in a tutorial that is already open.
    void PlayTheLessons() {
        std::ostringstream file;
        file << std::ifstream(AssetPath("../tests/journeys/tutorial.drive")).rdbuf();
        const std::string opening = "scene Tutorial\n";
        const std::size_t start = file.str().find(opening);
        // Without this stop a missing line would go unnoticed: npos plus the 15 characters of the
        // opening wraps round to 14, and the script would start in the middle of some line.
        ASSERT_NE(start, std::string::npos);
        game->Run(file.str().substr(start + opening.size()));
    }

    /// Walks up to an enemy, and hits it or casts at it, until the run has ended.
    void Fight() {
        const ArcadeGameLogic& logic = *FindFirst<ArcadeGameLogic>();
        const PlayerControl& hero = *PlayerControl::listAllPlayer().at(0);
        constexpr const char* attacks[] = {"J", "J", "J", "K", "U", "J", "J", "I"};
        for (std::size_t turn = 0; turn < 5000 && !logic.isGameEnd; ++turn) {
            // The last fighter listed is looked up anew on each turn, since enemies come and go.
            // While the hero is alone in the list the way is zero, and he steps left and strikes
            // the air.
            const Vec3 way = PlayerControl::listAllPlayer().back()->Position() - hero.Position();
            // Depth comes first, then the distance along the lane: with the enemy at x 2 and z 1
            // the hero walks W until z is below 0.3, then D until x is below 1.6, and strikes from
            // there.
            const bool isInLane = std::abs(way.z) < 0.3f;
            const char* direction = isInLane ? (way.x > 0 ? "D" : "A") : (way.z > 0 ? "W" : "S");
            game->Run(fmt::format("hold {0}\nwait 0.07\nrelease {0}", direction));
            if (isInLane && std::abs(way.x) < 1.6f) {
                game->Run(fmt::format("key {}\nwait 0.1", attacks[turn % std::size(attacks)]));
            }
        }
        ASSERT_TRUE(logic.isGameEnd);
    }

    // Declared before the game so that it is destroyed after it, when the driver no longer uses
    // the folder.
    TemporaryFolder folder;
    std::optional<drive::Driver> game;
};

TEST_F(FirstSession, AsksForEachStarterByItsOwnNameAndGivesTheChosenOne) {
    Launch();
    game->Run("until text \"Choose your hero\"\nwait 1");
    for (const auto& [hero, question] : {std::pair{"Oskri", "Select Oskri?"},
                                         {"Pelorin", "Select Pelorin?"},
                                         {"Taglo", "Select Taglo?"},
                                         {"Oskri", "Select Oskri?"}}) {
        game->Run(fmt::format("tap {}\nwait 0.5", hero));
        EXPECT_THAT(VisibleTexts(), testing::Contains(question)) << hero;
    }
    game->Run("tap Confirm\nuntil scene Tutorial");
    const UserGameModel& profile = TheProfile();
    EXPECT_TRUE(profile.isSelectStarter);
    EXPECT_EQ(profile.currentPortraitId, "OskriRise");
    EXPECT_THAT(profile.listUnlockPotrait, testing::Contains("OskriRise"));
    EXPECT_TRUE(profile.GetCardById("Oskri")->IsOwnedHero());
}

TEST_F(FirstSession, LeadsThroughTheTutorialAndAnArcadeRunAndIsThereAfterARestart) {
    Launch();
    game->Run(R"(until text "Choose your hero"
                 wait 1
                 tap Pelorin
                 wait 0.5
                 tap Confirm
                 until scene Tutorial)");
    // An ASSERT inside a helper ends only that helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(PlayTheLessons());
    game->Run(R"(wait 1
                 tap Arcade
                 wait 0.5
                 tap Enter
                 until scene Team
                 expect /profile/stamina/_currentQuantity == 4
                 wait 1
                 tap Fight
                 until scene Arcade
                 until text "WAVE 1"
                 wait 3)");
    ASSERT_NO_FATAL_FAILURE(Fight());
    game->Run("until scene ArcadeResult\nwait 1");

    // How far those keys get depends on the balance of the day; what the run pays does not.
    const ArcadeResult run = prefs::GetRecord<ArcadeResult>(GlobalPrefKey::StrLastArcadeResult).value();
    const bool isWin = run.winnerTeam == 0;
    EXPECT_GT(run.beatWave, 0);
    game->Run(R"(tap Done
                 until text "A word from the islands"
                 wait 3.5
                 tap Close
                 until text Battle!
                 wait 1
                 expect /prefs/IntPendingInterstitial == 0
                 expect /errors == [])");
    // A copy, because the profile behind TheProfile() is replaced by the second launch and is then
    // compared with this one.
    const UserGameModel earned = TheProfile();
    EXPECT_EQ(earned.goldAmount, 300 + 8 * run.beatWave);
    EXPECT_EQ(earned.diamondAmount, isWin ? 40 : 30);
    // A lost run pays for its progress, rounded down: 0.5 gives 2.5 and so 2 points.
    EXPECT_EQ(earned.currentPlayerExp, isWin ? 10 : FloorToInt(run.progress * 5));
    EXPECT_EQ(earned.stamina.currentQuantity(), 4);

    // No orderly quit: a phone simply ends the game.
    Launch();
    game->Run("until text Battle!\nexpect /scene == Menu");
    EXPECT_EQ(TheProfile(), earned);
}

} // namespace
} // namespace scrimo
