#include "hub/team_hub.h"
#include "support/hub_program.h"
#include "support/one_host_network.h"
#include "timings.h"

#include <benchmark/benchmark.h>
#include <iostream>
#include <list>

namespace scrimo {
namespace {

using namespace std::chrono_literals;

const TeamModel& HonestTeam() {
    static const TeamModel team{.playerName = "Ada",
                                .playerId = "Ada",
                                .leagueName = "STANDARD",
                                .level = 4,
                                .listCharacter = {{.player = "Player1", .characterName = "Korvu", .level = 3}}};
    return team;
}

/// The program scrimo-hub while so many sockets that say nothing are open: the time from a greeted player's request
/// to its match, and the hub's resident memory. The silent ones the hub cannot take are turned away.
void HubUnderSilentSockets(benchmark::State& state) {
    const auto silentCount = static_cast<std::size_t>(state.range(0));
    const std::size_t turnedAway = silentCount - std::min(silentCount, TeamHub::maxClients - 1);
    World world; // for the packets' time stamps
    HubProgram hub;
    Network network;
    // Many machines, since each may have only a few connections open.
    std::map<int, Network> machines;
    std::vector<double> matches;
    std::vector<double> megabytes;
    for ([[maybe_unused]] auto match : state) {
        std::optional<GreetedPlayer> player;
        // Until the silent ones of the last round have gone.
        for (int attempt = 0; attempt < 100 && (!player || !player->IsGreeted()); ++attempt) {
            player.emplace(network, hub.Address());
        }
        if (!player->IsGreeted()) {
            return state.SkipWithError("The hub does not greet");
        }
        std::vector<std::unique_ptr<WebSocket>> silent;
        for (std::size_t count = 0; count < silentCount; ++count) {
            const int machine = 1 + static_cast<int>(count / 15);
            silent.push_back(machines.try_emplace(machine, 15s, fmt::format("127.0.1.{}", machine))
                                 .first->second.OpenSocket(hub.Address()));
        }
        const auto closedCount = [&] {
            return std::ranges::count_if(silent, [](const auto& socket) { return socket->IsClosed(); });
        };
        while (closedCount() < static_cast<std::ptrdiff_t>(turnedAway)) {
            network.Wait(1ms);
            for (auto& [number, machine] : machines) {
                machine.Poll();
            }
        }
        matches.push_back(MillisecondsFor([&] { player->Match(HonestTeam()); }));
        state.SetIterationTime(matches.back() / 1000);
        megabytes.push_back(hub.ResidentMegabytes());
    }
    state.counters["median_match_ms"] = Median(matches);
    state.counters["hub_MB"] = Median(megabytes);
}
BENCHMARK(HubUnderSilentSockets)->Arg(0)->Arg(600)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

enum class Attack { None, IdleSocketsHoldEveryDescriptor, OneAddressCrowds, OneAddressFloodsRequests };

/// Four connections of one machine that ask for matches without pause, each time for a player of another name.
class Flood {
public:
    Flood(Network& network, const Url& url) {
        for (int count = 0; count < 4; ++count) {
            connections_.emplace_back(network, url);
        }
    }

    /// A burst of requests from each connection, which the hub works through while others ask.
    void Send() {
        for (GreetedPlayer& connection : connections_) {
            for (int request = 0; request < 40; ++request, ++sent_) {
                TeamModel team = HonestTeam();
                team.playerName = team.playerId = fmt::format("flood{}", sent_);
                team.rankIndex = sent_ % 3;
                team.listCharacter.assign(3, {.player = "AI", .characterName = "Vosk", .level = 30});
                connection.Ask(team);
            }
        }
    }

    /// Reads what the hub has answered.
    void Drain() {
        for (GreetedPlayer& connection : connections_) {
            connection.TakeAnswers();
        }
    }

