/*
 * Drives the HTTP client, the WebSockets and the hub connection against servers on this machine.
 * Nothing is sent or received unless a Network is polled, so every wait polls in a loop. Where
 * client and server share a network one poll serves both; tests with separate networks poll each
 * of them, or leave the server's alone to make it silent. The hub tests write the server's records
 * out by hand, so that they can be split, damaged or left out.
 */
#include "services/network/network.h"

#include <gmock/gmock.h>
#include <list>

#include "services/loopback_server.h"
#include "services/network/hub_connection.h"
#include "support/one_host_network.h"

namespace scrimo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Http : public testing::Test {
protected:
    // Polls only the fixture's own network, so a request made by another one would never be done.
    HttpResponse Finish(const std::unique_ptr<WebRequest>& request) {
        EXPECT_TRUE(Eventually([&] {
            network.Poll();
            return request->IsDone();
        }));
        return request->Response();
    }

    Network network;
    // Declared after the network it listens on, and so destroyed before it.
    LoopbackServer server{network};
};

TEST_F(Http, GetsAndPostsForms) {
    server.answers["/news"] = {.body = "all quiet"};
    // The server looks its answer up by the path without the query, but notes the whole target.
    // The name localhost also takes this request through a name lookup.
    EXPECT_EQ(Finish(network.Get({"localhost", server.Port(), "/news?day=1"})).body, "all quiet");
    // The plus sign must be encoded, since a bare one stands for a space in a form. The last
    // letter is two bytes in UTF-8 and so becomes two escapes.
    EXPECT_EQ(Finish(network.Post(server.At("/news"), {{{"message", "a+b=c &\r\n\xc3\xa9"}, {"n", "2"}}})).error, "");

    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(server.requests[0].method + " " + server.requests[0].target, "GET /news?day=1");
    EXPECT_EQ(server.requests[1].method + " " + server.requests[1].body,
              "POST message=a%2Bb%3Dc%20%26%0D%0A%C3%A9&n=2");
}

TEST_F(Http, ReportsEveryKindOfFailure) {
    EXPECT_EQ(Finish(network.Get(server.At("/missing"))).error, "HTTP status 404");

    // One byte more than the largest size allowed.
    server.answers["/huge"] = {.body = std::string(maxNetworkMessageSize + 1, 'x')};
    EXPECT_THAT(Finish(network.Get(server.At("/huge"))).error, HasSubstr("limit"));

    // The temporary server is destroyed at the end of the statement, and its port then refuses
    // connections.
    const Url nobodyHome = LoopbackServer(network).At("/");
    EXPECT_THAT(Finish(network.Get(nobodyHome)).error, HasSubstr("refused"));

    // The fixture's server holds this port, so a second listener must fail at once and not at the
    // first poll.
    EXPECT_THROW(network.Listen("127.0.0.1", server.Port(), {}), std::runtime_error);
}

TEST_F(Http, GivesUpOnAServerThatNeverAnswers) {
    Network impatient(10ms); // the server's own network is never polled
    const auto request = impatient.Get(server.At("/"));
    const auto socket = impatient.OpenSocket(server.At("/teamhub"));
    ASSERT_TRUE(Eventually([&] {
        impatient.Poll();
        return request->IsDone() && socket->IsClosed();
    }));
    EXPECT_THAT(request->Response().error, HasSubstr("timeout"));
    EXPECT_THAT(socket->Error(), HasSubstr("timeout"));
}

