#include "engine/scene/world.h"
#include "hub/team_hub.h"
#include "online/packets.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>
#include <sys/resource.h>

namespace {

volatile std::sig_atomic_t isStopping = 0;

/// Every connection takes a file descriptor, and the usual soft limit is far below what the system allows.
void AllowAllOpenFiles() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
            scrimo::LogWarning("The limit of open files stays at {}", limit.rlim_cur);
        }
    }
}

void Serve(const scrimo::Settings& settings, const scrimo::TeamHubOptions& options) {
    constexpr std::chrono::milliseconds longestSleep(200);

    scrimo::World world; // For the hero table, the clock and the log.
    // A visitor that has not even asked for a WebSocket gets no more time than one that has not said Hello.
    scrimo::Network network(options.greetingLimit);
    scrimo::TeamHub hub(network, settings, options);
    scrimo::LogInfo("Serving {}", scrimo::Url{options.address, hub.Port(), scrimo::teamhub::path}.ToString());
    while (isStopping == 0) {
        world.wallClock.SetFromMachine();
        try {
            hub.Poll() ? network.Poll() : network.Wait(longestSleep);
        } catch (const std::exception& error) { // what went wrong for one peer is no reason to leave the others
            scrimo::LogError("{}", error.what());
        }
    }
}

} // namespace

int main(int argc, char** argv) try {
    scrimo::TeamHubOptions options{.port = 8080, .seed = std::random_device()()};
    std::string settingsFile;

    CLI::App app("Matches the teams of Scrimo's players with each other.", "scrimo-hub");
    app.add_option("--listen", options.address, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "Port; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--settings", settingsFile,
                   "File that overrides cipher.salt, hub.passPhrase, hub.connectionsPerAddress and hub.idleSeconds");
    CLI11_PARSE(app, argc, argv);

    scrimo::Settings settings = scrimo::Settings::Defaults();
    if (!settingsFile.empty()) {
        settings.Override(scrimo::AssetNode::FromFile(settingsFile));
    }
    AllowAllOpenFiles();
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { isStopping = 1; });
    }
    Serve(settings, options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
