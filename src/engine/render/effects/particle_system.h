#pragma once

#include "engine/render/effects/particle_effect.h"
#include "engine/render/renderer.h"

#include <optional>

namespace scrimo {

/// Plays a particle effect at its object, whose scale it ignores. The material's colour tints it.
///
/// Only the births of particles are recorded. Where a particle is follows from its age and its seed when it is drawn,
/// so an effect that nobody looks at costs next to nothing.
class ParticleSystem final : public Renderer {
public:
    /// "kit/dust" is the entry `dust` of assets/effects/kit.yaml.
    explicit ParticleSystem(std::string_view effectName);

    bool playsOnEnable = true;
    /// While this is off no particle is born, and those alive run their course.
    bool isEmitting = true;
    float scale = 1;
    /// Plays this many seconds ahead at the start, for weather that has always been there.
    float headStart = 0;
    /// These two replace the values of all emitters.
    std::optional<float> shapeRadius;
    std::optional<float> startSpeed;

    /// The effect has run out by itself, or its last particle has gone after `Stop`.
    Event<> eventFinished;

    /// Begins the effect anew, along with those on the objects below. Living particles stay.
    void Play();
    /// Ends the births, here and on the objects below.
    void Stop();
    bool IsPlaying() const { return isPlaying_; }
    /// An upper bound: a particle is counted for the longest life of its kind.
    std::size_t ParticleCount() const;
    /// The longest life of the first emitter's particles.
    float StartLifetime() const { return effect_->emitters.front().life.y; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Submit(DrawQueue& queue) const override;

private:
    struct Birth {
        double time = 0;
        std::uint32_t seed = 0;
        Vec3 origin;
        Quat rotation;
    };

    void Restart();
    void Advance(float seconds);
    void Emit(const Emitter& emitter, std::vector<Birth>& births, double from, double to);
    void Submit(DrawQueue& queue, const Emitter& emitter, const Birth& birth, Color tint) const;

    const ParticleEffect* effect_;
    std::vector<std::vector<Birth>> births_; ///< For each emitter, the oldest first.
    double time_ = 0;
    double startTime_ = 0;
    std::optional<Vec3> lastOrigin_;
    std::uint32_t birthCount_ = 0;
    bool isPlaying_ = false;
    bool isFinished_ = true;
};

} // namespace scrimo
