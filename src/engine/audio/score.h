#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace scrimo {

class AssetNode;

struct Note {
    int number = 0; ///< As in MIDI.
    int start = 0;  ///< In steps, as is the length.
    int length = 1;
};

struct Voice {
    std::optional<int> instrument; ///< A General MIDI program, from 1; none for the drums.
    float volume = 1;
    float pan = 0;
    std::vector<Note> notes;
    int steps = 0; ///< It repeats after these, until the score ends.
};

/// A piece of music. assets/audio/scores/lantern_walk.yaml explains how one is written.
struct Score {
    static constexpr int stepsPerBeat = 2;
    static constexpr int stepsPerBar = 8;
    static constexpr int maxVoices = 9; ///< One MIDI channel each, below that of the drums.

    int tempo = 0; ///< Beats a minute.
    std::vector<Voice> voices;
    int steps = 0;
};

void ReadAsset(const AssetNode& node, Score& score);

using Playlist = std::vector<Score>;

struct MusicBook {
    std::map<std::string, Playlist, std::less<>> playlists;
};

/// The game's music.
const MusicBook& Music();

} // namespace scrimo
