#pragma once

namespace scrimo {

class Scene;
class World;

/// The scenes Menu and Team.
void DefineMenuScenes(World& world);

void TeamScene(Scene& scene);

} // namespace scrimo
