/*
 * Plays the matching screen by taps and keys and checks where the player ends up, what stamina it
 * costs and which opponent is stored. The hub's address lies in the shared settings, so each test
 * changes it before it taps Enter.
 */
#include "core/records/prefs.h"
#include "engine/ui/ui_query.h"
#include "hub/team_hub.h"
#include "services/loopback_server.h"
#include "services/services.h"
#include "support/menu_test.h"

namespace scrimo {
namespace {

class MatchingScreen : public MenuTest {
protected:
    static void UseHubAt(int port) {
        TheServices().settings.hub.host = "127.0.0.1";
        TheServices().settings.hub.port = port;
    }

    int Stamina() const { return profile.Balance(KVCurrency::STAMINA).value(); }
};

TEST_F(MatchingScreen, AMatchThatFailsOrIsLeftCostsNothing) {
    // The system still takes connections for a listener on this network, but without a poll
    // nothing answers them.
    Network neverPolled;
    const LoopbackServer silent(neverPolled);
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // any more.
    const int nobodyHome = LoopbackServer(neverPolled).Port();
    Tap({"Standard"});
    for (const auto& [port, wayOut] : {std::pair{nobodyHome, "tap Cancel"}, {silent.Port(), "key Escape"}}) {
        UseHubAt(port);
        driver.Run(fmt::format("tap Enter\nwait 5\nuntil text Searching 1\n{}\nwait 0.5", wayOut));
        EXPECT_EQ(Route(), "/play/standard");
    }

    TheServices().settings.hub.host.clear();
    driver.Run("tap Enter\nuntil text \"Opponent found!\"\nwait 0.95\nkey Escape\nwait 3");
    EXPECT_EQ(Route(), "/play/standard");
    EXPECT_EQ(Stamina(), 5);

    // Only a match that reaches the Team scene is paid for: 5 becomes 4.
    driver.Run("tap Enter\nuntil scene Team");
    EXPECT_EQ(Stamina(), 4);
}

TEST_F(MatchingScreen, AGameGetsTheTeamThatAnotherSentToTheSameHub) {
    // A name and a team stored before names were read as they are shown.
    profile.userName = "<size=50%>\u202EBo\u200B";
    profile.teamStandard.playerName = profile.userName;
    TeamHub hub(TheServices().network, TheServices().settings);
    std::set<std::string> seen;
    const auto playStandard = [&](drive::Driver& game) {
        game.Run("tap Standard\nwait 0.5");
        UseHubAt(hub.Port());
        game.Run("tap Enter");
        // Both games and the hub share this thread, so each turn must step them all. Texts are
        // gathered at every step, to catch those shown only for a moment.
        return Eventually([&] {
            world.Step();
            hub.Poll();
            game.GetWorld().Step();
            std::ranges::copy(VisibleTexts(), std::inserter(seen, seen.end()));
            return game.GetWorld().scenes.Active().Name() == "Team";
        });
    };
    // This game goes first, so that its team is with the hub when the other asks.
    ASSERT_TRUE(playStandard(driver));
    EXPECT_THAT(seen, testing::Each(testing::Not(testing::HasSubstr("\u202E")))) << "not even on the player's own card";

    drive::Driver other({.seed = 2, .printFrom = LogLevel::Error});
    EnterMenu(other);
    seen.clear();
    ASSERT_TRUE(playStandard(other));
    TeamModel handedOn = profile.teamStandard;
    // The stored name loses its four markup signs and the two invisible characters, and keeps the
    // letters and digits between them.
    handedOn.playerName = "size50Bo";
    EXPECT_EQ(prefs::GetRecord<TeamModel>(GlobalPrefKey::StrOpponentTeam), handedOn);
    EXPECT_TRUE(seen.contains("size50Bo")) << "a name holds no markup, nor anything that shows nothing";
}

} // namespace
} // namespace scrimo
