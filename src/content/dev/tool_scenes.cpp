/*
 * Registers three scene builders with the world, each under the name that loads it.
 */
#include "content/dev/tool_scenes.h"

#include "engine/scene/world.h"

namespace scrimo {

void DefineToolScenes(World& world) {
    world.scenes.Define("DevChests", ChestsScene);
    world.scenes.Define("DevSelect", SelectScene);
    world.scenes.Define("DevSandbox", SandboxScene);
}

} // namespace scrimo
