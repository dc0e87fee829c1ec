/*
 * Reads the effects of a sound file into a SoundBook. ReadAsset goes through the effects, and
 * AddLayers turns each written layer into one SoundLayer or several. An absent filter or wobble
 * reads as zeros, which the synthesizer takes as switched off.
 */
#include "engine/audio/sound_recipe.h"

#include "engine/asset/assets.h"
#include "engine/audio/pitch.h"

#include <sstream>

namespace scrimo {
namespace {

Sweep ReadSweep(const AssetNode& node) {
    const Vec2 ends = node.Or(Vec2(0));
    // An absent sweep passes as 0, but a written 0 is refused: 0 marks a sweep as unused, and a
    // glide by equal ratios needs both ends above 0.
    if (node && (ends.x <= 0 || ends.y <= 0)) {
        node.Fail("a frequency must be above 0");
    }
    return {ends.x, ends.y};
}

Wobble ReadWobble(const AssetNode& node) {
    const Vec2 values = node.Or(Vec2(0));
    return {values.x, values.y};
}

/// A layer with `notes` stands for one layer per note.
void AddLayers(const AssetNode& node, std::vector<SoundLayer>& layers) {
    AssetFields fields(node);
    SoundLayer layer;
    layer.wave = fields.Take("wave").OneOf<Wave>({{"sine", Wave::Sine},
                                                  {"triangle", Wave::Triangle},
                                                  {"square", Wave::Square},
                                                  {"saw", Wave::Saw},
                                                  {"bell", Wave::Bell},
                                                  {"noise", Wave::Noise}});
    layer.pitch = ReadSweep(fields.Take("pitch"));
    layer.lowpass = ReadSweep(fields.Take("lowpass"));
    layer.highpass = ReadSweep(fields.Take("highpass"));
    layer.vibrato = ReadWobble(fields.Take("vibrato"));
    layer.tremolo = ReadWobble(fields.Take("tremolo"));
    std::string notes;
    float step = 0;
    fields.Require("length", layer.length).Read("start", layer.start).Read("attack", layer.attack);
    fields.Read("hold", layer.hold).Read("gain", layer.gain).Read("resonance", layer.resonance);
    fields.Read("notes", notes).Read("step", step).Finish();
    // Envelope divides by the length less attack and hold, so that must stay above 0: an attack
    // and a hold of 0.25 each refuse a length of 0.5.
    if (std::min({layer.start, layer.attack, layer.hold, step}) < 0 || layer.attack + layer.hold >= layer.length) {
        node.Fail("no time may be negative, and the length must exceed the attack and the hold");
    }

    if (notes.empty()) {
        layers.push_back(layer);
    }
    std::istringstream words(notes);
    // Each note replaces the written pitch and starts `step` after the one before: a start of 0.5
    // and a step of 0.1 put three notes at 0.5, 0.6 and 0.7.
    for (std::string name; words >> name; layer.start += step) {
        const float frequency = NoteFrequency(ReadNote(name, node));
        layer.pitch = {frequency, frequency};
        layers.push_back(layer);
    }
}

} // namespace

void ReadAsset(const AssetNode& node, SoundBook& book) {
    for (const AssetNode& entry : node.Entries()) {
        SoundRecipe& recipe = book.recipes[entry.Key()];
        AssetFields fields(entry);
        for (const AssetNode& layer : fields.Take("layers").Items()) {
            AddLayers(layer, recipe.layers);
        }
        fields.Require("volume", recipe.volume).Read("vary", recipe.vary).Finish();
    }
}

const SoundBook& Sounds() { return LoadAsset<SoundBook>("audio/sounds.yaml"); }

} // namespace scrimo
