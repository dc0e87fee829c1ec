#pragma once

#include "core/save/kv_encryption.h"
#include "hub/matchmaker.h"
#include "services/network/hub_link.h"
#include "services/settings.h"

#include <functional>
#include <list>
#include <optional>
#include <set>

namespace scrimo {

class World;

struct TeamHubOptions {
    std::string address = "127.0.0.1";
    int port = 0; ///< 0 takes any free one.
    std::uint64_t seed = 1;
    HubTiming timing;
    /// The real time that a newcomer has to shake hands and say Hello, after which it is closed.
    std::chrono::milliseconds greetingLimit = std::chrono::seconds(5);
};

/// A small SignalR hub at "/teamhub" that stands in for the real one. It has no accounts and stores nothing.
/// A client that breaks the protocol, or that has not said Hello in time, is told why and dropped.
class TeamHub {
public:
    /// With as many, the places are shared evenly between the hosts (see `HostOfAddress`) that want them: a newcomer
    /// whose host holds fewer than the host that holds the most takes the place of that host's client that has gone
    /// longest without a request, greeted or not. One whose own host holds the most takes the place of its host's
    /// greeted client that has gone longest without a request, once that one has made none for
    /// `settings.hub.idleSeconds`; until then it is turned away.
    static constexpr std::size_t maxClients = 256;

    /// Reads the tables that matching needs before it listens, so that no request waits on a file. Throws
    /// `std::runtime_error` when the address cannot be listened on, and `AssetError` when a table cannot be read.
    /// One host may have `settings.hub.connectionsPerAddress` connections open at a time, or any number for 0.
    TeamHub(Network& network, const Settings& settings, const TeamHubOptions& options = {});

    /// Takes one message of each client, after the network's own poll, and tells whether there was any.
    bool Poll();

    int Port() const { return server->Port(); }
    std::size_t ClientCount() const { return clients.size(); }
    /// Of the clients, those that have said Hello.
    std::size_t GreetedCount() const;

private:
    struct Client {
        Client(std::unique_ptr<WebSocket> socket, HubTiming timing, std::uint64_t number)
            : peer(socket->PeerAddress()), requester{HostOfAddress(peer), number}, link(std::move(socket), timing) {}

        /// Tells the client why, and logs it.
        void Dismiss(HubMessage::Type reply, std::string reason);

        std::string peer; ///< its address
        Requester requester;
        HubLink link;
        std::chrono::steady_clock::time_point arrival = std::chrono::steady_clock::now();
        std::chrono::steady_clock::time_point lastRequest = arrival;
        int turnsWaited = 0; ///< for Hello
        bool isDismissed = false;
        std::string token;
        std::optional<StringCipher> tokenCipher;
    };

    /// The client whose place a newcomer of that host takes while the hub is full, or none.
    std::list<Client>::iterator PlaceToGive(const std::string& host);
    /// Of the clients that `isCandidate` picks, the one that has gone longest without a request.
    std::list<Client>::iterator LongestWithoutARequest(const std::function<bool(const Client&)>& isCandidate);
    /// Whether a newcomer from that address is turned away; the first since a newcomer was let in is logged.
    bool TurnsAway(const std::string& peer);
    void Accept(std::unique_ptr<WebSocket> socket);
    /// Forgets the client, and that its host has it.
    std::list<Client>::iterator Remove(std::list<Client>::iterator client);
    void Handle(Client& client, const HubMessage& message);
    /// These return why the call was refused, or nothing.
    std::string Invoke(Client& client, const HubMessage& message);
    std::string Hello(Client& client, const std::string& argument);
    std::string Matching(Client& client, const std::string& argument);

    std::string salt;
    std::string passPhrase;
    /// Made at the first greeting rather than at the start: the key takes a millisecond to derive, and a hub inside
    /// the game starts in the frame in which the game asks for its first match.
    std::optional<StringCipher> handshakeCipher;
    HubTiming timing;
    std::chrono::milliseconds greetingLimit;
    std::chrono::seconds idleLimit;
    bool isTurningAway = false;
    Matchmaker matchmaker;
    std::list<Client> clients;
    std::multiset<std::string> hostsOfClients; ///< the host of each client, so as many times as it has clients
    std::uint64_t clientsAccepted = 0;
    std::unique_ptr<WebServer> server;
};

/// Lets the world run a hub of its own on a loopback port, from the first request that names no other.
void ProvideLocalHub(World& world);

} // namespace scrimo
