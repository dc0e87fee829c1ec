#pragma once

namespace scrimo {

class World;

/// DeathMatch and DeathMatchDuo.
void DefineDeathMatchScenes(World& world);
/// VersusIntro, Pvp and Arena.
void DefineVersusScenes(World& world);
/// ArcadeIntro and Arcade.
void DefineArcadeScenes(World& world);

} // namespace scrimo
