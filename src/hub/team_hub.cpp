/*
 * Serves matches to players over WebSockets, in the manner of a SignalR hub. The web server calls
 * back to answer the negotiation, to ask whether there is room and to hand over new sockets, while
 * Poll reads the messages and drops clients that are finished. A client shakes hands, says Hello
 * under the shared pass phrase to receive a token of its own, and then sends its team and gets its
 * opponent enciphered with that token. The list of clients and the set of their hosts must change
 * together, since the sharing of places counts on both.
 */
#include "hub/team_hub.h"

#include "core/records/stored_form.h"
#include "core/util/text.h"
#include "online/local_hub.h"
#include "online/packets.h"
#include "services/crypto/crypto.h"
#include "services/services.h"

namespace scrimo {
namespace {

// In bytes; Base64 makes 32 characters of them.
constexpr std::size_t tokenSize = 24;
/// Of a team's JSON. It bounds the memory, and what one player can have sent to another.
constexpr std::size_t largestTeamText = 2048;
constexpr int notFound = 404;
/// A newcomer is given at least so many of the hub's turns to say Hello, so that a stall of the hub's own process
/// does not count against it.
constexpr int fewestTurnsToGreet = 8;

/// Connection ids carry no rights here, so they are handed out and never looked at again.
HttpResponse Negotiate(const HttpRequest& request, const std::function<bool()>& isFull) {
    // Leaves out the query; without a '?' the whole target is the path.
    const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
    if (request.method != "POST" || path != fmt::format("{}/negotiate", teamhub::path)) {
        return {.status = notFound};
    }
    if (isFull()) {
        return {.body = R"({"error":"The hub is full"})"};
    }
    // A client that names no version, or version 0, is answered with version 0 and no connection
    // token. With "negotiateVersion=1" it gets version 1 and a token beside the connection id.
    const bool knowsTokens = request.target.find("negotiateVersion=") != std::string::npos &&
                             request.target.find("negotiateVersion=0") == std::string::npos;
    return {.body = fmt::format(R"({{"negotiateVersion":{},"connectionId":"{}",{})"
                                R"("availableTransports":[{{"transport":"WebSockets","transferFormats":["Text"]}}]}})",
                                knowsTokens ? 1 : 0, NewGuid(),
                                knowsTokens ? R"("connectionToken":")" + NewGuid() + "\"," : "")};
}

// Starts a hub when its address is first asked for, and has the world poll it from then on. Later
// calls return the address of the same hub.
class InProcessHub final : public LocalHub {
public:
    explicit InProcessHub(World& world) : world(world) {}

    Url Address() override {
        const TeamHubOptions options{.seed = world.Seed()};
        if (!hub) {
            Services& services = world.Get<Services>();
            hub = &world.Provide(std::make_shared<TeamHub>(services.network, services.settings, options));
            world.Schedule(Phase::Services, [hub = hub] { hub->Poll(); });
        }
        // The options ask for port 0, so the port actually taken must come from the hub.
        return {options.address, hub->Port(), teamhub::path};
    }

private:
    World& world;
    TeamHub* hub = nullptr; ///< The world keeps it, and so ends it before the network.
};

} // namespace

// The server is the last member, so whatever its callbacks use is built before it listens, and
// outlives it at the end. The callbacks hold this object's address, so the hub must stay where it
// was made.
TeamHub::TeamHub(Network& network, const Settings& settings, const TeamHubOptions& options)
    : salt(settings.cipherSalt), passPhrase(settings.hub.passPhrase), timing(options.timing),
      greetingLimit(options.greetingLimit), idleLimit(settings.hub.idleSeconds), matchmaker(options.seed),
      server(network.Listen(options.address, options.port,
                            {.answer =
                                 [this](const HttpRequest& request) {
                                     return Negotiate(request, [&] { return TurnsAway(request.peer); });
                                 },
                             .socketPath = teamhub::path,
                             .accept = [this](std::unique_ptr<WebSocket> socket) { Accept(std::move(socket)); },
                             .isFull = [this](const std::string& peer) { return TurnsAway(peer); },
                             .connectionsPerAddress = static_cast<std::size_t>(settings.hub.connectionsPerAddress)})) {}

std::size_t TeamHub::GreetedCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(clients, [](const Client& client) { return client.tokenCipher.has_value(); }));
}

