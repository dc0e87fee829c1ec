/*
 * Converts note names to MIDI numbers and those to frequencies, counting in semitones.
 */
#include "engine/audio/pitch.h"

#include "engine/asset/asset_node.h"

#include <optional>

namespace scrimo {

namespace {

// A letter's position is its distance from C in semitones: D is at 2, F at 5.
constexpr std::string_view octaveLetters = "C D EF G A B";
constexpr int semitones = 12;
constexpr int concertNote = 69;
constexpr float concertFrequency = 440;

std::optional<int> NoteNumber(std::string_view name) {
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G' || name.back() < '0' || name.back() > '8') {
        return std::nullopt;
    }
    // Octave 0 starts at 12, so "C4" is (4 + 1) * 12 + 0 = 60. The check above ensures that the
    // letter is found.
    const int natural = (name.back() - '0' + 1) * semitones + static_cast<int>(octaveLetters.find(name.front()));
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (accidental.empty()) {
        return natural;
    }
    if (accidental == "#") {
        return natural + 1;
    }
    if (accidental == "b") {
        return natural - 1;
    }
    return std::nullopt;
}

} // namespace

int ReadNote(std::string_view name, const AssetNode& where) {
    if (const auto number = NoteNumber(name)) {
        return *number;
    }
    where.Fail("'" + std::string(name) + "' is not a note");
}

float NoteFrequency(int note) {
    // Twelve semitones double the frequency: note 81 gives 880.
    return concertFrequency * std::exp2(static_cast<float>(note - concertNote) / semitones);
}

} // namespace scrimo
