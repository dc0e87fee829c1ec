#include "hub/team_hub.h"
#include "support/hub_program.h"
#include "support/one_host_network.h"
#include "timings.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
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
        for (std::size_t held = 0, look = 0; look < 100 && hub.OpenDescriptors() != held; ++look) {
            held = hub.OpenDescriptors();
            std::this_thread::sleep_for(50ms);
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

enum class Crowd { None, SixteenAddresses, SixtyFourAddressesOfOneHost };

/// A newcomer's time from its first word to the hub to its match on the program scrimo-hub, and the hub's resident
/// memory, while a crowd of few hosts tries to hold every place with connections that said Hello and then only ping:
/// sixteen IPv4 addresses with sixteen connections each, all of which the hub takes; or sixty-four addresses of one
/// IPv6 /64 with four each, of which it takes as many as one address may have. Before each newcomer, the crowd takes
/// back every place that it lost and then waits as long as the hub lets an idle connection keep its place, which is
/// one second here rather than a minute.
void HubUnderCrowds(benchmark::State& state) {
    const auto crowd = static_cast<Crowd>(state.range(0));
    constexpr int addressCount[] = {0, 16, 64};
    const int addresses = addressCount[state.range(0)];
    const int perAddress = addresses == 0 ? 0 : static_cast<int>(TeamHub::maxClients) / addresses;
    if (crowd == Crowd::SixtyFourAddressesOfOneHost) {
        if (const std::string why = WhyNoAddressesOfOneHost(addresses); !why.empty()) {
            return state.SkipWithError(why.c_str());
        }
    }
    if (!AllowOpenFiles(4 * TeamHub::maxClients)) {
        return state.SkipWithError("Too few open files are allowed");
    }
    constexpr int idleSeconds = 1;
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / fmt::format("hub-crowd-{}.yaml", getpid());
    std::ofstream(settings) << fmt::format("hub: {{idleSeconds: {}}}\n", idleSeconds);
    World world; // for the packets' time stamps
    HubProgram hub({.arguments = {"--listen=::", "--settings=" + settings.string()}});
    std::filesystem::remove(settings);
    const Url crowdUrl{crowd == Crowd::SixtyFourAddressesOfOneHost ? "::1" : "127.0.0.1", hub.Port(), "/teamhub"};
    std::list<Network> machines;
    std::list<std::pair<Network*, std::optional<GreetedPlayer>>> members;
    for (int address = 0; address < addresses; ++address) {
        machines.emplace_back(15s, crowd == Crowd::SixtyFourAddressesOfOneHost
                                       ? OneHostAddress(1 + address)
                                       : fmt::format("127.0.5.{}", 1 + address));
        for (int count = 0; count < perAddress; ++count) {
            members.emplace_back(&machines.back(), std::nullopt);
        }
    }
    const auto keepCrowdAlive = [&] {
        for (Network& machine : machines) {
            machine.Poll();
        }
        for (auto& [machine, member] : members) {
            if (member) {
                member->TakeAnswers();
            }
        }
    };
    Network network;
    std::vector<double> matches;
    std::vector<double> megabytes;
    std::vector<double> greeted;
    int served = 0;
    for ([[maybe_unused]] auto match : state) {
        for (int turn = 0; turn < 10; ++turn) {
            network.Wait(1ms);
            keepCrowdAlive();
        }
        for (auto& [machine, member] : members) {
            if (!member || !member->IsHeld()) {
                member.emplace(*machine, crowdUrl);
            }
        }
        greeted.push_back(static_cast<double>(
            std::ranges::count_if(members, [](const auto& member) { return member.second->IsGreeted(); })));
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(idleSeconds) + 100ms;
             std::chrono::steady_clock::now() < until;) {
            network.Wait(1ms);
            keepCrowdAlive();
        }
        std::optional<TeamModel> rival;
        matches.push_back(MillisecondsFor([&] {
            GreetedPlayer newcomer(network, hub.Address());
            rival = newcomer.Match(HonestTeam());
        }));
        served += rival.has_value();
        state.SetIterationTime(matches.back() / 1000);
        megabytes.push_back(hub.ResidentMegabytes());
    }
    state.counters["median_match_ms"] = Median(matches);
    state.counters["hub_MB"] = Median(megabytes);
    state.counters["crowd_greeted"] = Median(greeted);
    state.counters["newcomers_served"] = served;
}
BENCHMARK(HubUnderCrowds)
    ->ArgName("crowd")
    ->DenseRange(0, 2)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scrimo