    int Sent() const { return sent_; }

private:
    std::list<GreetedPlayer> connections_;
    int sent_ = 0;
};

/// An honest player's match on the program scrimo-hub, and the hub's resident memory, while one of the attacks that
/// it must withstand goes on: 1,100 idle sockets from many machines under a limit of 1,024 open files; 256
/// connections of one machine that said Hello; four connections of one machine that keep asking for matches. The
/// player said Hello before the attack began, and how often its rival was one of the flood's is counted, among the
/// teams of 30 earlier players.
void HubUnderAttack(benchmark::State& state) {
    const auto attack = static_cast<Attack>(state.range(0));
    constexpr rlim_t openFiles = 1024;
    constexpr std::size_t idleCount = 1100;
    if (!AllowOpenFiles(2 * idleCount)) {
        return state.SkipWithError("Too few open files are allowed");
    }
    World world; // for the packets' time stamps
    HubProgramOptions options;
    if (attack == Attack::IdleSocketsHoldEveryDescriptor) {
        options.openFiles = rlimit{openFiles, openFiles};
    }
    HubProgram hub(options);
    Network network;
    Network attacker(15s, "127.0.3.1");
    // Players of earlier days, each from a machine of its own, whose teams the hub keeps as rivals.
    for (int earlier = 0; earlier < 30; ++earlier) {
        Network machine(15s, fmt::format("127.0.4.{}", 1 + earlier));
        TeamModel team = HonestTeam();
        team.playerName = team.playerId = fmt::format("Earlier{}", earlier);
        team.rankIndex = earlier % 3;
        GreetedPlayer(machine, hub.Address()).Match(team);
    }
    GreetedPlayer player(network, hub.Address());
    if (!player.IsGreeted()) {
        return state.SkipWithError("The hub does not greet");
    }
    IdleSockets idle;
    std::list<GreetedPlayer> crowd;
    std::optional<Flood> flood;
    if (attack == Attack::IdleSocketsHoldEveryDescriptor) {
        idle.Open(hub.Port(), idleCount, 15);
        // Until it has taken what it will, and says so.
        for (int look = 0; look < 1000 && hub.Log().find("Connections wait while") == std::string::npos; ++look) {
            std::this_thread::sleep_for(10ms);
        }
    } else if (attack == Attack::OneAddressCrowds) {
        for (std::size_t count = 0; count < TeamHub::maxClients; ++count) {
            crowd.emplace_back(attacker, hub.Address());
        }
    } else if (attack == Attack::OneAddressFloodsRequests) {
        flood.emplace(attacker, hub.Address());
    }
    std::vector<double> matches;
    std::vector<double> megabytes;
    int rivalsFromTheFlood = 0;
    int round = 0;
    for ([[maybe_unused]] auto match : state) {
        if (flood) {
            flood->Send();
        }
        TeamModel team = HonestTeam();
        team.rankIndex = round++ % 3;
        std::optional<TeamModel> rival;
        matches.push_back(MillisecondsFor([&] {
            rival = player.Match(team, [&] {
                attacker.Poll();
                if (flood) {
                    flood->Drain();
                }
            });
        }));
        if (!rival) {
            std::cerr << hub.Log();
            return state.SkipWithError("The hub found no rival");
        }
        rivalsFromTheFlood += rival->playerId.starts_with("flood");
        state.SetIterationTime(matches.back() / 1000);
        megabytes.push_back(hub.ResidentMegabytes());
        if (flood) {
            for (int turn = 0; turn < 100; ++turn) {
                attacker.Wait(1ms);
                flood->Drain();
            }
        }
    }
    state.counters["median_match_ms"] = Median(matches);
    state.counters["hub_MB"] = Median(megabytes);
    state.counters["hub_files_open"] = static_cast<double>(hub.OpenDescriptors());
    state.counters["crowd_greeted"] = static_cast<double>(
        std::ranges::count_if(crowd, [](const GreetedPlayer& member) { return member.IsGreeted(); }));
    if (flood) {
        state.counters["flood_requests"] = flood->Sent();
        state.counters["rivals_from_flood"] = rivalsFromTheFlood;
    }
}
BENCHMARK(HubUnderAttack)
    ->ArgName("attack")
    ->DenseRange(0, 3)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

enum class Crowd { None, Asking, Silent, Ungreeted, SixtyFourAddressesOfOneHost };

/// One connection of a crowd that tries to hold the hub's places, opened again whenever the hub has closed it.
class CrowdMember {
public:
    CrowdMember(Network& machine, Url url, Crowd crowd) : machine_(machine), url_(std::move(url)), crowd_(crowd) {}