// Suppose host A holds 129 places and B 127: a newcomer of B takes one from A, which makes it 128
// each. After that neither can take from the other, and a newcomer of either gets a place only
// from an idle client of its own host. A newcomer of a third host still takes one from A or B.
std::list<TeamHub::Client>::iterator TeamHub::PlaceToGive(const std::string& host) {
    std::size_t most = 0;
    // Goes from host to host rather than from client to client, as upper_bound skips the equal
    // entries.
    for (auto held = hostsOfClients.begin(); held != hostsOfClients.end(); held = hostsOfClients.upper_bound(*held)) {
        most = std::max(most, hostsOfClients.count(*held));
    }
    if (hostsOfClients.count(host) < most) {
        return LongestWithoutARequest(
            [&](const Client& client) { return hostsOfClients.count(client.requester.address) == most; });
    }
    // Only greeted clients are considered, since Poll already puts a time limit on the others. One
    // that has greeted counts as idle from its last call, Hello included.
    const auto idle = LongestWithoutARequest(
        [&](const Client& client) { return client.tokenCipher && client.requester.address == host; });
    const bool isIdleLongEnough =
        idle != clients.end() && std::chrono::steady_clock::now() - idle->lastRequest >= idleLimit;
    return isIdleLongEnough ? idle : clients.end();
}

std::list<TeamHub::Client>::iterator
TeamHub::LongestWithoutARequest(const std::function<bool(const Client&)>& isCandidate) {
    auto longest = clients.end();
    for (auto client = clients.begin(); client != clients.end(); ++client) {
        // On equal times the one accepted earlier is kept, as new clients join the end of the
        // list.
        if (isCandidate(*client) && (longest == clients.end() || client->lastRequest < longest->lastRequest)) {
            longest = client;
        }
    }
    return longest;
}

bool TeamHub::TurnsAway(const std::string& peer) {
    const std::string host = HostOfAddress(peer);
    const bool isFull = clients.size() >= maxClients && PlaceToGive(host) == clients.end();
    // The flag is set only when someone is really turned away, because the exchange is not reached
    // otherwise.
    if (isFull && !std::exchange(isTurningAway, true)) {
        LogInfo("The hub is full: newcomers of {} are turned away until a place is free, as it holds as many places "
                "as any host",
                host);
    }
    return isFull;
}

void TeamHub::Accept(std::unique_ptr<WebSocket> socket) {
    const std::string host = HostOfAddress(socket->PeerAddress());
    if (clients.size() >= maxClients) {
        if (const auto place = PlaceToGive(host); place != clients.end()) {
            // The reason has to be sent before Remove, which destroys the client and its link.
            place->Dismiss(HubMessage::Type::Close,
                           place->requester.address == host
                               ? "The hub is full, and this connection has made no request for a while; a new one is "
                                 "served as before"
                               : "The hub is full, and the host of this connection holds more of its places than "
                                 "a newcomer's");
            Remove(place);
        }
    }
    // The host is taken from the client just made, so that Remove later finds the very same text.
    // The running number lets the matchmaker tell connections of one host apart.
    hostsOfClients.insert(clients.emplace_back(std::move(socket), timing, ++clientsAccepted).requester.address);
    isTurningAway = false;
}

std::list<TeamHub::Client>::iterator TeamHub::Remove(std::list<Client>::iterator client) {
    // Erasing by iterator takes out one entry; erasing by value would forget all clients of that
    // host. It comes first because the address belongs to the client.
    hostsOfClients.erase(hostsOfClients.find(client->requester.address));
    return clients.erase(client);
}

// Works in two passes: the first handles messages and marks clients, the second removes them. A
// client can therefore be dismissed while it is being handled without its place in the list
// vanishing.
bool TeamHub::Poll() {
    bool hadMessage = false;
    const auto now = std::chrono::steady_clock::now();
    for (Client& client : clients) {
        if (const std::optional<HubMessage> message = client.link.Receive()) {
            try {
                Handle(client, *message);
            } catch (const std::exception& error) { // ends this client's session, and nobody else's
                LogError("A request of {} failed: {}", client.requester.address, error.what());
                client.Dismiss(HubMessage::Type::Close, "The hub cannot serve this request");
            }
            // Also set when the request failed, since a message was taken and more may be waiting.
            hadMessage = true;
        }
        // Both the turns and the time must have run out. After a stall of six seconds with a limit
        // of five, a newcomer on its first turn still has until its eighth. Turns are not counted
        // once a client has greeted or been dismissed.
        if (!client.tokenCipher && !client.isDismissed && ++client.turnsWaited >= fewestTurnsToGreet &&
            now - client.arrival > greetingLimit) {
            client.Dismiss(HubMessage::Type::Close, "Hello did not come in time");
        }
    }
    for (auto client = clients.begin(); client != clients.end();) {
        // Dismissed clients were logged with their reason already, and links that end without an
        // error go unmentioned.
        if (!client->isDismissed && client->link.IsOver() && !client->link.Error().empty()) {
            LogInfo("{} is dropped: {}", client->peer, client->link.Error());
        }
        client = client->isDismissed || client->link.IsOver() ? Remove(client) : std::next(client);
    }
    return hadMessage;
}

