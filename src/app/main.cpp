/*
 * Turns the command line into options, builds the world and starts the game in it, then opens the
 * display and runs the window loop. An exception from one of these steps ends in a message on
 * standard error and exit code 1.
 */
#include "app/window_loop.h"
#include "content/game.h"
#include "engine/log/log.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "services/storage/data_folder.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

int main(int argc, char** argv) try {
    using namespace scrimo;

    GameOptions game{.opensLinks = true};
    DisplayOptions window{.title = "Scrimo"};

    CLI::App app("Scrimo: a tournament of toy champions on floating islands.", "scrimo");
    app.add_option("--data", game.dataFolder, "Where the profile and the settings are kept")->type_name("DIR");
    app.add_option("--settings", game.settingsFile, "A file that overrides single settings")->type_name("FILE");
    app.add_option("--scene", game.scene, "A scene to open in place of the menu, such as DeathMatchDuo")
        ->type_name("NAME");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    bool isVerbose = false;
    app.add_flag("--verbose", isVerbose, "Show the whole log here, not only its warnings and errors");
    // On a bad option, and also after --help, this macro returns from main, so nothing below has
    // been set up yet.
    CLI11_PARSE(app, argc, argv);
    // The whole log goes to a file of the data folder, once the game holds it.
    PrintLogFrom(isVerbose ? LogLevel::Info : LogLevel::Warning);
    KeepLogForFile();
    // The default must be filled in before StartGame and the log path use the folder.
    if (game.dataFolder.empty()) {
        game.dataFolder = DataFolder::DefaultPath();
    }

    QuitOnSignals();
    // The game comes first, so that a mistake in the options or the settings opens no window.
    World world(std::random_device{}());
    world.wallClock.SetFromMachine();
    StartGame(world, game);
    const std::filesystem::path logFile = std::filesystem::path(game.dataFolder) / "scrimo.log";
    const std::string logFault = PrintLogTo(logFile);
    // An empty text means that the file was opened. A fault only costs the log file, and the game
    // goes on with a warning.
    if (!logFault.empty()) {
        LogWarning("The log cannot be written to {}: {}", logFile.string(), logFault);
    }
    Display display(window);
    if (logFault.empty()) {
        std::cerr << "The whole log is in " << logFile.string() << '\n';
    }
    RunWindowLoop(world, display);
    return 0;
} catch (const scrimo::NoDisplay& error) {
    std::cerr << "scrimo: " << error.what() << "; to play without one, run it on a virtual display: xvfb-run ./play\n";
    return 1;
} catch (const std::exception& error) {
    std::cerr << "scrimo: " << error.what() << '\n';
    return 1;
}
