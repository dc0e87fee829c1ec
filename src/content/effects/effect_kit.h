#pragma once

#include "engine/render/effects/particle_system.h"

namespace scrimo {

// Effects are named by file and entry: "kit/dust" is `dust` in assets/effects/kit.yaml.

struct EffectOptions {
    Color tint = colors::white;
    float scale = 1;
    std::string sound{}; ///< Heard whenever the effect appears.
};

/// An effect that plays once where it is put, and then goes back to its pool; one that came from none is destroyed.
/// One that rides on an object goes back at once when that object is switched off.
Template OneShotEffect(const std::string& effect, EffectOptions options = {});

/// Takes an effect from the pool of battle objects.
SceneObject& PlayEffect(const Template& effect, Vec3 position);

/// Adds a child that plays the effect whenever it is active.
ParticleSystem& AddEffect(SceneObject& parent, const std::string& effect, Vec3 at = {}, EffectOptions options = {});

} // namespace scrimo
