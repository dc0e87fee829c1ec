#include "app/window_loop.h"
#include "content/game.h"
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
    CLI11_PARSE(app, argc, argv);
    if (game.dataFolder.empty()) {
        game.dataFolder = DataFolder::DefaultPath();
    }

    // The game comes first, so that a mistake in the options or the settings opens no window.
    World world(std::random_device{}());
    world.wallClock.SetFromMachine();
    StartGame(world, game);
    Display display(window);
    RunWindowLoop(world, display);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "scrimo: " << error.what() << '\n';
    return 1;
}
