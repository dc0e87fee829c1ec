#pragma once

#include "content/battle/battle_set.h"
#include "core/tables/hero_art.h"
#include "engine/ui/image.h"

namespace scrimo {

/// The screen before a battle: two teams that face each other across a clash of blue and red.
struct FaceOff {
    struct Side {
        SceneObject& plate; ///< Under the figures, for who they are.
        std::vector<Handle<Image>> figures;
    };

    SceneObject& screen;
    HeroArtMap& pictures;
    SceneExit& exit;
    Side left;
    Side right;
};

FaceOff AddFaceOff(Scene& scene, std::string title);

} // namespace scrimo
