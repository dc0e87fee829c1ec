#pragma once

#include <vector>

#include "engine/audio/sound_recipe.h"

namespace scrimo {

inline constexpr int sampleRate = 44100;

/// The mono samples of an effect, with every frequency multiplied by `pitchScale`. They begin and end in silence, and
/// their peak is the recipe's volume.
std::vector<float> Synthesize(const SoundRecipe& recipe, float pitchScale = 1);

} // namespace scrimo
