#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class PlayerControl;

/// Sits beside a fighter's animator. It hands each animation pass on to the fighter, and through it the behaviours
/// on the animator's states find their fighter.
class BaseOnAnimateMove final : public Component {
public:
    Handle<PlayerControl> myControl;

    void OnAnimatorMove() override;
};

/// Lets the current world's state machines name the fighters' behaviours. Call it before loading one of them.
void RegisterFighterBehaviours();

} // namespace scrimo
