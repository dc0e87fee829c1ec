#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class BaseGameLogic;
class ColliderCheckHit;

/// Kills whatever touches it, and credits whoever hit that last.
class DeadFloor final : public Component {
public:
    void OnContactStay(const Contact& contact) override;
};

/// The floor under the arena. It takes a good part of the health of what falls onto it, and has the battle put a
/// fighter that survives back into play.
class ResetFloor final : public Component {
public:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;

private:
    Handle<BaseGameLogic> baseGameLogic;
};

/// Throws back whatever touches it, one body at a time, and leaves it at full health.
class Firewall final : public Component {
public:
    Handle<ColliderCheckHit> checkHit;
    float forceMag = 8;

    void OnFrame() override;

private:
    float lastTimeStamp = 0;
};

} // namespace scrimo
