#include "hub/team_hub.h"

#include "core/records/stored_form.h"
#include "core/tables/playable_team.h"
#include "core/tables/rank_ladder.h"
#include "online/packets.h"
#include "services/crypto/crypto.h"
#include "services/loopback_server.h"
#include "services/network/hub_connection.h"
#include "support/hub_program.h"
#include "support/mutation.h"
#include "support/one_host_network.h"
#include "support/rounds.h"
#include "support/sample_team.h"
#include "support/world_test.h"

#include <nlohmann/json.hpp>
#include <thread>

namespace scrimo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class MatchmakerTest : public WorldTest {
protected:
    /// Each player asks from a machine of its own unless an address is given, and on a connection of its own unless
    /// one is given.
    TeamModel Match(const TeamModel& team, std::string address = {}, std::uint64_t connection = 0) {
        return matchmaker.Match(team, {.address = address.empty() ? team.playerName : std::move(address),
                                       .connection = connection == 0 ? ++connections : connection});
    }

    Matchmaker matchmaker{1};
    std::uint64_t connections = 1000;
};

TEST_F(MatchmakerTest, AnswersWithAnotherPlayerOfTheLeagueAndTheNearestRank) {
    Match(SampleTeam("Ada", 1));
    EXPECT_THAT(Match(SampleTeam("Ada", 2)).playerId, testing::StartsWith("house:"));
    Match(SampleTeam("Bo", 7));
    Match(SampleTeam("Cy", 3, "BRAWL"));
    Match(SampleTeam("Far", std::numeric_limits<int>::min()));

    EXPECT_EQ(Match(SampleTeam("Me", 0)), SampleTeam("Ada", 2));
    EXPECT_EQ(Match(SampleTeam("Me", 5)).playerId, "Bo");

    for (std::size_t count = 0; count < Matchmaker::teamsRemembered; ++count) {
        Match(SampleTeam(std::to_string(count)));
    }
    EXPECT_THAT(Match(SampleTeam("Me", 3, "BRAWL")).playerId, testing::StartsWith("house:"));

    // The one that asks is among the latest that are remembered.
    Match(SampleTeam("Kept", 0, "ARENA"));
    for (std::size_t count = 1; count < Matchmaker::teamsRemembered; ++count) {
        Match(SampleTeam(fmt::format("Later{}", count)));
    }
    EXPECT_EQ(Match(SampleTeam("Me", 0, "ARENA")).playerId, "Kept");
}

TEST_F(MatchmakerTest, KeepsOneStandingRequestOfAConnectionAndFewOfAnAddress) {
    // A connection's later request takes the place of its earlier one, whoever it names.
    Match(SampleTeam("Near", 0), "10.0.0.1", 1);
    Match(SampleTeam("Far", 9), "10.0.0.1", 1);
    EXPECT_EQ(Match(SampleTeam("Me", 0)).playerId, "Far");

    // A player's id from elsewhere, as any rival's team shows it, leaves that player's team where it is.
    Match(SampleTeam("Ada", 5), "10.0.0.4");
    Match(SampleTeam("Ada", 30), "10.0.0.5");
    EXPECT_EQ(Match(SampleTeam("Me", 5)).rankIndex, 5);

    // An address keeps its latest few, so its oldest are no one's rivals any more.
    for (int team = 0; team < 10; ++team) {
        Match(SampleTeam(fmt::format("Bot{}", team), team, "BRAWL"), "10.0.0.2");
    }
    EXPECT_EQ(Match(SampleTeam("You", 0, "BRAWL")).playerId, fmt::format("Bot{}", 10 - Matchmaker::teamsPerAddress));
}

