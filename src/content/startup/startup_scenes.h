#pragma once

#include "engine/scene/world.h"

namespace scrimo {

/// Where the start-up leads once the profile is there; one for each world.
struct FirstScene {
    std::string name = "Menu";
};

/// The scenes Init and GameManager.
void DefineStartupScenes(World& world);

/// What every scene after Init carries. It sends the player back to Init when the start-up has not run, and loads
/// GameManager beside the scene, which is what the chains that start on activation wait for.
void AddSceneBasics(Scene& scene);

} // namespace scrimo
