#include "content/game.h"

#include "engine/scene/world.h"
#include "services/services.h"

namespace scrimo {

void DefineContent(World& world) {
    world.MakeCurrent();
    world.scenes.Define("Init", [](Scene&) {});
}

void StartGame(World& world, const GameOptions& options) {
    InstallServices(
        world,
        {.dataFolder = options.dataFolder, .settingsFile = options.settingsFile, .opensLinks = options.opensLinks});
    DefineContent(world);
    world.scenes.Load("Init");
}

} // namespace scrimo
