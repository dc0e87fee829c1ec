#include "content/game.h"

#include "engine/scene/world.h"

namespace scrimo {

void DefineContent(World& world) {
    world.MakeCurrent();
    world.scenes.Define("Init", [](Scene&) {});
}

void StartGame(World& world, const GameOptions& /*options*/) {
    DefineContent(world);
    world.scenes.Load("Init");
}

} // namespace scrimo
