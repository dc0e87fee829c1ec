#pragma once

#include "core/save/kv_encryption.h"
#include "engine/asset/assets.h"
#include "online/packets.h"
#include "services/network/hub_connection.h"
#include "services/settings.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <netinet/in.h>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace scrimo {

/// Raises the soft limit of open files as far as `needed`, if the hard limit allows, and tells whether it is there.
inline bool AllowOpenFiles(rlim_t needed) {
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

struct HubProgramOptions {
    /// Empty: the one built beside the running program, or in the folder above it.
    std::filesystem::path program{};
    std::vector<std::string> arguments{};
    /// The limit of open files that it starts with.
    std::optional<rlimit> openFiles{};
};

/// The program scrimo-hub as a child process, for as long as the object lives. Its log goes to a file of its own.
class HubProgram {
public:
    explicit HubProgram(HubProgramOptions options = {}) {
        std::filesystem::path program = options.program.empty() ? Beside("scrimo-hub") : options.program;
        std::vector<std::string> words{program, "--port=0"};
        words.insert(words.end(), options.arguments.begin(), options.arguments.end());
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        // The child calls only what is safe between fork and exec.
        const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        id_ = fork();
        if (id_ == 0) {
            dup2(log, STDERR_FILENO);
            if (options.openFiles) {
                setrlimit(RLIMIT_NOFILE, &*options.openFiles);
            }
            execv(arguments[0], arguments.data());
            _exit(127);
        }
        close(log);
        if (id_ < 0) {
            throw std::runtime_error("Cannot start " + program.string());
        }
        const std::regex serving(R"(Serving http://(?:127\.0\.0\.1|\[::\]):(\d+)/teamhub)");
        // Until it says that it serves; the limit only ends a start that would otherwise hang.
        for (int look = 0; look < 1200 && port_ == 0 && IsRunning(); ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const std::string text = Log();
            if (std::smatch found; std::regex_search(text, found, serving)) {
                port_ = std::stoi(found[1]);
            }
        }
    }

    HubProgram(const HubProgram&) = delete;
    HubProgram& operator=(const HubProgram&) = delete;

    ~HubProgram() {
        if (IsRunning()) {
            kill(id_, SIGTERM);
            waitpid(id_, nullptr, 0);
        }
        std::filesystem::remove(log_);
    }

    /// Asks it to stop and waits. Its exit status, which a sanitizer's report also makes other than 0.
    int Stop() {
        if (IsRunning()) {
            kill(id_, SIGTERM);
            waitpid(id_, &exitStatus_.emplace(), 0);
        }
        return WIFEXITED(*exitStatus_) ? WEXITSTATUS(*exitStatus_) : 128 + WTERMSIG(*exitStatus_);
    }

    /// 0 until it serves.
    int Port() const { return port_; }
    /// Also of a hub that listens on every IPv6 address, which takes IPv4 peers as well.
    Url Address() const { return {"127.0.0.1", port_, "/teamhub"}; }

    bool IsRunning() const {
        if (!exitStatus_ && waitpid(id_, &exitStatus_.emplace(), WNOHANG) == 0) {
            exitStatus_.reset();
        }
        return !exitStatus_;
    }

    /// What it has written to its standard error.
    std::string Log() const {
        std::stringstream said;
        said << std::ifstream(log_).rdbuf();
        return said.str();
    }

    double ResidentMegabytes() const {
        double pages = 0;
        std::ifstream(fmt::format("/proc/{}/statm", id_)) >> pages >> pages;
        return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
    }

    std::size_t OpenDescriptors() const {
        std::error_code error;
        const std::filesystem::directory_iterator descriptors(fmt::format("/proc/{}/fd", id_), error);
        return error ? 0 : static_cast<std::size_t>(std::distance(begin(descriptors), end(descriptors)));
    }

    /// Its soft limit of open files, from /proc.
    std::size_t OpenFileLimit() const {
        std::ifstream limits(fmt::format("/proc/{}/limits", id_));
        for (std::string line; std::getline(limits, line);) {
            if (line.starts_with("Max open files")) {
                return std::stoul(line.substr(std::string_view("Max open files").size()));
            }
        }
        return 0;
    }

    /// The program of that name in the folder of the running one, or in the folder above it.
    static std::filesystem::path Beside(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        return std::filesystem::exists(folder / name) ? folder / name : folder.parent_path() / name;
    }

private:
    std::filesystem::path log_ = std::filesystem::temp_directory_path() /
                                 fmt::format("hub-{}-{}.log", getpid(), reinterpret_cast<std::uintptr_t>(this));
    pid_t id_ = 0;
    int port_ = 0;
    mutable std::optional<int> exitStatus_;
};

/// Plain TCP connections that never send a byte, a few from each of the addresses 127.0.2.N.
class IdleSockets {
public:
    IdleSockets() = default;
    IdleSockets(const IdleSockets&) = delete;
    IdleSockets& operator=(const IdleSockets&) = delete;
    ~IdleSockets() { CloseAll(); }

    /// To 127.0.0.1 at that port. Those that do not connect are left out.
    void Open(int port, std::size_t count, std::size_t perAddress) {
        for (std::size_t index = 0; index < count; ++index) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in from{.sin_family = AF_INET};
            inet_pton(AF_INET, fmt::format("127.0.2.{}", 1 + index / perAddress).c_str(), &from.sin_addr);
            sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
            inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
            if (socket >= 0 && bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
                sockets_.push_back(socket);
            } else if (socket >= 0) {
                close(socket);
            }
        }
    }

    std::size_t Count() const { return sockets_.size(); }

    void CloseAll() {
        for (const int socket : sockets_) {
            close(socket);
        }
        sockets_.clear();
    }

private:
    std::vector<int> sockets_;
};

