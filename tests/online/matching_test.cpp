/*
 * Checks that the matching screen takes one playable opponent from a hub, stores it in the
 * preferences and reports this through its two callbacks. Some tests use a local hub, while the
 * later fixtures play the hub over the loopback server's sockets. That exchange has a fixed order:
 * protocol handshake, greeting, a HelloAck that carries a token, the player's team, and a
 * MatchResult enciphered with the token. Nothing moves unless the world is stepped, so every wait
 * steps it.
 */
#include "online/cloud_match_making.h"

#include "core/records/prefs.h"
#include "core/save/local_credential.h"
#include "core/tables/playable_team.h"
#include "hub/team_hub.h"
#include "online/packets.h"
#include "services/loopback_server.h"
#include "services/services.h"
#include "support/mutation.h"
#include "support/profile_test.h"
#include "support/rounds.h"
#include "support/sample_team.h"

namespace scrimo {
namespace {

using testing::HasSubstr;

class Matching : public ProfileTest {
protected:
    Matching() { profile.AddItem("Taglo", 1); }

    /// A matching screen that has just been shown.
    CloudMatchMaking& ShowScreen(LeagueName league = LeagueName::STANDARD) {
        const auto recipe = [this, league](SceneObject& object) {
            auto& screen = object.Add<CloudMatchMaking>();
            screen.matchingLeague = league;
            // Both callbacks add to one string, so a comparison checks their order and number at
            // once.
            screen.onReceivedData.Bind([this] { events += "received "; });
            screen.onComplete.Bind([this] { events += "complete "; });
        };
        return CreateObject("Matching", recipe).Require<CloudMatchMaking>();
    }

    bool RunUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            world.Step();
            return condition();
        });
    }

    // Fails the test by an exception if no opponent is stored, so call it only after one was
    // received.
    static TeamModel Opponent() { return prefs::GetRecord<TeamModel>(GlobalPrefKey::StrOpponentTeam).value(); }

    std::string events;
};

