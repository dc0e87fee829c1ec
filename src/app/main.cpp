#include "content/game.h"
#include "engine/scene/world.h"

int main() {
    scrimo::World world;
    scrimo::StartGame(world, {});
    world.Step();
    world.Quit();
}
