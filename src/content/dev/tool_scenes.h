#pragma once

namespace scrimo {

class Scene;
class World;

/// DevChests, DevSelect and DevSandbox. The game's own flow depends on none of them.
void DefineToolScenes(World& world);

/// What the arenas' chests drop.
void ChestsScene(Scene& scene);
/// The older selection screens, and the widgets that no menu needs.
void SelectScene(Scene& scene);
/// A fighter in free mode among readouts and experiments.
void SandboxScene(Scene& scene);

} // namespace scrimo