TEST_F(Http, ConnectsFromNoAddressButTheOneGiven) {
    server.answers["/"] = {.body = "here"};
    // The first cannot be parsed, the second is reserved for documentation and so belongs to no
    // machine, and the third is a loopback address other than the usual one.
    for (const char* local : {"not an address", "192.0.2.1", "127.0.0.3"}) {
        Network from(15s, local);
        const auto request = from.Get(server.At("/"));
        const auto socket = from.OpenSocket(server.At("/teamhub"));
        ASSERT_TRUE(Eventually([&] {
            network.Poll();
            from.Poll();
            // The socket is settled either when the client has given up or when the server has
            // taken it.
            return request->IsDone() && (socket->IsClosed() || !server.sockets.empty());
        }));
        const bool isLocal = std::string_view(local) == "127.0.0.3";
        EXPECT_EQ(request->Response().body, isLocal ? "here" : "") << local;
        ASSERT_EQ(server.sockets.size(), isLocal ? 1u : 0u) << local;
        // The first half of the condition keeps the index from being used when the list is empty.
        EXPECT_TRUE(!isLocal || server.sockets[0]->PeerAddress() == local);
        server.sockets.clear();
    }
}

TEST_F(Http, CountsAnIPv4PeerOfAnIPv6ServerByItsOwnAddress) {
    // Holds the first socket open; if it were dropped, its place under the limit would be free
    // again.
    std::vector<std::unique_ptr<WebSocket>> taken;
    std::unique_ptr<WebServer> listener;
    try {
        // The address is the IPv6 form of an IPv4 one, so the socket is an IPv6 one that IPv4
        // clients can reach. Some machines offer none, and the test is then skipped.
        listener =
            network.Listen("::ffff:127.0.0.1", 0,
                           {.socketPath = "/s",
                            .accept = [&](std::unique_ptr<WebSocket> socket) { taken.push_back(std::move(socket)); },
                            .connectionsPerAddress = 1});
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "This machine listens on no IPv6 socket for IPv4 peers: " << error.what();
    }
    const Url url{"127.0.0.1", listener->Port(), "/s"};
    const auto first = network.OpenSocket(url);
    ASSERT_TRUE(Eventually([&] {
        network.Poll();
        return !taken.empty();
    }));
    // The peer is named in its plain IPv4 form, without the ::ffff: prefix.
    EXPECT_EQ(taken[0]->PeerAddress(), "127.0.0.1");
    // The limit is one connection for each address, and the first one still holds it.
    const auto second = network.OpenSocket(url);
    ASSERT_TRUE(Eventually([&] {
        network.Poll();
        return second->IsClosed();
    }));
    EXPECT_EQ(taken.size(), 1u);
}

