#pragma once

#include "frontend/screens/results/result_screen.h"

namespace scrimo {

/// Adds the island, in the left half of the picture, on which the player's team dances or sulks once the screen knows
/// the outcome.
void AddPodium(Scene& scene, ResultScreen& screen);

} // namespace scrimo
