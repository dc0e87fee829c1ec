#include "content/game.h"

#include "engine/input/input.h"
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
    for (const AssetNode& controls : TheServices().settings.controls) {
        world.Get<Input>().Bind(controls);
    }
    DefineContent(world);
    world.scenes.Load("Init");
}

} // namespace scrimo
