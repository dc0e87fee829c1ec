#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class ParticleSystem;

/// Aims a stream of particles that are born at a drained fighter and run back to this object. The particle system sits
/// on the first child of its first child, and emits along its own x axis.
class locateAttacker final : public Component {
public:
    Handle<SceneObject> attacker; ///< Where the stream comes from.

    void OnCreate() override;
    void OnDespawned() override { attacker = nullptr; }
    void OnFrame() override;

private:
    Handle<ParticleSystem> ps;
};

/// Marks the far end of a stream.
class FxAbsorbSourceParticle final : public Component {
public:
    Handle<scrimo::locateAttacker> locateAttacker;

    void OnFrame() override;
};

} // namespace scrimo