// Only marks the client, which stays in the list until Poll or Accept removes it. The log line
// comes first because the reason is moved into the message.
void TeamHub::Client::Dismiss(HubMessage::Type reply, std::string reason) {
    LogInfo("{} is dropped: {}", peer, reason);
    link.Send({.type = reply, .error = std::move(reason)});
    isDismissed = true;
}

// Messages of other types than these fall through without effect.
void TeamHub::Handle(Client& client, const HubMessage& message) {
    using enum HubMessage::Type;
    if (message.type == Handshake) {
        if (message.protocol != HubLink::protocol || message.version != HubLink::protocolVersion) {
            return client.Dismiss(Handshake, "Only version 1 of the protocol 'json' is supported");
        }
        client.link.Send({.type = Handshake});
    } else if (message.type == Invocation && !message.invocationId.empty() &&
               !Matchmaker::IsPeersId(message.invocationId)) {
        client.Dismiss(Close, "The invocation id is not valid");
    } else if (message.type == Invocation) {
        // Set before the call, so that a refused one counts as a request too.
        client.lastRequest = std::chrono::steady_clock::now();
        const std::string refusal = Invoke(client, message);
        // An empty id means that the caller expects no completion. A refusal goes out twice when
        // there is an id: as the error of the call, then as the reason for closing.
        if (!message.invocationId.empty()) {
            client.link.Send({.type = Completion, .invocationId = message.invocationId, .error = refusal});
        }
        if (!refusal.empty()) {
            client.Dismiss(Close, refusal);
        }
    }
}

// A call with the right name but not exactly one argument is refused like an unknown method.
std::string TeamHub::Invoke(Client& client, const HubMessage& message) {
    const auto calls = [&message](std::string_view method) {
        return message.arguments.size() == 1 && EqualsIgnoringCase(message.target, method);
    };
    if (calls(teamhub::hello)) {
        return Hello(client, message.arguments.front());
    }
    if (calls(teamhub::matching)) {
        return Matching(client, message.arguments.front());
    }
    return "There is no such method";
}

std::string TeamHub::Hello(Client& client, const std::string& argument) {
    if (!handshakeCipher) {
        handshakeCipher.emplace(passPhrase, salt);
    }
    // A wrong pass phrase now and then deciphers to noise, so the text is looked at too.
    const std::string greeting = handshakeCipher->TryDecrypt(argument).value_or("");
    if (!greeting.starts_with('{') || !greeting.ends_with('}')) {
        return "The greeting cannot be deciphered";
    }
    // A repeated Hello gets the same token again, so the cipher never changes under a client that
    // already uses it.
    if (!client.tokenCipher) {
        client.token = Base64Encode(SecureRandomBytes(tokenSize));
        client.tokenCipher.emplace(client.token, salt);
    }
    // Sent under the shared pass phrase, as the client does not know the token yet. It goes out
    // ahead of the completion that Handle sends.
    client.link.Send({.target = teamhub::helloAck, .arguments = {handshakeCipher->Encrypt(client.token)}});
    return {};
}

std::string TeamHub::Matching(Client& client, const std::string& argument) {
    if (!client.tokenCipher) {
        return "Hello must come first";
    }
    const std::optional<TeamModel> team = ReadPacketTeam(client.tokenCipher->TryDecrypt(argument).value_or(""));
    // The size is measured on the team written out again, not on the text received. The check of
    // the id also keeps a peer from posing as a house player.
    if (!team || !Matchmaker::IsPeersId(team->playerId) || ToJson(*team).size() > largestTeamText) {
        return "The team is not valid";
    }
    const TeamMatchingResultPackage result(matchmaker.Match(*team, client.requester));
    client.link.Send({.target = teamhub::matchResult, .arguments = {client.tokenCipher->Encrypt(result.ToText())}});
    return {};
}

// Only registers the hub; nothing listens until its address is asked for.
void ProvideLocalHub(World& world) { world.Provide<LocalHub>(std::make_shared<InProcessHub>(world)); }

} // namespace scrimo