TEST_F(Matching, TheGamesOwnHubAnswersEachNewScreen) {
    ProvideLocalHub(world);
    for (const LeagueName league : {LeagueName::BRAWL, LeagueName::ARENA}) {
        events.clear();
        const CloudMatchMaking& screen = ShowScreen(league);
        // The screen switches itself off once the match is complete.
        ASSERT_TRUE(RunUntil([&] { return !screen.Object().IsActive(); }));
        EXPECT_EQ(events, "received complete ");
        // The preference still holds the opponent of the pass before, so the league tells a new
        // one from a leftover.
        EXPECT_EQ(Opponent().leagueName, EnumName(league));
        EXPECT_EQ(profile.GetTeam(league)->playerId, local_credential::GetOrCreateLocalPlayerId());
        // Once it has its match, the game holds no place of the hub, so a player in the menu has none to lose.
        EXPECT_TRUE(RunUntil([&] { return world.Find<TeamHub>()->ClientCount() == 0; }));
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(Matching, ACancelledRequestDoesNotFetchTheNextOpponent) {
    ProvideLocalHub(world);
    // Both screens would store their opponent in the same preference, so a late answer to the
    // hidden one would show up as BRAWL.
    ShowScreen(LeagueName::BRAWL).Object().SetActive(false);
    ShowScreen(LeagueName::STANDARD);
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_EQ(Opponent().leagueName, "STANDARD");
}

/// The test plays the hub.
class MatchingByHand : public Matching {
protected:
    // The ciphers below are built from the settings before this body runs; only the address is
    // changed here.
    MatchingByHand() {
        settings.hub.host = "127.0.0.1";
        settings.hub.port = server.Port();
    }

    // Needs the link that AcceptGreeting makes. If nothing comes within the time limit, value()
    // throws.
    HubMessage Hear() {
        std::optional<HubMessage> message;
        EXPECT_TRUE(RunUntil([&] { return (message = hub->Receive()).has_value(); }));
        return message.value();
    }

    // The steps give the screen time to deal with the message, so a test can also check that
    // nothing came of it.
    void Say(const char* method, std::string argument) {
        hub->Send({.target = method, .arguments = {std::move(argument)}});
        world.Step(10);
    }

    // Takes the newest connection through the protocol handshake and the greeting, and stops
    // before HelloAck, which is left to the test. It can be called again after a hang-up.
    void AcceptGreeting() {
        ASSERT_TRUE(RunUntil([&] { return !server.sockets.empty(); }));
        hub.emplace(std::move(server.sockets.back()), HubTiming{});
        // With the list empty, a later call waits for a new connection and does not take up an old
        // one.
        server.sockets.clear();
        // The first record is the protocol handshake. The client's greeting is the one after it,
        // enciphered with the pass phrase from the settings.
        Hear();
        hub->Send({.type = HubMessage::Type::Handshake});
        ASSERT_EQ(handshake.Decrypt(Hear().arguments.at(0)), "{}");
    }

    std::string ResultWith(TeamModel team) const {
        return token.Encrypt(TeamMatchingResultPackage(std::move(team)).ToText());
    }

    Settings& settings = TheServices().settings;
    const StringCipher handshake{settings.hub.passPhrase, settings.cipherSalt};
    const StringCipher token{"secret token", settings.cipherSalt};
    // Members are initialised in the order of declaration, so the handshake cipher must stand
    // above this line.
    const std::string helloAck = handshake.Encrypt("secret token");
    LoopbackServer server{TheServices().network};
    // Empty until AcceptGreeting; resetting it hangs up.
    std::optional<HubLink> hub;
};

TEST_F(MatchingByHand, TakesOnlyTheFirstPlayableResultAndLogsNoToken) {
    ShowScreen();
    AcceptGreeting();
    // No token has been handed out yet, so the screen cannot read this result and must drop it.
    Say("MatchResult", ResultWith(SampleTeam("Too early")));
    // An unreadable HelloAck is only logged; the connection stays open for the sound one that
    // follows.
    Say("HelloAck", "rubbish");
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "HelloAck Error"));
    Say("HelloAck", helloAck);
    // The seconds are left out of the expected time, since the world has been stepped since the
    // test began.
    EXPECT_THAT(token.Decrypt(Hear().arguments.at(0)),
                testing::AllOf(HasSubstr(R"("characterName":"Taglo")"),
                               HasSubstr(R"("cmd":null,"token":null,"t":"2025-06-16T12:00:)")));

    // Each entry spoils one thing in a team that is otherwise taken, so the refusal can have no
    // other cause. The second makes a copy first, because assign may not be given a reference into
    // the list it overwrites.
    const std::function<void(TeamModel&)> spoilers[] = {
        [](TeamModel& team) { team.listCharacter.clear(); },
        [](TeamModel& team) { team.listCharacter.assign(4, PlayerInGame(team.listCharacter[0])); },
        [](TeamModel& team) { team.listCharacter[0].characterName = "Nobody"; },
        [](TeamModel& team) { team.leagueName = "CHAMPIONS"; },
        [](TeamModel& team) { team.rankIndex = 1'000'000; },
        [](TeamModel& team) { team.playerId = std::string(1000, 'i'); },
    };
    for (const auto& spoil : spoilers) {
        TeamModel team = SampleTeam("Spoilt");
        spoil(team);
        Say("MatchResult", ResultWith(team));
    }
    // The second text is sound but enciphered with the other cipher; the third deciphers well but
    // holds a number where the team belongs.
    for (const std::string& unreadable : {std::string(), helloAck, token.Encrypt("{\"Team\":7}")}) {
        Say("MatchResult", unreadable);
    }
    EXPECT_EQ(events, "");

    Say("MatchResult", ResultWith(SampleTeam("Ada")));
    // This team is playable too, but comes after the match was made, so it must neither replace
    // Ada nor raise another event.
    Say("MatchResult", ResultWith(SampleTeam("Bo")));
    // The screen completes some time after it has received its opponent.
    world.RunFor(3);
    EXPECT_EQ(events, "received complete ");
    EXPECT_EQ(Opponent(), SampleTeam("Ada"));
    EXPECT_FALSE(world.log.Contains(LogLevel::Info, helloAck));
    EXPECT_FALSE(world.log.Contains(LogLevel::Info, "secret token"));
}

TEST_F(MatchingByHand, TakesCardLevelsOnlyWithinTheTopCardLevel) {
    ShowScreen();
    AcceptGreeting();
    Say("HelloAck", helloAck);
    // Takes the player's own team off the link; its content does not matter here.
    Hear();
    TeamModel team = SampleTeam("Mighty");
    // One value far above the range, one just below and one just above: 999 becomes 30, 0 becomes
    // 1 and 31 becomes 30.
    team.listCharacter[0] = {
        .player = "AI", .characterName = "Vosk", .level = 999, .skill1Level = 0, .skill2Level = 31};
    Say("MatchResult", ResultWith(team));
    EXPECT_EQ(events, "received ");
    const PlayerInGame vosk = Opponent().listCharacter.at(0);
    EXPECT_EQ((std::array{vosk.level, vosk.skill1Level, vosk.skill2Level}), (std::array{30, 1, 30}));
}

TEST_F(MatchingByHand, AfterAHangUpTheScreenWaitsAndANewTryWorks) {
    SceneObject& screen = ShowScreen().Object();
    AcceptGreeting();
    hub.reset();
    ASSERT_TRUE(RunUntil([&] { return world.log.Contains(LogLevel::Info, "Connection Closed"); }));
    EXPECT_TRUE(screen.IsActive());

    // Hiding and showing the same object must open a new connection, or the next AcceptGreeting
    // would wait in vain.
    screen.SetActive(false);
    screen.SetActive(true);
    AcceptGreeting();
    Say("HelloAck", helloAck);
    Say("MatchResult", ResultWith(SampleTeam("Ada")));
    EXPECT_EQ(events, "received ");
}

class MatchingStress : public MatchingByHand {
protected:
    /// Shows the screen, says all that a hub would, one text of it damaged, and hangs up.
    void AnswerWithDamage(SceneObject& screen, Random& random) {
        // Counts down by one with each text passed, and the text that meets zero is damaged. A
        // draw of 0 hits the negotiation, 1 the handshake answer, 2 the HelloAck and 3 the
        // MatchResult record.
        int untilDamage = random.Int(0, 8);
        const auto pass = [&](const std::string& text) { return untilDamage-- == 0 ? MutateJson(text, random) : text; };
        const auto call = [&](const char* method, const std::string& argument) {
            // The separator is added after the damage, so each record still ends where it should.
            return pass(fmt::format(R"({{"type":1,"target":"{}","arguments":["{}"]}})", method, argument)) + '\x1e';
        };
        // Starts from the sound text every time, so that damage does not pile up over the turns.
        negotiation = pass(soundNegotiation);
        std::string said = pass("{}") + '\x1e';
        said += call("HelloAck", helloAck);
        // The argument is built before call passes its record. Three texts have been passed by
        // then, so a draw of 4 leaves 1 here: the packet is damaged before it is enciphered, and
        // the record around it stays whole. This lets damage get past the cipher to the team
        // itself.
        said += call("MatchResult", token.Encrypt(untilDamage > 0 ? MutateJson(packet, random) : packet));

        // Otherwise the closing line of the turn before would end the wait at once.
        world.log.Clear();
        screen.SetActive(true);
        EXPECT_TRUE(RunUntil([&] {
            // Takes the sockets out of the server, says everything without waiting for the client,
            // and hangs up as they are destroyed after the loop. A damaged negotiation may bring
            // no socket at all.
            for (const auto& socket : std::exchange(server.sockets, {})) {
                socket->Send(said);
            }
            return world.log.Contains(LogLevel::Info, "Connection Closed");
        }));
        screen.SetActive(false);
    }

    // A reference to the live answer of the server, so an assignment changes what the next
    // negotiation gets.
    std::string& negotiation = server.answers.at("/teamhub/negotiate").body;
    const std::string soundNegotiation = negotiation;
    const std::string packet = TeamMatchingResultPackage(SampleTeam("Ada")).ToText();
};

TEST_F(MatchingStress, TakesNoUnplayableTeamFromDamagedMessages) {
    SceneObject& screen = ShowScreen().Object();
    // Hidden first, so that each turn starts its own connection by showing the screen.
    screen.SetActive(false);
    PlayRounds(1, [&](std::uint64_t seed) {
        Random random(seed);
        for (int turn = 0; turn < 100; ++turn) {
            AnswerWithDamage(screen, random);
            // The events are not cleared between turns: from the first team on, every turn checks
            // the stored one. A team is playable as it stands if PlayableTeam gives it back
            // unchanged.
            EXPECT_TRUE(events.empty() || PlayableTeam(Opponent(), TeamOwner::AnotherPlayer) == Opponent());
        }
    });
    // Shows that some team did get through; otherwise the check above might never have looked at
    // one.
    EXPECT_THAT(events, HasSubstr("received"));
}

} // namespace
} // namespace scrimo
