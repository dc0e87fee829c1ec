/*
 * Reads scores from YAML and gathers them into playlists. `Music` has `LoadMusic` build the book
 * once; each score loaded there goes through `ReadAsset`, which calls `ReadVoice` for every voice,
 * and that hands its words to `AddWord`. Time is counted in steps, eight to a bar. A mistake is
 * thrown as an `AssetError` that says where it is.
 */
#include "engine/audio/score.h"

#include "engine/asset/assets.h"
#include "engine/asset/parse_number.h"
#include "engine/audio/pitch.h"

#include <fmt/core.h>
#include <sstream>

namespace scrimo {
namespace {

constexpr int instrumentCount = 128;
constexpr int slowestTempo = 20;

int ReadDrum(std::string_view name, const AssetNode& where) {
    static constexpr std::pair<std::string_view, int> drums[] = {
        {"kick", 36},    {"rim", 37},   {"snare", 38}, {"hat", 42},   {"lowTom", 45}, {"openHat", 46},
        {"highTom", 48}, {"crash", 49}, {"bongo", 60}, {"conga", 63}, {"shaker", 70}};
    for (const auto& [drum, number] : drums) {
        if (drum == name) {
            return number;
        }
    }
    where.Fail(fmt::format("'{}' is not a drum", name));
}

int ReadLength(std::string_view text, const AssetNode& where) {
    // Text that is not a number becomes 0 and so fails the range check below.
    const int length = ParseNumber<int>(text).value_or(0);
    if (length < 1 || length > Score::stepsPerBar) {
        where.Fail(fmt::format("'{}' is not the length of a note", text));
    }
    return length;
}

/// A word is a rest, a note or a chord, with its length.
void AddWord(const std::string& word, const AssetNode& where, Voice& voice) {
    const std::size_t colon = word.find(':');
    // "C4+E4:2" adds two notes with the same start, each 2 steps long, and moves the voice on by
    // 2.
    const int length = colon == std::string::npos ? 1 : ReadLength(word.substr(colon + 1), where);
    std::istringstream chord(word.substr(0, colon));
    // A "." ends the loop before a note is added, so a rest only takes up time.
    for (std::string name; std::getline(chord, name, '+') && name != ".";) {
        const int number = voice.instrument ? ReadNote(name, where) : ReadDrum(name, where);
        voice.notes.push_back({.number = number, .start = voice.steps, .length = length});
    }
    voice.steps += length;
}

Voice ReadVoice(const AssetNode& node) {
    Voice voice;
    AssetFields fields(node);
    // The instrument must be known before the words are read, as `AddWord` chooses between note
    // and drum names by it.
    if (const AssetNode instrument = fields.Take("instrument")) {
        voice.instrument = instrument.As<int>();
        if (voice.instrument < 1 || voice.instrument > instrumentCount) {
            instrument.Fail("there is no such instrument");
        }
    }
    const AssetNode notes = fields.Take("notes");
    fields.Read("volume", voice.volume).Read("pan", voice.pan).Finish();

    int bars = 0;
    std::istringstream words(notes.Text());
    for (std::string word; words >> word;) {
        // Each bar line is checked against the steps so far: the second needs exactly 16. A wrong
        // bar is thus reported by its own number.
        if (word != "|") {
            AddWord(word, notes, voice);
        } else if (voice.steps != ++bars * Score::stepsPerBar) {
            notes.Fail(fmt::format("bar {} does not have {} eighths", bars, Score::stepsPerBar));
        }
    }
    // This refuses empty notes and anything after the last bar line. Every voice then has at least
    // 8 steps, which the remainder in `ReadAsset` and the repeats in the MIDI file depend on.
    if (bars == 0 || voice.steps != bars * Score::stepsPerBar) {
        notes.Fail("the notes must end with a bar line");
    }
    return voice;
}

MusicBook LoadMusic() {
    MusicBook book;
    for (const AssetNode& playlist : ReadAssetFile("audio/playlists.yaml").Entries()) {
        for (const AssetNode& name : playlist.Items()) {
            const std::string file = "audio/scores/" + name.Text() + ".yaml";
            if (!AssetExists(file)) {
                name.Fail(fmt::format("there is no score '{}'", name.Text()));
            }
            // The first score creates the playlist's entry, so a playlist without scores is not in
            // the book. This load runs while the book itself is being cached, so the cache's lock
            // must be recursive.
            book.playlists[playlist.Key()].push_back(LoadAsset<Score>(file));
        }
    }
    return book;
}

} // namespace

void ReadAsset(const AssetNode& node, Score& score) {
    std::vector<AssetNode> voices;
    AssetFields(node).Require("tempo", score.tempo).Require("voices", voices).Finish();
    if (score.tempo < slowestTempo || voices.size() > Score::maxVoices) {
        node.Fail(
            fmt::format("a score has a tempo of {} or more and at most {} voices", slowestTempo, Score::maxVoices));
    }
    for (const AssetNode& voice : voices) {
        score.steps = std::max(score.steps, score.voices.emplace_back(ReadVoice(voice)).steps);
    }
    // This needs a second pass, because the longest voice is known only once all are read. Voices
    // of 16 and 8 steps fit together; 24 and 16 do not.
    for (std::size_t index = 0; index < voices.size(); ++index) {
        if (score.steps % score.voices[index].steps != 0) {
            voices[index].Fail("this voice does not fit into the longest one a whole number of times");
        }
    }
}

// The book stays at one address, so a speaker can keep pointers to its playlists.
const MusicBook& Music() { return CachedAsset<MusicBook>("", LoadMusic); }

} // namespace scrimo
