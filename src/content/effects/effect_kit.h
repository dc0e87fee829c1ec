#pragma once

#include "engine/render/effects/particle_system.h"

namespace scrimo {

// Effects are named by file and entry: "kit/dust" is `dust` in assets/effects/kit.yaml.

struct EffectOptions {
    Color tint = colors::white;
    float scale = 1;
};

/// An effect that plays once where it is put, and then goes back to its pool; one that came from none is destroyed.
Template OneShotEffect(const std::string& effect, EffectOptions options = {});

/// Adds a child that plays the effect whenever it is active.
ParticleSystem& AddEffect(SceneObject& parent, const std::string& effect, Vec3 at = {}, EffectOptions options = {});

} // namespace scrimo