/// A player who says Hello to a hub on its own and then asks for matches when told.
class GreetedPlayer {
public:
    /// Waits until the hub has greeted it or turned it away; `eachTurn` runs while it waits.
    GreetedPlayer(Network& network, const Url& url, const Settings& settings = Settings::Defaults(),
                  const std::function<void()>& eachTurn = {})
        : GreetedPlayer(network, url, Unawaited{}, settings) {
        RunUntil([&] { return token_.has_value(); }, eachTurn);
    }

    struct Unawaited {};
    /// Returns at once; `TakeAnswers` brings the greeting.
    GreetedPlayer(Network& network, const Url& url, Unawaited, const Settings& settings = Settings::Defaults())
        : network_(network), client_(network, url), handshake_(settings.hub.passPhrase, settings.cipherSalt),
          salt_(settings.cipherSalt) {
        client_.onConnected = [this] { client_.Send(teamhub::hello, handshake_.Encrypt(HelloPackage::ToText())); };
        client_.On(teamhub::helloAck,
                   [this](const std::string& token) { token_.emplace(handshake_.Decrypt(token), salt_); });
        client_.On(teamhub::matchResult,
                   [this](const std::string& result) { rival_ = ReadPacketTeam(token_->Decrypt(result)); });
        client_.Start();
    }

    /// False when the hub turned the player away.
    bool IsGreeted() const { return token_.has_value(); }

    /// Whether the hub still holds the greeted connection, as far as what has been taken of it tells.
    bool IsHeld() const { return IsGreeted() && client_.CurrentState() == HubConnection::State::Connected; }

    /// Whether the connection is over, as far as what has been taken of it tells.
    bool IsOver() const { return client_.CurrentState() == HubConnection::State::Closed; }

    /// The rival that the hub found, or none when it did not answer. `eachTurn` runs while the player waits.
    std::optional<TeamModel> Match(const TeamModel& team, const std::function<void()>& eachTurn = {}) {
        rival_.reset();
        if (IsGreeted()) {
            Ask(team);
            RunUntil([&] { return rival_.has_value(); }, eachTurn);
        }
        return rival_;
    }

    /// Asks for a match and awaits nothing.
    void Ask(const TeamModel& team) {
        client_.Send(teamhub::matching, token_->Encrypt(TeamMatchingResultPackage(team).ToText()));
    }

    /// Takes what the hub has said, as far as the network has brought it, in so many steps of the connection.
    void TakeAnswers(int steps = 64) {
        for (int step = 0; step < steps; ++step) {
            client_.Poll();
        }
    }

private:
    /// Or until the connection is over, or half a minute has passed.
    void RunUntil(const std::function<bool()>& isReached, const std::function<void()>& eachTurn = {}) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isReached() && client_.CurrentState() != HubConnection::State::Closed &&
               std::chrono::steady_clock::now() < limit) {
            network_.Wait(std::chrono::milliseconds(eachTurn ? 1 : 10));
            client_.Poll();
            if (eachTurn) {
                eachTurn();
            }
        }
    }

    Network& network_;
    HubConnection client_;
    StringCipher handshake_;
    std::string salt_;
    std::optional<StringCipher> token_;
    std::optional<TeamModel> rival_;
};

} // namespace scrimo
