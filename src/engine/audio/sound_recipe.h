#pragma once

#include <map>
#include <string>
#include <vector>

namespace scrimo {

class AssetNode;

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// A frequency that glides over the length of a layer; 0 when it is not used.
struct Sweep {
    float from = 0;
    float to = 0;
};

struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// One voice of an effect. assets/audio/sounds.yaml explains the fields.
struct SoundLayer {
    Wave wave = Wave::Sine;
    Sweep pitch;
    float start = 0;
    float length = 0;
    float attack = 0.002f;
    float hold = 0;
    float gain = 1;
    Sweep lowpass;
    Sweep highpass;
    float resonance = 0;
    Wobble vibrato;
    Wobble tremolo;
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float volume = 1;
    float vary = 0; ///< The share by which its pitch strays either way.
};

struct SoundBook {
    std::map<std::string, SoundRecipe, std::less<>> recipes;
};

void ReadAsset(const AssetNode& node, SoundBook& book);

/// The game's effects.
const SoundBook& Sounds();

} // namespace scrimo
