#include "hub/team_hub.h"

#include "core/records/stored_form.h"
#include "core/tables/playable_team.h"
#include "core/tables/rank_ladder.h"
#include "online/packets.h"
#include "services/loopback_server.h"
#include "services/network/hub_connection.h"
#include "support/mutation.h"
#include "support/rounds.h"
#include "support/sample_team.h"
#include "support/world_test.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace scrimo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Raises the soft limit of open files as far as `needed`, if the hard limit allows, and tells whether it is there.
bool AllowOpenFiles(rlim_t needed) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return false;
    }
    if (limit.rlim_cur < needed) {
        limit.rlim_cur = std::min(needed, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur >= needed;
}

using MatchmakerTest = WorldTest;

TEST_F(MatchmakerTest, AnswersWithAnotherPlayerOfTheLeagueAndTheNearestRank) {
    Matchmaker matchmaker(1);
    matchmaker.Match(SampleTeam("Ada", 1));
    EXPECT_THAT(matchmaker.Match(SampleTeam("Ada", 2)).playerId, testing::StartsWith("house:"));
    matchmaker.Match(SampleTeam("Bo", 7));
    matchmaker.Match(SampleTeam("Cy", 3, "BRAWL"));
    matchmaker.Match(SampleTeam("Far", std::numeric_limits<int>::min()));

    EXPECT_EQ(matchmaker.Match(SampleTeam("Me", 0)), SampleTeam("Ada", 2));
    EXPECT_EQ(matchmaker.Match(SampleTeam("Me", 5)).playerId, "Bo");

    for (std::size_t count = 0; count < Matchmaker::teamsRemembered; ++count) {
        matchmaker.Match(SampleTeam(std::to_string(count)));
    }
    EXPECT_THAT(matchmaker.Match(SampleTeam("Me", 3, "BRAWL")).playerId, testing::StartsWith("house:"));
}

TEST_F(MatchmakerTest, HouseTeamsGrowWithTheRankAtTheSendersLevel) {
    Matchmaker matchmaker(1);
    const int lastRank = static_cast<int>(RankLadder::Instance().listRank.size()) - 1;
    for (const auto& [rank, size] : {std::pair{-1, 1u}, {0, 1u}, {2, 2u}, {4, 3u}, {lastRank, 3u}}) {
        const TeamModel house = matchmaker.Match(SampleTeam("Me", rank));
        EXPECT_EQ(PlayableTeam(house, TeamOwner::AnotherPlayer), house);
        EXPECT_EQ(house.listCharacter.size(), size);
        EXPECT_EQ(house.listCharacter.back().level, 3);
    }
}

TEST_F(MatchmakerTest, HouseTeamsLeaveTheSendersOwnHeroesAlone) {
    Matchmaker matchmaker(1);
    TeamModel korvu = SampleTeam("Me");
    korvu.listCharacter[0].characterName = "korvu";
    for (int match = 0; match < 50; ++match) {
        EXPECT_NE(matchmaker.Match(korvu).listCharacter.at(0).characterName, "Korvu");
    }
}

class TeamHubTest : public WorldTest {
protected:
    /// Sends records as they stand, and returns all that the hub says until it hangs up.
    std::string SayUntilDropped(const std::string& text) {
        const auto socket = network.OpenSocket(url);
        socket->Send(text);
        std::string heard;
        EXPECT_TRUE(Eventually([&] {
            Poll();
            heard += socket->Receive().value_or("");
            return socket->IsClosed();
        }));
        return heard;
    }

    /// A player's session with the hub, step by step.
    class Player {
    public:
        explicit Player(TeamHubTest& fixture) : fixture(fixture), client(fixture.network, fixture.url) {
            client.onConnected = [this] { client.Send("Hello", this->fixture.handshake.Encrypt("{}")); };
            client.onError = [this](const std::string& error) { outcome = error; };
            client.On("HelloAck", [this](const std::string& argument) {
                const std::string& text = *this->fixture.tokens.insert(this->fixture.handshake.Decrypt(argument)).first;
                token.emplace(text, this->fixture.settings.cipherSalt);
            });
            client.On("MatchResult", [this](const std::string& argument) {
                const std::string team = nlohmann::json::parse(token->Decrypt(argument)).at("Team").dump();
                TeamModel& handedOut = this->fixture.handedOut;
                handedOut = FromJson<TeamModel>(team).value();
                // Whatever the hub hands on is a team that a game would take as it stands.
                EXPECT_EQ(PlayableTeam(handedOut, TeamOwner::AnotherPlayer), handedOut);
                outcome = handedOut.playerName;
            });
            client.Start();
        }

        /// Whether the hub answered Hello; when it did not, `Ask` tells why.
        bool Greet() {
            RunUntil([&] { return token.has_value(); });
            return token.has_value();
        }

        /// The opponent's name, or the hub's complaint.
        std::string Ask(const std::string& packet) {
            if (Greet()) {
                client.Send("Matching", token->Encrypt(packet));
            }
            RunUntil([&] { return outcome.has_value(); });
            return outcome.value_or("Hung up");
        }

    private:
        /// Or until the session is over.
        void RunUntil(const std::function<bool()>& isReached) {
            Eventually([&] {
                fixture.Poll();
                client.Poll();
                return isReached() || outcome || client.CurrentState() == HubConnection::State::Closed;
            });
        }

        TeamHubTest& fixture;
        HubConnection client;
        std::optional<StringCipher> token;
        std::optional<std::string> outcome;
    };

    std::string Match(const std::string& packet) { return Player(*this).Ask(packet); }

    static std::string Packet(TeamModel team) { return TeamMatchingResultPackage(std::move(team)).ToText(); }
    std::string Match(TeamModel team) { return Match(Packet(std::move(team))); }

    static std::string Call(const char* method, const std::string& argument) {
        return fmt::format(R"({{"type":1,"invocationId":"7","target":"{}","arguments":["{}"]}})", method, argument) +
               '\x1e';
    }

    void Poll() {
        network.Poll();
        hub.Poll();
    }

    const std::string greeting = "{\"protocol\":\"json\",\"version\":1}\x1e";
    Settings settings = Settings::Defaults();
    StringCipher handshake{settings.hub.passPhrase, settings.cipherSalt};
    Network network;
    TeamHub hub{network, settings};
    Url url{"127.0.0.1", hub.Port(), "/teamhub"};
    std::set<std::string> tokens;
    TeamModel handedOut; ///< By the latest match.
};

TEST_F(TeamHubTest, CompletesACallThatAwaitsItsResult) {
    EXPECT_THAT(SayUntilDropped(greeting + Call("hello", handshake.Encrypt("{}")) + "{\"type\":7}\x1e"),
                testing::AllOf(testing::StartsWith("{}\x1e"), HasSubstr("HelloAck"),
                               testing::EndsWith("{\"invocationId\":\"7\",\"type\":3}\x1e")));
}

TEST_F(TeamHubTest, DropsClientsThatMisbehaveAndServesTheOthers) {
    const auto neverSpeaks = network.OpenSocket(url);
    Match(SampleTeam("Ada"));

    const std::pair<std::string, const char*> cases[] = {
        {"rubbish\x1e", ""},
        {"{\"protocol\":\"other\",\"version\":1}\x1e", "Only version 1"},
        {Call("Hello", handshake.Encrypt("{}")), ""},
        {greeting + Call("Hello", StringCipher("guess", settings.cipherSalt).Encrypt("{}")), "cannot be deciphered"},
        {greeting + Call("Hello", ""), "cannot be deciphered"},
        {greeting + Call("Matching", "AAAA"), "Hello must come first"},
        {greeting + Call("Shutdown", ""), "no such method"},
        {greeting + std::string(maxNetworkMessageSize, 'x'), ""},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT(SayUntilDropped(text), testing::AllOf(HasSubstr(complaint), testing::Not(HasSubstr("HelloAck"))));
    }
    const std::string deep = "{\"Team\":" + std::string(20'000, '[') + std::string(20'000, ']') + "}";
    for (const std::string& outcome : {Match(TeamModel{}), Match(SampleTeam(std::string(5000, 'n'))), Match(deep)}) {
        EXPECT_EQ(outcome, "The team is not valid");
    }

    EXPECT_EQ(Match(SampleTeam("Bo")), "Ada");
    EXPECT_EQ(tokens.size(), 5u);
}

TEST_F(TeamHubTest, HandsOnAPeersTeamOnlyWithinTheBoundsOfAGame) {
    TeamModel mighty = SampleTeam("Mighty");
    mighty.listCharacter.assign(3, {.player = "AI", .characterName = "Vosk", .team = 0, .level = 999});
    for (PlayerInGame& fighter : mighty.listCharacter) {
        fighter.skill1Level = fighter.skill2Level = 999;
    }
    Match(mighty);
    EXPECT_EQ(Match(SampleTeam("Bo")), "Mighty");
    for (const PlayerInGame& fighter : handedOut.listCharacter) {
        EXPECT_THAT((std::array{fighter.level, fighter.skill1Level, fighter.skill2Level}), testing::Each(30));
    }

    TeamModel impostor = SampleTeam("Wickwick");
    impostor.playerId = "house:Wickwick";
    EXPECT_EQ(Match(impostor), "The team is not valid");
    TeamModel stranger = SampleTeam("Cy");
    stranger.leagueName = "CHAMPIONS";
    EXPECT_EQ(Match(stranger), "The team is not valid");
    EXPECT_EQ(Match(SampleTeam("Di")), "Bo");
}

TEST_F(TeamHubTest, ComparesThePeersTextsWhole) {
    TeamModel shouting = SampleTeam("Shouting");
    shouting.listCharacter[0].characterName = "vOsK";
    Match(shouting);
    EXPECT_EQ(Match(SampleTeam("Bo")), "Shouting");
    EXPECT_EQ(handedOut.listCharacter.at(0).characterName, "Vosk");

    for (const std::string& id : std::initializer_list<std::string>{"HOUSE:Wickwick",
                                                                    "House:Wickwick",
                                                                    " house:Wickwick",
                                                                    "\thouse:Wickwick",
                                                                    {"\0house:Wickwick", 15},
                                                                    "\u00A0\uFEFF HoUsE:Wickwick"}) {
        TeamModel impostor = SampleTeam("Wickwick");
        impostor.playerId = id;
        EXPECT_EQ(Match(impostor), "The team is not valid") << id;
    }
    TeamModel tailed = SampleTeam("Tailed");
    tailed.leagueName = std::string("STANDARD\0", 9) + std::string(40'000, 'x');
    EXPECT_EQ(Match(tailed), "The team is not valid");
    TeamModel housemate = SampleTeam("Housemate");
    housemate.playerId = "my house:1";
    EXPECT_EQ(Match(housemate), "Bo");
}

TEST_F(TeamHubTest, HangsUpOnAClientThatNeverSpeaks) {
    TeamHub impatient(network, settings, {.timing = {.silenceLimit = 5ms}});
    const auto socket = network.OpenSocket({"127.0.0.1", impatient.Port(), "/teamhub"});
    EXPECT_TRUE(Eventually([&] {
        network.Poll();
        impatient.Poll();
        return socket->IsClosed();
    }));
    EXPECT_EQ(impatient.ClientCount(), 0u);
}

TEST_F(TeamHubTest, KeepsItsPlayersWhileSilentSocketsCrowdInAndServesNewOnesOnceTheyAreClosed) {
    constexpr std::size_t silentCount = 600;
    // Both ends of each socket are in this process.
    if (!AllowOpenFiles(2 * silentCount + 100)) {
        GTEST_SKIP() << "The hard limit of open files is below " << 2 * silentCount + 100;
    }
    Match(SampleTeam("Bo"));
    Player ada(*this);
    ASSERT_TRUE(ada.Greet());

    // Half of them shake hands and then say nothing; the others not even that.
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<WebSocket>> silent;
    for (std::size_t count = 0; count < silentCount; ++count) {
        silent.push_back(network.OpenSocket(url));
        if (count % 2 == 1) {
            silent.back()->Send(greeting);
        }
    }
    const auto closedCount = [&] {
        Poll();
        return std::ranges::count_if(silent, [](const auto& socket) {
            socket->Receive();
            return socket->IsClosed();
        });
    };
    // Each is taken or turned away.
    ASSERT_TRUE(Eventually([&] { return closedCount() + hub.ClientCount() >= silentCount; }));
    EXPECT_EQ(hub.ClientCount(), TeamHub::maxClients);

    EXPECT_THAT(Player(*this).Ask(Packet(SampleTeam("Al"))), HasSubstr("full"));
    EXPECT_EQ(ada.Ask(Packet(SampleTeam("Ada"))), "Bo");

    EXPECT_TRUE(Eventually([&] { return closedCount() == silentCount; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, HubTiming{}.silenceLimit)
        << "Only the limit on silence closed them";
    EXPECT_EQ(hub.ClientCount(), 1u);
    EXPECT_EQ(Match(SampleTeam("Cy")), "Ada");
}

using HubStress = TeamHubTest;

TEST_F(HubStress, SurvivesDamagedMessages) {
    const std::string hello = Call("Hello", handshake.Encrypt("{}"));
    const std::string packet = TeamMatchingResultPackage(SampleTeam("Ada")).ToText();
    PlayRounds(1, [&](std::uint64_t seed) {
        Random random(seed);
        for (int turn = 0; turn < 50; ++turn) {
            std::string records[] = {greeting, hello, Call("Matching", handshake.Encrypt(packet))};
            std::string& record = records[random.Index(std::size(records))];
            record = MutateJson(record.substr(0, record.size() - 1), random) + '\x1e';
            SayUntilDropped(records[0] + records[1] + records[2] + "{\"type\":7}\x1e");
            Match(MutateJson(packet, random));
        }
        // Far up the ladder from the damaged ones.
        const int lastRank = static_cast<int>(RankLadder::Instance().listRank.size()) - 1;
        Match(SampleTeam("Bo", lastRank));
        EXPECT_EQ(Match(SampleTeam("Cy", lastRank)), "Bo");
    });
}

} // namespace
} // namespace scrimo
