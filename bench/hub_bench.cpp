#include "core/save/kv_encryption.h"
#include "hub/team_hub.h"
#include "online/packets.h"
#include "services/network/hub_connection.h"
#include "timings.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace scrimo {
namespace {

using namespace std::chrono_literals;

/// The program scrimo-hub, from the folder of this one, for as long as the object lives.
class HubProgram {
public:
    HubProgram() {
        std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "scrimo-hub");
        posix_spawn_file_actions_t actions{};
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::string port = "--port=0";
        char* arguments[] = {program.data(), port.data(), nullptr};
        const int failure = posix_spawn(&id_, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) {
            throw std::runtime_error("Cannot start " + program);
        }
        const std::regex serving(R"(Serving http://127\.0\.0\.1:(\d+)/teamhub)");
        for (int look = 0; look < 100 && port_ == 0; ++look) {
            std::this_thread::sleep_for(50ms);
            std::stringstream said;
            said << std::ifstream(log_).rdbuf();
            const std::string text = said.str();
            if (std::smatch found; std::regex_search(text, found, serving)) {
                port_ = std::stoi(found[1]);
            }
        }
        if (port_ == 0) {
            throw std::runtime_error("scrimo-hub did not start");
        }
    }

    ~HubProgram() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
        std::filesystem::remove(log_);
    }

    Url Address() const { return {"127.0.0.1", port_, teamhub::path}; }

    double ResidentMegabytes() const {
        double pages = 0;
        std::ifstream(fmt::format("/proc/{}/statm", id_)) >> pages >> pages;
        return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
    }

private:
    std::filesystem::path log_ = std::filesystem::temp_directory_path() / fmt::format("hub-{}.log", getpid());
    pid_t id_ = 0;
    int port_ = 0;
};

/// A player who has said Hello and is yet to ask for a match.
class GreetedPlayer {
public:
    GreetedPlayer(Network& network, const Url& url, const Settings& settings)
        : network_(network), client_(network, url), handshake_(settings.hub.passPhrase, settings.cipherSalt),
          salt_(settings.cipherSalt) {
        client_.onConnected = [this] { client_.Send(teamhub::hello, handshake_.Encrypt(HelloPackage::ToText())); };
        client_.On(teamhub::helloAck,
                   [this](const std::string& token) { token_.emplace(handshake_.Decrypt(token), salt_); });
        client_.On(teamhub::matchResult, [this](const std::string&) { isMatched_ = true; });
        client_.Start();
        RunUntil([&] { return token_.has_value(); });
    }

    /// False when the hub turned the player away.
    bool IsGreeted() const { return token_.has_value(); }

    void Match(const TeamModel& team) {
        client_.Send(teamhub::matching, token_->Encrypt(TeamMatchingResultPackage(team).ToText()));
        RunUntil([&] { return isMatched_; });
    }

private:
    void RunUntil(const std::function<bool()>& isReached) {
        while (!isReached() && client_.CurrentState() != HubConnection::State::Closed) {
            network_.Wait(10ms);
            client_.Poll();
        }
    }

    Network& network_;
    HubConnection client_;
    StringCipher handshake_;
    std::string salt_;
    std::optional<StringCipher> token_;
    bool isMatched_ = false;
};

/// The program scrimo-hub while so many sockets that say nothing are open: the time from a greeted player's request
/// to its match, and the hub's resident memory. The silent ones the hub cannot take are turned away.
void HubUnderSilentSockets(benchmark::State& state) {
    const auto silentCount = static_cast<std::size_t>(state.range(0));
    const std::size_t turnedAway = silentCount - std::min(silentCount, TeamHub::maxClients - 1);
    World world; // for the packets' time stamps
    const Settings settings = Settings::Defaults();
    const TeamModel team{.playerName = "Ada",
                         .playerId = "Ada",
                         .leagueName = "STANDARD",
                         .level = 4,
                         .listCharacter = {{.player = "Player1", .characterName = "Korvu", .level = 3}}};
    HubProgram hub;
    Network network;
    std::vector<double> matches;
    std::vector<double> megabytes;
    for ([[maybe_unused]] auto match : state) {
        std::optional<GreetedPlayer> player;
        // Until the silent ones of the last round have gone.
        for (int attempt = 0; attempt < 100 && (!player || !player->IsGreeted()); ++attempt) {
            player.emplace(network, hub.Address(), settings);
        }
        if (!player->IsGreeted()) {
            return state.SkipWithError("The hub does not greet");
        }
        std::vector<std::unique_ptr<WebSocket>> silent;
        for (std::size_t count = 0; count < silentCount; ++count) {
            silent.push_back(network.OpenSocket(hub.Address()));
        }
        while (std::ranges::count_if(silent, [](const auto& socket) { return socket->IsClosed(); }) <
               static_cast<std::ptrdiff_t>(turnedAway)) {
            network.Wait(10ms);
        }
        matches.push_back(MillisecondsFor([&] { player->Match(team); }));
        state.SetIterationTime(matches.back() / 1000);
        megabytes.push_back(hub.ResidentMegabytes());
    }
    state.counters["median_match_ms"] = Median(matches);
    state.counters["hub_MB"] = Median(megabytes);
}
BENCHMARK(HubUnderSilentSockets)->Arg(0)->Arg(600)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scrimo
