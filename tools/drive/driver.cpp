/*
 * Runs the lines of a script against a game world that the driver owns. The constructor sets up
 * the log, screen and clock before it starts the game; after that, the first word of each line
 * picks a step, which reads the remaining arguments and acts on the driver. Whatever exception a
 * step throws leaves Run as a StepError that names the script and the line.
 */
#include "drive/driver.h"

#include "content/game.h"
#include "drive/battle_state.h"
#include "drive/steps.h"
#include "engine/render/screen.h"
#include "services/services.h"

#include <sstream>

namespace scrimo::drive {

Driver::Driver(DriverOptions options) : options_(std::move(options)), world_(options_.seed) {
    world_.log.printFrom = options_.printFrom;
    world_.Get<Screen>() = {options_.width, options_.height};
    world_.wallClock.SetFromMachine();
    world_.Get<BattleState>();
    // The temporary folder is a member declared before the world, so it is destroyed after the
    // world that may still use it.
    StartGame(world_, {.dataFolder = options_.dataFolder.empty() ? scratch_.Path().string() : options_.dataFolder,
                       .settingsFile = options_.settingsFile});
    if (Services& services = world_.Get<Services>(); !services.settings.hub.host.empty()) {
        // A hub in another process keeps real time, so frames do too while a connection is open.
        world_.Schedule(Phase::Services, [&network = services.network] {
            network.Wait(std::chrono::milliseconds(1000 / framesPerSecond));
        });
    }
}

void Driver::Run(std::istream& script, const std::string& name) {
    std::string line;
    // Blank lines and comments count too, so the number matches what an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw StepError(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
}

void Driver::Run(const std::string& script) {
    std::istringstream lines(script);
    Run(lines, "script");
}

void Driver::RunLine(std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) {
        return;
    }
    const std::string name = arguments.Word("the step");
    if (name.starts_with('#')) {
        return;
    }
    const Step step = FindStep(name);
    if (step == nullptr) {
        throw StepError(fmt::format("there is no step '{}'", name));
    }
    // Several drivers can live in one process, and steps may reach for the current world without
    // naming it.
    world_.MakeCurrent();
    step(*this, arguments);
    // Only the step knows how many arguments it takes, so this check has to follow it.
    arguments.End();
}

void Driver::RunUntil(const std::function<bool()>& condition, float limitSeconds, const std::string& failure) {
    if (!world_.RunUntil(condition, limitSeconds)) {
        throw StepError(fmt::format("{} after {} seconds", failure, limitSeconds));
    }
}

} // namespace scrimo::drive