    /// Does what it does, without waiting, and opens its connection again if the hub closed it and `mayReopen`.
    void Act(bool mayReopen) {
        if (!IsHeld() && !IsOpening()) {
            if (mayReopen) {
                Open();
            }
            return;
        }
        if (socket_) {
            while (const auto said = socket_->Receive()) { // a reader that takes what comes, and answers nothing
                isAnswered_ = true;
            }
            return;
        }
        if (crowd_ == Crowd::Asking && player_->IsGreeted() && std::chrono::steady_clock::now() >= nextRequest_) {
            player_->Ask(HonestTeam());
            nextRequest_ = std::chrono::steady_clock::now() + askingPeriod;
        }
        player_->TakeAnswers(1); // a step each turn, as much as a game takes
    }

    /// Whether the hub holds its connection, as far as the answers that have come tell.
    bool IsHeld() const { return socket_ ? isAnswered_ && !socket_->IsClosed() : player_ && player_->IsHeld(); }

private:
    static constexpr std::chrono::seconds askingPeriod{20};

    bool IsOpening() const {
        return socket_ ? !isAnswered_ && !socket_->IsClosed() : player_ && !player_->IsGreeted() && !player_->IsOver();
    }

    void Open() {
        player_.reset();
        socket_.reset();
        if (crowd_ == Crowd::Silent || crowd_ == Crowd::Ungreeted) {
            // It shakes hands, and the silent one says Hello; neither says anything after that, not even a ping.
            static const StringCipher handshake(Settings::Defaults().hub.passPhrase, Settings::Defaults().cipherSalt);
            socket_ = machine_.OpenSocket(url_);
            isAnswered_ = false;
            socket_->Send(R"({"protocol":"json","version":1})"
                          "\x1e");
            if (crowd_ == Crowd::Silent) {
                socket_->Send(fmt::format(R"({{"type":1,"target":"Hello","arguments":["{}"]}})"
                                          "\x1e",
                                          handshake.Encrypt(HelloPackage::ToText())));
            }
        } else {
            player_.emplace(machine_, url_, GreetedPlayer::Unawaited{});
            nextRequest_ = std::chrono::steady_clock::now();
        }
    }