TEST_F(MatchmakerTest, OneAddressIsASmallShareOfTheRivalsHoweverOftenItAsks) {
    constexpr int ranks = 3;
    for (int player = 0; player < 30; ++player) {
        Match(SampleTeam(fmt::format("Old{}", player), player % ranks));
    }
    // Four connections of one machine ask without pause, each time for a player of another name, and half of the
    // time with the id of another's; newcomers, each on a machine of its own, arrive among them.
    int requests = 0;
    int lost = 0;
    for (int newcomer = 0; newcomer < 40; ++newcomer) {
        for (int request = 0; request < 96; ++request, ++requests) {
            TeamModel bot = SampleTeam(fmt::format("bot{}", requests), requests % ranks);
            if (requests % 2 == 1) { // the id of a player that it has seen as a rival
                bot.playerId = fmt::format("Old{}", requests % 30);
            }
            Match(bot, "10.6.6.6", 1 + requests % 4);
        }
        lost += Match(SampleTeam(fmt::format("New{}", newcomer), newcomer % ranks)).playerName.starts_with("bot");
    }
    EXPECT_LE(lost, 6) << lost << " of 40 newcomers had the flooding machine as their rival";
}

TEST_F(MatchmakerTest, HouseTeamsGrowWithTheRankAtTheSendersLevel) {
    const int lastRank = static_cast<int>(RankLadder::Instance().listRank.size()) - 1;
    for (const auto& [rank, size] : {std::pair{-1, 1u}, {0, 1u}, {2, 2u}, {4, 3u}, {lastRank, 3u}}) {
        const TeamModel house = Match(SampleTeam("Me", rank));
        EXPECT_EQ(PlayableTeam(house, TeamOwner::AnotherPlayer), house);
        EXPECT_EQ(house.listCharacter.size(), size);
        EXPECT_EQ(house.listCharacter.back().level, 3);
        EXPECT_EQ(house.level, SampleTeam("Me").level);
    }
    TeamModel newcomer = SampleTeam("New", 0, "BRAWL");
    newcomer.level = 0;
    EXPECT_EQ(Match(newcomer).level, 1);
}

