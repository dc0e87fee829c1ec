#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/score.h"

namespace scrimo {

/// A standard MIDI file that plays the scores one after the other.
std::vector<uint8_t> WriteMidiFile(std::span<const Score> scores);

} // namespace scrimo
