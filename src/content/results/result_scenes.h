#pragma once

namespace scrimo {

class World;

/// The scenes PvpResult, ArenaResult and ArcadeResult.
void DefineResultScenes(World& world);

} // namespace scrimo