    Network& machine_;
    Url url_;
    Crowd crowd_;
    std::optional<GreetedPlayer> player_;
    std::unique_ptr<WebSocket> socket_;
    bool isAnswered_ = false;
    std::chrono::steady_clock::time_point nextRequest_;
};

/// A newcomer's time from its first word to the hub to its match on the program scrimo-hub, how many of the newcomers
/// are served, and the hub's resident memory, while a crowd of few hosts tries to hold every place. Before each
/// newcomer, the crowd opens again every connection that the hub closed, until it holds every place that it can; while
/// the newcomer waits, it goes on as before but opens none, so that its own work in this process is not counted. The
/// crowds of sixteen IPv4 addresses with sixteen connections each: connections that said Hello and ask for a match
/// every 20 s; that said Hello and then say nothing, so that the hub drops them after 30 s; that never say Hello, so
/// that the hub drops them after 5 s. Last, sixty-four addresses of one IPv6 /64 with four greeted connections each, of
/// which the hub takes as many as one address may have.
void HubUnderCrowds(benchmark::State& state) {
    const auto crowd = static_cast<Crowd>(state.range(0));
    const int addresses = crowd == Crowd::None ? 0 : crowd == Crowd::SixtyFourAddressesOfOneHost ? 64 : 16;
    const int perAddress = addresses == 0 ? 0 : static_cast<int>(TeamHub::maxClients) / addresses;
    if (crowd == Crowd::SixtyFourAddressesOfOneHost) {
        if (const std::string why = WhyNoAddressesOfOneHost(addresses); !why.empty()) {
            return state.SkipWithError(why.c_str());
        }
    }
    if (!AllowOpenFiles(4 * TeamHub::maxClients)) {
        return state.SkipWithError("Too few open files are allowed");
    }
    World world; // for the packets' time stamps
    HubProgram hub({.arguments = {"--listen=::"}});
    const Url crowdUrl{crowd == Crowd::SixtyFourAddressesOfOneHost ? "::1" : "127.0.0.1", hub.Port(), "/teamhub"};
    std::list<Network> machines;
    std::list<CrowdMember> members;
    for (int address = 0; address < addresses; ++address) {
        machines.emplace_back(15s, crowd == Crowd::SixtyFourAddressesOfOneHost
                                       ? OneHostAddress(1 + address)
                                       : fmt::format("127.0.5.{}", 1 + address));
        for (int count = 0; count < perAddress; ++count) {
            members.emplace_back(machines.back(), crowdUrl, crowd);
        }
    }
    const auto heldCount = [&] { return std::ranges::count_if(members, &CrowdMember::IsHeld); };
    // Of the /64, only as many as one address may have are held.
    const std::ptrdiff_t fullCrowd = crowd == Crowd::SixtyFourAddressesOfOneHost
                                         ? Settings::Defaults().hub.connectionsPerAddress
                                         : std::ssize(members);
    const auto crowdActs = [&](bool mayReopen) {
        for (Network& machine : machines) {
            machine.Poll();
        }
        for (CrowdMember& member : members) {
            member.Act(mayReopen);
        }
    };
    const auto crowdKeepsItsPlaces = [&] { crowdActs(false); };
    // What the hub tells a connection whose place a newcomer of another host takes.
    const std::string placeTaken = "holds more of its places than a newcomer's";
    Network network;
    std::vector<double> matches;
    std::vector<double> megabytes;
    std::vector<double> held;
    int served = 0;
    for ([[maybe_unused]] auto match : state) {
        // Until the crowd holds every place that it can, and a moment more.
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (heldCount() < fullCrowd && std::chrono::steady_clock::now() < limit) {
            network.Wait(1ms);
            crowdActs(true);
        }
        for (const auto until = std::chrono::steady_clock::now() + 200ms; std::chrono::steady_clock::now() < until;) {
            network.Wait(1ms);
            crowdActs(true);
        }
        held.push_back(static_cast<double>(heldCount()));
        std::optional<TeamModel> rival;
        matches.push_back(MillisecondsFor([&] {
            GreetedPlayer newcomer(network, hub.Address(), Settings::Defaults(), crowdKeepsItsPlaces);
            rival = newcomer.Match(HonestTeam(), crowdKeepsItsPlaces);
        }));
        served += rival.has_value();
        state.SetIterationTime(matches.back() / 1000);
        megabytes.push_back(hub.ResidentMegabytes());
    }
    state.counters["median_match_ms"] = Median(matches);
    state.counters["hub_MB"] = Median(megabytes);
    state.counters["crowd_held"] = Median(held);
    state.counters["newcomers_served"] = served;
    const std::string log = hub.Log();
    std::ptrdiff_t placesTaken = 0;
    for (auto line = log.find(placeTaken); line != std::string::npos; line = log.find(placeTaken, line + 1)) {
        ++placesTaken;
    }
    state.counters["crowd_places_taken"] = static_cast<double>(placesTaken);
}
BENCHMARK(HubUnderCrowds)
    ->ArgName("crowd")
    ->DenseRange(0, 4)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scrimo
