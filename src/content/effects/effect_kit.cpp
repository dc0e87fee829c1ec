#include "content/effects/effect_kit.h"

#include "engine/audio/audio.h"
#include "engine/scene/pool.h"
#include "fighters/names.h"

namespace scrimo {
namespace {

ParticleSystem& AddParticles(SceneObject& object, const std::string& effect, const EffectOptions& options) {
    auto& particles = object.Add<ParticleSystem>(effect);
    particles.material.color = options.tint;
    particles.scale = options.scale;
    if (!options.sound.empty()) {
        object.Add<SoundEmitter>(options.sound);
    }
    return particles;
}

/// Clears its object away when the effect on it has finished.
class EffectJanitor final : public Component {
public:
    void OnCreate() override { Require<ParticleSystem>().eventFinished.Bind(*this, &EffectJanitor::ClearAway); }
    void OnSpawned() override { isPooled = true; }
    /// Switched off with what carries it, such as a fighter who has died, it would stand still and never finish.
    /// One that is switched off by itself is being held back for later.
    void OnDisable() override {
        if (isPooled && Object().IsActiveSelf()) {
            DespawnOrDeactivate(Object());
        }
    }

private:
    void ClearAway() { isPooled ? DespawnOrDeactivate(Object()) : Object().Destroy(); }

    bool isPooled = false;
};

} // namespace

Template OneShotEffect(const std::string& effect, EffectOptions options) {
    // Pools tell templates apart by name, so each look needs its own.
    const auto [r, g, b, a] = options.tint;
    const bool isPlain = options.tint == colors::white && options.scale == 1;
    const std::string name =
        isPlain ? effect : fmt::format("{} ({:.2} {:.2} {:.2} {:.2} x{})", effect, r, g, b, a, options.scale);
    return {name + options.sound, [effect, options](SceneObject& object) {
                AddParticles(object, effect, options);
                object.Add<EffectJanitor>();
            }};
}

SceneObject& PlayEffect(const Template& effect, Vec3 position) {
    return PoolNamed(pools::battleObjects).Spawn(effect, position);
}

ParticleSystem& AddEffect(SceneObject& parent, const std::string& effect, Vec3 at, EffectOptions options) {
    const auto recipe = [=](SceneObject& child) {
        child.SetLocalPosition(at);
        AddParticles(child, effect, options);
    };
    return parent.AddChild(effect.substr(effect.rfind('/') + 1), recipe).Require<ParticleSystem>();
}

} // namespace scrimo
