#pragma once

#include "fighters/player_control.h"

namespace scrimo {

/// Puts flames on the victim's hips and starts its burn colour, if it is a fighter. Returns the flames.
SceneObject* SetOnFire(HitAbleObject& victim, const Template& templateFxBurn);

/// The flames of one cast, which gives a fighter no second one while its first still burns.
class Burns {
public:
    void Ignite(HitAbleObject& victim, const Template& templateFxBurn);
    void Clear() { dictPlayerBurnFx.clear(); }

private:
    struct Burn {
        Handle<HitAbleObject> victim;
        Handle<SceneObject> flames;
    };

    std::vector<Burn> dictPlayerBurnFx;
};

} // namespace scrimo