// The limit on connections counts by this host. An IPv6 user commonly has a whole /64, so single
// addresses would not hold such a user to any limit, while the tunnelled and mapped forms stand
// for one IPv4 host.
TEST(HostOfAddress, CountsAnIPv6PeerByItsSlash64AndAnIPv4PeerByItselfInEachOfItsForms) {
    // In 2002:a01:203::1 the groups 0a01 and 0203 are the bytes 10, 1, 2 and 3. In the Teredo rows
    // f5fe:fdfc is inverted byte by byte: f5 gives 0a, fe gives 01, fd gives 02 and fc gives 03.
    // The rows with 2003, 2001:1 and 64:ff9b::1 differ from a known prefix by one group and must
    // fall back to the /64. Text that is no address comes back as it is.
    for (const auto& [address, host] : {
             std::pair{"10.1.2.3", "10.1.2.3"},
             {"::ffff:10.1.2.3", "10.1.2.3"},
             {"64:ff9b::10.1.2.3", "10.1.2.3"},
             {"64:ff9b::1:10.1.2.3", "64:ff9b::/64"},
             {"64:ff9b:0:1::10.1.2.3", "64:ff9b:0:1::/64"},
             // 6to4: each network of the /48 belongs to the IPv4 host in its second to fourth groups.
             {"2002:a01:203::1", "10.1.2.3"},
             {"2002:a01:203:ffff:aaaa:bbbb:cccc:dddd", "10.1.2.3"},
             {"2002:a01:204::1", "10.1.2.4"},
             {"2002:c000:201:1::10.9.9.9", "192.0.2.1"},
             {"2003:a01:203::1", "2003:a01:203::/64"},
             // Teredo: the client's IPv4 address, inverted, is in its last 32 bits.
             {"2001:0:4136:e378:8000:63bf:f5fe:fdfc", "10.1.2.3"},
             {"2001:0:ffff:ffff:0:0:f5fe:fdfc", "10.1.2.3"},
             {"2001:0:4136:e378::ffff:ffff", "0.0.0.0"},
             {"2001:1:4136:e378:8000:63bf:f5fe:fdfc", "2001:1:4136:e378::/64"},
             {"2001:db8::f5fe:fdfc", "2001:db8::/64"},
             {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
             {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
             {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
             {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
             {"2001:db8:1:ff03::1", "2001:db8:1:ff03::/64"},
             {"::1", "::/64"},
             {"what", "what"},
             {"", ""},
         }) {
        EXPECT_EQ(HostOfAddress(address), host) << address;
    }
}

TEST(OneHost, HasAFewConnectionsHoweverManyAddressesOfItsSlash64ItUses) {
    // The machine must own three addresses of one /64, which cannot be taken for granted.
    if (const std::string why = WhyNoAddressesOfOneHost(3); !why.empty()) {
        GTEST_SKIP() << why;
    }
    Network network;
    std::vector<std::unique_ptr<WebSocket>> taken;
    const auto listener =
        network.Listen("::", 0,
                       {.socketPath = "/s",
                        .accept = [&](std::unique_ptr<WebSocket> socket) { taken.push_back(std::move(socket)); },
                        .connectionsPerAddress = 2});
    // A list builds each network in place and never moves it, so the references and the comparison
    // of addresses below stay valid.
    std::list<Network> machines;
    for (int number = 1; number <= 3; ++number) {
        machines.emplace_back(15s, OneHostAddress(number));
    }
    // The IPv4 machine must stay the last, since that is how the function below recognises it.
    machines.emplace_back(15s, "127.0.0.1");
    std::vector<std::unique_ptr<WebSocket>> sockets;
    const auto open = [&](Network& machine) {
        const bool isIpv4 = &machine == &machines.back();
        // Sockets are opened one at a time and compared with this count, so that the order in
        // which they are taken is known.
        const std::size_t takenBefore = taken.size();
        sockets.push_back(machine.OpenSocket({isIpv4 ? "127.0.0.1" : "::1", listener->Port(), "/s"}));
        ASSERT_TRUE(Eventually([&] {
            network.Poll();
            for (Network& each : machines) {
                each.Poll();
            }
            // Ends when the server has taken the socket or the client has seen it refused.
            return taken.size() > takenBefore || sockets.back()->IsClosed();
        }));
    };
    for (Network& machine : machines) {
        open(machine);
    }
    // Of four attempts three succeed: the first two fill the limit of their /64, the third address
    // is refused, and the IPv4 machine has a count of its own.
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0]->PeerAddress(), OneHostAddress(1));
    EXPECT_EQ(taken[1]->PeerAddress(), OneHostAddress(2));
    EXPECT_EQ(taken[2]->PeerAddress(), "127.0.0.1");
    EXPECT_TRUE(sockets[2]->IsClosed()) << "The third address of the /64 was let in";
}

TEST(OneHost, HasAnyNumberOfConnectionsWhereTheLimitIsZero) {
    Network network;
    std::size_t taken = 0;
    // Keeps every accepted socket open, so that all 40 count at the same time.
    std::vector<std::unique_ptr<WebSocket>> kept;
    const auto listener = network.Listen("127.0.0.1", 0,
                                         {.socketPath = "/s",
                                          .accept =
                                              [&](std::unique_ptr<WebSocket> socket) {
                                                  ++taken;
                                                  kept.push_back(std::move(socket));
                                              },
                                          .connectionsPerAddress = 0});
    std::vector<std::unique_ptr<WebSocket>> sockets;
    for (int count = 0; count < 40; ++count) {
        sockets.push_back(network.OpenSocket({"127.0.0.1", listener->Port(), "/s"}));
    }
    EXPECT_TRUE(Eventually([&] {
        network.Poll();
        return taken == sockets.size();
    }));
}

/// A hub connection to a server whose every word is written out by the test.
class HubClient : public testing::Test {
protected:
    // Can be called again within a test: old events and sockets are cleared, and emplace destroys
    // the connection before. The callbacks are set before the connection starts, so that no event
    // is missed.
    void Start(HubTiming timing = {}) {
        events.clear();
        server.sockets.clear();
        hub.emplace(network, server.At("/teamhub"), timing);
        hub->onConnected = [this] { events.emplace_back("connected"); };
        hub->onClosed = [this] { events.emplace_back("closed"); };
        hub->onError = [this](const std::string& error) { events.push_back("error: " + error); };
        hub->On("Echo", [this](const std::string& text) { events.push_back(text); });
        hub->Start();
    }

    // The network moves the bytes and the hub connection turns them into events, so both need
    // polling.
    bool RunUntil(const std::function<bool()>& isReached) {
        return Eventually([&] {
            network.Poll();
            hub->Poll();
            return isReached();
        });
    }

    bool RunUntilClosed() {
        return RunUntil([&] { return hub->CurrentState() == HubConnection::State::Closed; });
    }

    // Reads from the first socket only, which is the current one because Start clears the list.
    // After the time limit it gives a word that matches no expected record.
    std::string NextFromClient() {
        std::optional<std::string> text;
        // The assignment is meant: an optional counts as true once a message has come.
        RunUntil([&] { return !server.sockets.empty() && (text = server.sockets[0]->Receive()); });
        return text.value_or("nothing");
    }

    // Plays the server's side of the handshake. Every record ends with the byte 1e. The wait ends
    // on any event, an error included, so a test that cares must check which one came.
    void Connect(HubTiming timing = {}) {
        Start(timing);
        ASSERT_EQ(NextFromClient(), "{\"protocol\":\"json\",\"version\":1}\x1e");
        server.sockets[0]->Send("{}\x1e");
        ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    }

    Network network;
    LoopbackServer server{network};
    std::optional<HubConnection> hub;
    std::vector<std::string> events;
};

TEST_F(HubClient, NegotiatesInBothVersions) {
    // The older answer names only a connection id, the newer one a version and a token. The client
    // asks for version 1 in both cases and must accept either.
    for (const char* members : {R"("connectionId":"id")", R"("negotiateVersion":1,"connectionToken":"token")"}) {
        server.answers["/teamhub/negotiate"].body =
            std::string("{") + members + R"(,"availableTransports":[{"transport":"WebSockets"}]})";
        Connect();
        EXPECT_THAT(events, ElementsAre("connected"));
        EXPECT_EQ(server.requests.back().target, "/teamhub/negotiate?negotiateVersion=1");
    }
}

TEST_F(HubClient, FailsOnABadNegotiation) {
    // The last answer is well formed but offers no WebSockets, and one entry of its list is not
    // even an object.
    for (const char* answer : {"", "<html>", "[1]", R"({"error":"full"})", R"({"connectionId":7})",
                               R"({"connectionId":"a","availableTransports":[{"transport":"LongPolling"},3]})"}) {
        server.answers["/teamhub/negotiate"].body = answer;
        Start();
        ASSERT_TRUE(RunUntilClosed());
        EXPECT_THAT(events, ElementsAre(HasSubstr("Negotiation failed"), "closed")) << answer;
    }
}

TEST_F(HubClient, ReadsRecordsHoweverTheyArePacked) {
    Start();
    // Waits until the socket exists and takes the client's handshake off it.
    NextFromClient();
    // The record for "two" is spread over three messages, while others share one. The target
    // "echo" shows that letter case does not matter. Pings, unknown types, targets without a
    // handler and calls without an argument raise no event, and type 7 closes the connection.
    for (const char* text : {"{}\x1e{\"type\":6}\x1e{\"type\":1,\"target\":\"echo\",\"arguments\":[\"one\"]}\x1e{\"ty",
                             "pe\":1,\"target\":\"Echo\",", "\"arguments\":[\"two\"]}\x1e",
                             "{\"type\":1,\"target\":\"Other\",\"arguments\":[\"x\"]}\x1e{\"type\":99}\x1e",
                             "{\"type\":1,\"target\":\"Echo\",\"arguments\":[]}\x1e{\"type\":7}\x1e"}) {
        server.sockets[0]->Send(text);
    }
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_THAT(events, ElementsAre("connected", "one", "two", "closed"));
}

TEST_F(HubClient, InvokesPingsAndSaysGoodbye) {
    // With no interval a ping is due at once, so it is the next record.
    Connect({.pingInterval = 0ms});
    EXPECT_EQ(NextFromClient(), "{\"type\":6}\x1e");

    // The usual timing is back, so that no ping gets in before the call.
    Connect();
    hub->Send("Hello", "last words");
    // Closing right after sending must not lose the message.
    hub->Close();
    EXPECT_EQ(NextFromClient(), "{\"arguments\":[\"last words\"],\"target\":\"Hello\",\"type\":1}\x1e");
    ASSERT_TRUE(RunUntil([&] { return server.sockets[0]->IsClosed(); }));
    // No error means that the socket was closed by a proper goodbye and not cut off.
    EXPECT_EQ(server.sockets[0]->Error(), "");
}

TEST_F(HubClient, TakesARecordOfTheLargestSizeAndNoLarger) {
    for (const std::size_t size : {maxNetworkMessageSize, maxNetworkMessageSize + 1}) {
        Connect();
        // In two messages, since the WebSocket takes none larger.
        const std::string prefix = R"({"type":1,"target":"Echo","arguments":["fits"],"x":")";
        // The 2 stands for the closing quote and brace, so the record has exactly the wanted size,
        // not counting its separator.
        const std::string record = prefix + std::string(size - prefix.size() - 2, 'x') + "\"}";
        server.sockets[0]->Send(record.substr(0, size / 2));
        server.sockets[0]->Send(record.substr(size / 2) + "\x1e");
        ASSERT_TRUE(RunUntil([&] { return events.size() > 1; }));
        // The first event is "connected", so the second is the outcome.
        EXPECT_EQ(events[1], size == maxNetworkMessageSize ? "fits" : "error: The peer sent an oversized record");
    }
}

TEST_F(HubClient, ClosesOnAHubThatMisbehaves) {
    // Two halves exceed the limit while one stays below it: with a limit of 100, a half would be
    // 51 and two of them 102.
    const std::string half(maxNetworkMessageSize / 2 + 1, '[');
    // The last three cases differ only in packing. A half with its separator is small enough but
    // no valid JSON; two halves in separate messages make a record that is too large before its
    // end has come; both in one message already break the limit of the WebSocket.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"{\"error\":\"wrong protocol\"}\x1e"}, "wrong protocol"},
        {{"{\"type\":6}\x1e"}, "no handshake"},
        {{"{}\x1e{\"type\":7,\"error\":\"closing time\"}\x1e"}, "closing time"},
        {{"{}\x1e", "rubbish\x1e"}, "unreadable"},
        {{half + "\x1e"}, "unreadable"},
        {{half, half}, "oversized"},
        {{half + half}, "limit"},
    };
    for (const auto& [messages, complaint] : cases) {
        Start();
        NextFromClient();
        for (const std::string& message : messages) {
            server.sockets[0]->Send(message);
        }
        ASSERT_TRUE(RunUntilClosed());
        // The last event is "closed" and the complaint comes just before it. Counting from the end
        // is needed because some cases connect first.
        EXPECT_THAT(events[events.size() - 2], HasSubstr(complaint));
    }
    // The test answers nothing here, not even the handshake, so the client must give up by itself.
    Start({.silenceLimit = 5ms});
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_THAT(events, ElementsAre(HasSubstr("silent"), "closed"));
}

} // namespace
} // namespace scrimo
