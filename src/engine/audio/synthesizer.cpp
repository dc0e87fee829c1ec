/*
 * Renders a recipe into samples. Synthesize lets AddLayer add each layer to one shared mix, then
 * scales the whole to the recipe's volume. Within a layer every sample passes from the Oscillator
 * through the optional lowpass and highpass, and is then shaped by gain, envelope and tremolo.
 * Oscillator, Glide and Filter carry state from sample to sample, so each layer needs its own,
 * advanced once per sample.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace scrimo {

namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
constexpr float sampleTime = 1.0f / sampleRate;

size_t SampleCount(float seconds) { return static_cast<size_t>(seconds * sampleRate); }

/// A sweep as a running value: the ear hears equal ratios as equal steps.
class Glide {
public:
    // The ratio is the samples-th root of to / from, so the last call to Next lands on `to`: from
    // 400 to 100 in 2 samples it is 0.5, giving 200 and then 100. The scale only needs to enter
    // the start value, since the ratio carries it along.
    Glide(Sweep sweep, float scale, size_t samples)
        : value_(sweep.from * scale),
          ratio_(sweep.from > 0 ? std::pow(double{sweep.to} / sweep.from, 1.0 / static_cast<double>(samples)) : 1) {}

    float Next() { return static_cast<float>(value_ *= ratio_); }

private:
    double value_;
    double ratio_;
};

class Oscillator {
public:
    explicit Oscillator(Wave wave) : wave_(wave) {}

    float Next(float frequency) {
        const float step = frequency * sampleTime;
        // Summing the steps, rather than multiplying frequency by time, keeps the wave unbroken
        // while the pitch moves.
        cycles_ += step;
        const float phase = Phase(1);
        switch (wave_) {
        case Wave::Sine:
            return std::sin(turn * phase);
        case Wave::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw:
            return Saw(phase, step);
        case Wave::Square:
            // Two ramps half a cycle apart cancel to a level: at phase 0.25 this is -0.5 - 0.5 =
            // -1, and at 0.75 it is 1.
            return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
        case Wave::Bell:
            // The overtone takes its phase from the whole cycle count; multiplying the wrapped
            // phase by 1.41 would make it jump at every cycle.
            return std::sin(turn * phase + bellClang * std::sin(turn * Phase(bellOvertone)));
        case Wave::Noise:
            return 2 * static_cast<float>(noise_()) / static_cast<float>(noise_.max()) - 1;
        }
        return 0;
    }

private:
    static constexpr double bellOvertone = 1.41; ///< No whole ratio, so that it sounds of metal.
    static constexpr float bellClang = 0.9f;

    float Phase(double multiple) const {
        return static_cast<float>(cycles_ * multiple - std::floor(cycles_ * multiple));
    }

    /// A ramp whose jump is rounded over two samples, which keeps high notes from aliasing.
    static float Saw(float phase, float step) {
        const float ramp = 2 * phase - 1;
        // Both curves reach 0 at the jump. With a step of 0.1, phase 0.95 gives 0.9 - 0.25 = 0.65
        // and phase 0.05 gives -0.65.
        if (phase < step) {
            return ramp + (1 - phase / step) * (1 - phase / step);
        }
        if (phase > 1 - step) {
            return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
        }
        return ramp;
    }

    Wave wave_;
    double cycles_ = 0;
    std::minstd_rand noise_;
};

/// A two-pole state-variable filter, stable however fast its cutoff moves.
class Filter {
public:
    struct Output {
        float low;
        float high;
    };

    Output Next(float input, float cutoff, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is held at
        // 0.45 of it, which is 19845 Hz.
        const float gain = std::tan(turn / 2 * std::min(cutoff * sampleTime, 0.45f));
        const float damping = std::numbers::sqrt2_v<float> * (1 - resonance);
        // Band and low of this same sample depend on high, so the equation is solved for high in
        // advance instead of using last sample's outputs.
        const float high = (input - (damping + gain) * band_ - low_) / (1 + gain * (damping + gain));
        const float band = gain * high + band_;
        const float low = gain * band + low_;
        band_ = gain * high + band;
        low_ = gain * band + low;
        return {low, high};
    }

private:
    float band_ = 0;
    float low_ = 0;
};

float Envelope(const SoundLayer& layer, float time) {
    if (time < layer.attack) {
        return time / layer.attack;
    }
    const float decayStart = layer.attack + layer.hold;
    if (time < decayStart) {
        return 1;
    }
    // Falls as a square: with length 1 and the decay starting at 0.2, time 0.6 leaves half the way
    // and gives 0.25.
    const float left = (layer.length - time) / (layer.length - decayStart);
    return left * left;
}

float Swing(Wobble wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(turn * wobble.rate * time);
}

void AddLayer(const SoundLayer& layer, float pitchScale, std::vector<float>& mix) {
    const size_t first = SampleCount(layer.start);
    const size_t count = SampleCount(layer.length);
    mix.resize(std::max(mix.size(), first + count));

    Oscillator oscillator(layer.wave);
    Glide pitch(layer.pitch, pitchScale, count);
    // The cutoffs scale with the pitch, so a shifted effect keeps its timbre.
    Glide lowCutoff(layer.lowpass, pitchScale, count);
    Glide highCutoff(layer.highpass, pitchScale, count);
    Filter lowpass;
    Filter highpass;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * sampleTime;
        float sample = oscillator.Next(pitch.Next() * (1 + Swing(layer.vibrato, time)));
        if (layer.lowpass.from > 0) {
            sample = lowpass.Next(sample, lowCutoff.Next(), layer.resonance).low;
        }
        if (layer.highpass.from > 0) {
            sample = highpass.Next(sample, highCutoff.Next(), 0).high;
        }
        mix[first + i] += sample * layer.gain * Envelope(layer, time) * (1 + Swing(layer.tremolo, time));
    }
}

} // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe, float pitchScale) {
    std::vector<float> mix;
    for (const SoundLayer& layer : recipe.layers) {
        AddLayer(layer, pitchScale, mix);
    }

    float peak = 0;
    for (const float sample : mix) {
        peak = std::max(peak, std::abs(sample));
    }
    // Only the proportions between layer gains survive this: a peak of 2.5 at volume 0.5 scales
    // everything by 0.2. Pure silence is left alone, as it has no peak to divide by.
    if (peak > 0) {
        for (float& sample : mix) {
            sample *= recipe.volume / peak;
        }
    }
    return mix;
}

} // namespace scrimo
