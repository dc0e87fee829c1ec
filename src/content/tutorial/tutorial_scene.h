#pragma once

namespace scrimo {

class World;

/// Tutorial: six lessons in the training garden.
void DefineTutorialScene(World& world);

} // namespace scrimo