TEST_F(MatchmakerTest, HouseTeamsLeaveTheSendersOwnHeroesAlone) {
    TeamModel korvu = SampleTeam("Me");
    korvu.listCharacter[0].characterName = "korvu";
    for (int match = 0; match < 50; ++match) {
        EXPECT_NE(Match(korvu).listCharacter.at(0).characterName, "Korvu");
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
        explicit Player(TeamHubTest& fixture) : Player(fixture, fixture.network) {}
        /// From the address of that network; one that does not greet only shakes hands.
        Player(TeamHubTest& fixture, Network& from, bool isGreeting = true)
            : fixture(fixture), client(from, fixture.url) {
            client.onConnected = [this, isGreeting] {
                if (isGreeting) {
                    client.Send("Hello", this->fixture.handshake.Encrypt("{}"));
                }
            };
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
                Send(packet);
            }
            RunUntil([&] { return outcome.has_value(); });
            return outcome.value_or("Hung up");
        }

        /// Asks for a match, and awaits nothing.
        void Send(const std::string& packet) { client.Send("Matching", token->Encrypt(packet)); }

        /// Takes what has come.
        void Poll() { client.Poll(); }

        bool IsGreeted() const { return token.has_value(); }
        bool HasShakenHands() const { return client.CurrentState() == HubConnection::State::Connected; }
        bool IsClosed() const { return client.CurrentState() == HubConnection::State::Closed; }
        /// What `Ask` returns, once it has come.
        const std::optional<std::string>& Outcome() const { return outcome; }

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

    /// A network whose connections come from an address of its own, 127.0.1.N.
    Network& Machine(int number) { return MachineAt(fmt::format("127.0.1.{}", number)); }

    Network& MachineAt(const std::string& address) {
        std::unique_ptr<Network>& machine = machines[address];
        if (!machine) {
            machine = std::make_unique<Network>(std::chrono::seconds(15), address);
        }
        return *machine;
    }

    /// Players from now on ask that hub, at that address.
    void Serve(TeamHub& other, const std::string& address = "127.0.0.1") {
        others.push_back(&other);
        url = {address, other.Port(), "/teamhub"};
    }

    /// How the members of a crowd hold the places that they have.
    enum class Holding {
        Asking,    ///< said Hello and asked for a match
        Greeted,   ///< said Hello and nothing more
        Ungreeted, ///< shook hands and said nothing
    };

    /// Adds so many members of that machine to the crowd, and runs until the hub holds each of them so.
    void Join(std::list<Player>& crowd, Network& from, std::size_t count, Holding holding, const TeamHub& holder) {
        if (HasFatalFailure()) { // an earlier one did not take its places, and this one would wait as long
            return;
        }
        const std::size_t expected = holder.ClientCount() + count;
        const std::size_t greeted = holder.GreetedCount() + (holding == Holding::Ungreeted ? 0 : count);
        std::vector<Player*> joined;
        for (std::size_t member = 0; member < count; ++member) {
            joined.push_back(&crowd.emplace_back(*this, from, holding != Holding::Ungreeted));
        }
        std::set<Player*> asked;
        ASSERT_TRUE(RunCrowdUntil(crowd, [&] {
            for (Player* member : joined) {
                if (holding == Holding::Asking && member->IsGreeted() && asked.insert(member).second) {
                    member->Send(Packet(SampleTeam(fmt::format("Crowd{}", asked.size()))));
                }
            }
            const bool isHeld = std::ranges::all_of(joined, [holding](const Player* member) {
                switch (holding) {
                case Holding::Asking:
                    return member->Outcome().has_value();
                case Holding::Greeted:
                    return member->IsGreeted();
                case Holding::Ungreeted:
                    return member->HasShakenHands();
                }
                return false;
            });
            return isHeld && holder.ClientCount() == expected;
        }));
        ASSERT_EQ(holder.GreetedCount(), greeted);
    }

    /// Runs the hubs and every member of the crowd until `isReached`, and tells whether it was.
    bool RunCrowdUntil(std::list<Player>& crowd, const std::function<bool()>& isReached) {
        return Eventually([&] {
            Poll();
            for (Player& member : crowd) {
                member.Poll();
            }
            return isReached();
        });
    }

    /// Of the log's lines of information.
    std::ptrdiff_t LinesSaying(std::string_view text) const {
        return std::ranges::count_if(world.log.Lines(LogLevel::Info),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    void Poll() {
        network.Poll();
        for (const auto& [address, machine] : machines) {
            machine->Poll();
        }
        hub.Poll();
        for (TeamHub* other : others) {
            other->Poll();
        }
    }

    const std::string greeting = "{\"protocol\":\"json\",\"version\":1}\x1e";
    Settings settings = Settings::Defaults();
    StringCipher handshake{settings.hub.passPhrase, settings.cipherSalt};
    Network network;
    std::map<std::string, std::unique_ptr<Network>> machines;
    TeamHub hub{network, settings};
    std::vector<TeamHub*> others;
    Url url{"127.0.0.1", hub.Port(), "/teamhub"};
    std::set<std::string> tokens;
    TeamModel handedOut; ///< By the latest match.
};

TEST_F(TeamHubTest, CompletesACallThatAwaitsItsResult) {
    EXPECT_THAT(SayUntilDropped(greeting + Call("hello", handshake.Encrypt("{}")) + "{\"type\":7}\x1e"),
                testing::AllOf(testing::StartsWith("{}\x1e"), HasSubstr("HelloAck"),
                               testing::EndsWith("{\"invocationId\":\"7\",\"type\":3}\x1e")));
}

TEST_F(TeamHubTest, NegotiatesInTheVersionThatTheClientKnows) {
    for (const auto& [query, version] : {std::pair{"", 0}, {"?negotiateVersion=0", 0}, {"?negotiateVersion=1", 1}}) {
        const auto request = network.Post({"127.0.0.1", hub.Port(), std::string("/teamhub/negotiate") + query});
        ASSERT_TRUE(Eventually([&] {
            Poll();
            return request->IsDone();
        }));
        const auto answer = nlohmann::json::parse(request->Response().body);
        EXPECT_EQ(answer.at("negotiateVersion"), version) << query;
        EXPECT_EQ(answer.contains("connectionToken"), version == 1) << query;
    }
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
        {greeting + R"({"type":1,"invocationId":"7 7","target":"Hello","arguments":["x"]})"
                    "\x1e",
         "invocation id is not valid"},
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
    // Each is logged once, with why.
    EXPECT_EQ(LinesSaying("127.0.0.1 is dropped: "), std::ssize(cases) + 3);
}

TEST_F(TeamHubTest, AFailedRequestEndsOnlyItsOwnSession) {
    // Nothing that a peer sends makes this hub throw, so a hub whose handshake cipher cannot be made stands in.
    Settings broken = settings;
    broken.hub.passPhrase.clear();
    TeamHub failing(network, broken);
    std::vector<std::unique_ptr<WebSocket>> sockets;
    for (int count = 0; count < 2; ++count) {
        sockets.push_back(network.OpenSocket({"127.0.0.1", failing.Port(), "/teamhub"}));
        sockets.back()->Send(greeting + Call("Hello", handshake.Encrypt("{}")));
    }
    std::string heard;
    ASSERT_TRUE(Eventually([&] {
        network.Poll();
        failing.Poll();
        for (const auto& socket : sockets) {
            heard += socket->Receive().value_or("");
        }
        return std::ranges::all_of(sockets, [](const auto& socket) { return socket->IsClosed(); });
    }));
    const std::string reason = "The hub cannot serve this request";
    EXPECT_THAT(heard, HasSubstr(reason));
    EXPECT_NE(heard.find(reason), heard.rfind(reason)) << "Only one of them was told why";
    EXPECT_THAT(Errors(), testing::Each(HasSubstr("A request of 127.0.0.1 failed")));
    EXPECT_EQ(failing.ClientCount(), 0u);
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

    TeamModel tailed = SampleTeam("Tailed");
    tailed.leagueName = std::string("STANDARD\0", 9) + std::string(40'000, 'x');
    EXPECT_EQ(Match(tailed), "The team is not valid");
    EXPECT_EQ(Match(SampleTeam("Di")), "Bo");
}

TEST_F(TeamHubTest, TakesATeamOfTheLargestTextAndNoLarger) {
    // Texts that the hub hands on as escapes, six characters of its text for each of theirs, and then plain letters,
    // until the team's text is of the size asked for.
    const auto teamOfSize = [](std::size_t size) {
        TeamModel team = SampleTeam("Big");
        team.listCharacter.assign(3, team.listCharacter.at(0));
        std::vector<std::string*> texts{&team.portriatId, &team.countryId};
        for (PlayerInGame& fighter : team.listCharacter) {
            texts.push_back(&fighter.player);
        }
        for (std::string* text : texts) {
            text->assign(64, '\x01');
        }
        const auto sizeNow = [&] { return ToJson(PlayableTeam(team, TeamOwner::AnotherPlayer).value()).size(); };
        for (std::string* text : texts) {
            for (char& character : *text) {
                if (sizeNow() >= size + 5) {
                    character = 'a';
                }
            }
        }
        for (std::string* text : texts) {
            for (auto letter = text->find('a'); sizeNow() > size && letter != std::string::npos;
                 letter = text->find('a')) {
                text->erase(letter, 1);
            }
        }
        EXPECT_EQ(sizeNow(), size);
        return team;
    };
    Match(SampleTeam("Bo"));
    EXPECT_EQ(Match(teamOfSize(2048)), "Bo");
    EXPECT_EQ(Match(teamOfSize(2049)), "The team is not valid");
}

TEST_F(TeamHubTest, TakesOnlyIdsOfTheFormThatTheGameWrites) {
    Match(SampleTeam("Bo"));
    const std::string longest(Matchmaker::longestId, 'i');
    for (const std::string& id : {std::string("azAZ09-_"), longest, NewGuid(), std::string("x")}) {
        TeamModel team = SampleTeam("Fine");
        team.playerId = id;
        EXPECT_NE(Match(team), "The team is not valid") << id;
    }
    // Nothing that only looks like a letter, or shows nothing, or comes before the house's prefix, is taken.
    for (const std::string& id : std::initializer_list<std::string>{"",
                                                                    longest + "i",
                                                                    "house:Wickwick",
                                                                    "HOUSE:Wickwick",
                                                                    "house:Tin Comet",
                                                                    " house:Wickwick",
                                                                    "\u2800house:Wickwick",
                                                                    "\u0301house:Wickwick",
                                                                    "\U0001D173house:Wickwick",
                                                                    "\uFFF9house:Wickwick",
                                                                    "ho\u200Buse:Wickwick",
                                                                    "\uFF48ouse:Wickwick",
                                                                    "my house:1",
                                                                    "a.b",
                                                                    "\u00E9",
                                                                    {"a\0b", 3},
                                                                    "`",
                                                                    "{",
                                                                    "@",
                                                                    "[",
                                                                    "/",
                                                                    ":"}) {
        TeamModel impostor = SampleTeam("Wickwick");
        impostor.playerId = id;
        EXPECT_EQ(Match(impostor), "The team is not valid") << id;
    }
    EXPECT_EQ(Match(SampleTeam("Cy")), "Fine");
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

TEST_F(TeamHubTest, GivesANewcomerEightOfItsTurnsToSayHelloHoweverLongTheyTake) {
    TeamHub hasty(network, settings, {.greetingLimit = 0ms});
    const auto socket = network.OpenSocket({"127.0.0.1", hasty.Port(), "/teamhub"});
    ASSERT_TRUE(Eventually([&] {
        network.Poll();
        return hasty.ClientCount() == 1;
    }));
    for (int turn = 1; turn < 8; ++turn) {
        hasty.Poll();
    }
    EXPECT_EQ(hasty.ClientCount(), 1u);
    hasty.Poll();
    EXPECT_EQ(hasty.ClientCount(), 0u);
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
    std::vector<std::unique_ptr<WebSocket>> silent;
    for (std::size_t count = 0; count < silentCount; ++count) {
        // From many machines, since each may have only a few connections.
        silent.push_back(Machine(1 + static_cast<int>(count) / 15).OpenSocket(url));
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

    // This host holds fewer places than each of theirs, so a newcomer of it takes one of them.
    EXPECT_EQ(Player(*this).Ask(Packet(SampleTeam("Al"))), "Bo");
    EXPECT_EQ(ada.Ask(Packet(SampleTeam("Ada"))), "Al");

    EXPECT_TRUE(Eventually([&] { return closedCount() == silentCount; }));
    EXPECT_EQ(LinesSaying("gone silent"), 0) << "The limit on silence closed them, not the one on greeting";
    EXPECT_EQ(hub.ClientCount(), 1u);
    EXPECT_EQ(Match(SampleTeam("Cy")), "Ada");
}

TEST_F(TeamHubTest, OneAddressHasAFewConnectionsHoweverManyItOpens) {
    constexpr std::size_t crowdSize = 256;
    if (!AllowOpenFiles(2 * crowdSize + 100)) {
        GTEST_SKIP() << "The hard limit of open files is below " << 2 * crowdSize + 100;
    }
    const auto perAddress = static_cast<std::size_t>(settings.hub.connectionsPerAddress);
    ASSERT_EQ(perAddress, 16u);
    Match(SampleTeam("Bo"));

    // One machine opens enough connections to fill the hub, and each says Hello.
    std::list<Player> crowd;
    std::size_t greeted = 0;
    for (std::size_t count = 0; count < crowdSize; ++count) {
        greeted += crowd.emplace_back(*this, Machine(1)).Greet();
    }
    EXPECT_EQ(greeted, perAddress);
    EXPECT_EQ(hub.ClientCount(), perAddress);
    EXPECT_EQ(LinesSaying("127.0.1.1"), 1) << "Not one line for the connections refused";

    EXPECT_EQ(Match(SampleTeam("Ada")), "Bo");
    EXPECT_EQ(Player(*this, Machine(2)).Ask(Packet(SampleTeam("Cy"))), "Ada");

    // What it had open counts no more once closed.
    crowd.clear();
    ASSERT_TRUE(Eventually([&] {
        Poll();
        return hub.ClientCount() == 0;
    }));
    EXPECT_TRUE(Player(*this, Machine(1)).Greet());
}

/// A full hub of 16 hosts; no connection is given up for having been idle, and one host may have any number.
class FullHubTest : public TeamHubTest {
protected:
    void SetUp() override {
        if (!AllowOpenFiles(2 * TeamHub::maxClients + 100)) {
            GTEST_SKIP() << "The hard limit of open files is below " << 2 * TeamHub::maxClients + 100;
        }
        Serve(full);
    }

    Settings Shared() const {
        Settings shared = settings;
        shared.hub.connectionsPerAddress = 0;
        shared.hub.idleSeconds = 3600;
        return shared;
    }

    TeamHub full{network, Shared(), {.greetingLimit = 1min}};
    std::list<Player> crowd;
};

TEST_F(FullHubTest, ANewcomerOfAnotherHostTakesThePlaceOfTheHostThatHoldsTheMostThatHasGoneLongestWithoutARequest) {
    for (const Holding holding : {Holding::Asking, Holding::Greeted, Holding::Ungreeted}) {
        SCOPED_TRACE(static_cast<int>(holding));
        // Fifteen hosts with fifteen places each come first; then the sixteenth takes the other 31.
        for (int host = 2; host <= 16; ++host) {
            Join(crowd, Machine(host), 15, holding, full);
        }
        Join(crowd, Machine(1), 1, holding, full);
        Player& longest = crowd.back();
        Join(crowd, Machine(1), 30, holding, full);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(full.ClientCount(), TeamHub::maxClients);

        EXPECT_THAT(Player(*this, Machine(17)).Ask(Packet(SampleTeam("New"))),
                    testing::Not(testing::AnyOf(HasSubstr("full"), testing::Eq("Hung up"))));
        ASSERT_TRUE(RunCrowdUntil(crowd, [&] { return longest.IsClosed(); }));
        EXPECT_THAT(longest.Outcome().value_or(""), HasSubstr("holds more of its places than a newcomer's"));
        EXPECT_EQ(std::ranges::count_if(crowd, &Player::IsClosed), 1);
        EXPECT_EQ(LinesSaying("is dropped"), 1);

        crowd.clear();
        ASSERT_TRUE(Eventually([&] {
            Poll();
            return full.ClientCount() == 0;
        }));
        world.log.Clear();
    }
}

TEST_F(FullHubTest, ItsPlacesAreSharedEvenlyAndANewcomerWhoseHostHoldsTheMostIsTurnedAway) {
    for (int host = 1; host <= 16; ++host) {
        Join(crowd, Machine(host), 16, Holding::Greeted, full);
    }
    ASSERT_FALSE(HasFatalFailure());
    // Each newcomer of a seventeenth host takes a place, until it holds as many as any other host.
    std::list<Player> newcomers;
    for (int newcomer = 0; newcomer < 16; ++newcomer) {
        ASSERT_TRUE(newcomers.emplace_back(*this, Machine(17)).Greet()) << newcomer;
    }
    for (int host = 1; host <= 16; ++host) {
        EXPECT_EQ(LinesSaying(fmt::format("127.0.1.{} is dropped", host)), 1) << host;
    }
    for (const char* late : {"Late", "Later"}) {
        EXPECT_THAT(Player(*this, Machine(17)).Ask(Packet(SampleTeam(late))), HasSubstr("full"));
        EXPECT_EQ(LinesSaying("turned away"), 1) << "The first of them is not logged, or each is";
    }
    // Now the seventeenth holds the most, and one of the others wins a place back from it.
    Player fromTheCrowd(*this, Machine(1));
    ASSERT_TRUE(fromTheCrowd.Greet());
    ASSERT_TRUE(RunCrowdUntil(newcomers, [&] { return newcomers.front().IsClosed(); }));
    EXPECT_EQ(std::ranges::count_if(newcomers, &Player::IsClosed), 1);
    EXPECT_EQ(full.ClientCount(), TeamHub::maxClients);
    // That host holds the most now; the first of its newcomers to be turned away since one was let in is logged.
    EXPECT_THAT(Player(*this, Machine(1)).Ask(Packet(SampleTeam("Again"))), HasSubstr("full"));
    EXPECT_EQ(LinesSaying("newcomers of 127.0.1.1 are turned away"), 1);
}

TEST_F(TeamHubTest,
       WhenFullANewcomerOfTheHostThatHoldsTheMostTakesThePlaceOfItsGreetedClientThatHasGoneLongestWithoutARequest) {
    if (!AllowOpenFiles(2 * TeamHub::maxClients + 100)) {
        GTEST_SKIP() << "The hard limit of open files is below " << 2 * TeamHub::maxClients + 100;
    }
    Settings roomy = settings;
    roomy.hub.idleSeconds = 0;           // at once, so that the test waits for nothing
    roomy.hub.connectionsPerAddress = 0; // for no limit, so that one machine can fill it
    TeamHub full(network, roomy, {.greetingLimit = 1min});
    Serve(full);
    // Another host holds half of the places, and has held them longest. Of this host's, the oldest has not said
    // Hello, and so has no place to give; the greeted ones after it do so one by one.
    constexpr std::size_t half = TeamHub::maxClients / 2;
    std::list<Player> other;
    Join(other, Machine(1), half, Holding::Greeted, full);
    std::list<Player> crowd;
    Join(crowd, network, 1, Holding::Ungreeted, full);
    Join(crowd, network, 1, Holding::Greeted, full);
    Join(crowd, network, 1, Holding::Greeted, full);
    Join(crowd, network, half - 3, Holding::Greeted, full);
    ASSERT_FALSE(HasFatalFailure());
    // The first greeted one asks, so that the second is the one of this host that has gone longest without a request.
    const auto first = std::next(crowd.begin());
    EXPECT_NE(first->Ask(Packet(SampleTeam("First"))), "Hung up");
    Player newcomer(*this);
    ASSERT_TRUE(newcomer.Greet());
    EXPECT_EQ(full.ClientCount(), TeamHub::maxClients);
    EXPECT_THAT(std::next(first)->Ask(Packet(SampleTeam("Second"))), HasSubstr("no request for a while"));
    EXPECT_EQ(newcomer.Ask(Packet(SampleTeam("Newcomer"))), "First");
    EXPECT_EQ(std::next(first, 2)->Ask(Packet(SampleTeam("Third"))), "Newcomer");

    EXPECT_EQ(LinesSaying("is dropped"), 1);
}

TEST_F(TeamHubTest, KeepsFewTeamsOfTheAddressesOfOneIPv6Host) {
    constexpr int addresses = 6;
    if (const std::string why = WhyNoAddressesOfOneHost(addresses); !why.empty()) {
        GTEST_SKIP() << why;
    }
    TeamHub dual(network, settings, {.address = "::"});
    Serve(dual, "::1");
    for (int team = 0; team < addresses; ++team) {
        const std::string rival = Player(*this, MachineAt(OneHostAddress(1 + team)))
                                      .Ask(Packet(SampleTeam(fmt::format("Bot{}", team), team)));
        ASSERT_TRUE(team == 0 || rival.starts_with("Bot")) << rival;
    }
    EXPECT_EQ(Player(*this).Ask(Packet(SampleTeam("You", 0))),
              fmt::format("Bot{}", addresses - Matchmaker::teamsPerAddress));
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
