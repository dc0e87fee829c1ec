/*
 * Turns scores into the bytes of a one-track MIDI file. `Perform` lays the scores end to end in
 * absolute ticks, with `AddVoice` adding the messages of each voice, and sorts them;
 * `WriteMidiFile` then stores each tick as the distance from the one before. It relies on the
 * checks made when a score is read, such as a tempo above zero.
 */
#include "engine/audio/midi_file.h"

#include <algorithm>
#include <cmath>

namespace scrimo {

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int ticksPerStep = 48;
// This is 96. The header holds it in a single byte, so it must stay below 256.
constexpr int ticksPerBeat = ticksPerStep * Score::stepsPerBeat;
constexpr int breathTicks = 6; ///< The gap that parts a note from the next.
constexpr int drumChannel = 9;
constexpr int onBeatVelocity = 104;
constexpr int offBeatVelocity = 88;

constexpr int noteOff = 0x80;
constexpr int noteOn = 0x90;
constexpr int controlChange = 0xB0;
constexpr int programChange = 0xC0;
constexpr int volumeControl = 7;
constexpr int panControl = 10;
constexpr int meta = 0xFF;
constexpr int setTempo = 0x51;
constexpr int endOfTrack = 0x2F;

struct MidiMessage {
    int tick;
    std::vector<int> bytes;
};

int SevenBits(float share) { return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 127)); }

void AppendBigEndian(Bytes& out, size_t value, int size) {
    for (int byte = size - 1; byte >= 0; --byte) {
        out.push_back(static_cast<uint8_t>(value >> (8 * byte)));
    }
}

void AppendVariableLength(Bytes& out, int value) {
    // Seven bits a byte, highest first, with the top bit set on all but the last: 200 becomes 0x81
    // 0x48.
    for (int shift = 21; shift > 0; shift -= 7) {
        if (value >> shift) {
            out.push_back(static_cast<uint8_t>(0x80 | (value >> shift)));
        }
    }
    out.push_back(static_cast<uint8_t>(value & 0x7F));
}

void AddVoice(const Voice& voice, int channel, int start, int steps, std::vector<MidiMessage>& messages) {
    // Instruments count from 1 here but from 0 in the file.
    messages.push_back({start, {programChange | channel, voice.instrument.value_or(1) - 1}});
    messages.push_back({start, {controlChange | channel, volumeControl, SevenBits(voice.volume)}});
    // Pan runs from -1 to 1, so the middle, 0, becomes 64.
    messages.push_back({start, {controlChange | channel, panControl, SevenBits((voice.pan + 1) / 2)}});
    // A voice of 8 steps in a score of 16 is played at steps 0 and 8. With no steps the loop would
    // not end.
    for (int repeat = 0; repeat < steps; repeat += voice.steps) {
        for (const Note& note : voice.notes) {
            const int tick = start + (repeat + note.start) * ticksPerStep;
            const int velocity = note.start % Score::stepsPerBeat == 0 ? onBeatVelocity : offBeatVelocity;
            messages.push_back({tick, {noteOn | channel, note.number, velocity}});
            // A note of one step at tick 0 ends at 42, ahead of the next at 48.
            messages.push_back({tick + note.length * ticksPerStep - breathTicks, {noteOff | channel, note.number, 0}});
        }
    }
}

std::vector<MidiMessage> Perform(std::span<const Score> scores) {
    std::vector<MidiMessage> messages;
    int start = 0;
    for (const Score& score : scores) {
        // At 120 beats a minute this is 500000, or 07 A1 20 in hex. The shifted values are cut to
        // their low byte when written. Three bytes suffice for the slowest tempo that a score may
        // have.
        const int beatMicroseconds = 60'000'000 / score.tempo;
        messages.push_back(
            {start, {meta, setTempo, 3, beatMicroseconds >> 16, beatMicroseconds >> 8, beatMicroseconds}});
        int nextChannel = 0;
        for (const Voice& voice : score.voices) {
            AddVoice(voice, voice.instrument ? nextChannel++ : drumChannel, start, score.steps, messages);
        }
        start += score.steps * ticksPerStep;
    }
    messages.push_back({start, {meta, endOfTrack, 0}});
    // The sort must be stable: at equal ticks, tempo and instrument stay ahead of the notes they
    // apply to.
    std::ranges::stable_sort(messages, {}, &MidiMessage::tick);
    return messages;
}

} // namespace

std::vector<uint8_t> WriteMidiFile(std::span<const Score> scores) {
    Bytes track;
    int tick = 0;
    for (const MidiMessage& message : Perform(scores)) {
        AppendVariableLength(track, message.tick - tick);
        for (const int byte : message.bytes) {
            track.push_back(static_cast<uint8_t>(byte));
        }
        tick = message.tick;
    }

    // A header of six bytes (format 0, one track, the resolution), then that track.
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, ticksPerBeat, 'M', 'T', 'r', 'k'};
    AppendBigEndian(file, track.size(), 4);
    std::ranges::copy(track, std::back_inserter(file));
    return file;
}

} // namespace scrimo
