/*
 * Loads particle effects from YAML files. `Load` splits a name into a file and an entry, reads the
 * entry as a list of emitters, each filled by `ReadAsset`, and keeps the result under the full
 * name. Errors are reported through the node that they concern.
 */
#include "engine/render/effects/particle_effect.h"

#include "engine/asset/assets.h"
#include "engine/render/palette.h"

namespace scrimo {

void ReadAsset(const AssetNode& node, Emitter& emitter) {
    AssetFields fields(node);
    fields.Read("picture", emitter.picture).Read("burst", emitter.burst).Read("rate", emitter.rate);
    fields.Read("delay", emitter.delay).Read("duration", emitter.duration).Read("life", emitter.life);
    fields.Read("at", emitter.at).Read("radius", emitter.radius).Read("spread", emitter.spread);
    fields.Read("box", emitter.box).Read("local", emitter.isLocal).Read("speed", emitter.speed);
    fields.Read("drag", emitter.drag).Read("gravity", emitter.gravity).Read("wind", emitter.wind);
    fields.Read("sway", emitter.sway).Read("size", emitter.size).Read("stretch", emitter.stretch);
    fields.Read("roll", emitter.roll).Read("spin", emitter.spin).Read("front", emitter.front);
    fields.Read("grow", emitter.grow).Read("fade", emitter.fade).Read("add", emitter.additive);
    fields.Read("pick", emitter.picksColor);
    // Taken apart from the plain fields because the colours are looked up in the palette. Without
    // the key, the emitter keeps its one default colour.
    if (const AssetNode color = fields.Take("color")) {
        emitter.colors = Palette().FindAll(color);
    }
    if (const AssetNode source = fields.Take("from")) {
        using enum Emitter::Source;
        // The words are the file format's own, so a new source needs a pair here besides its
        // enumerator.
        emitter.source = source.OneOf<Emitter::Source>({{"ball", Ball},
                                                        {"shell", Shell},
                                                        {"fan", Fan},
                                                        {"ring", Ring},
                                                        {"floor", Floor},
                                                        {"jet", Jet},
                                                        {"box", Box},
                                                        {"spoke", Spoke}});
    }
    if (const AssetNode facing = fields.Take("facing")) {
        using enum Emitter::Facing;
        emitter.facing = facing.OneOf<Emitter::Facing>(
            {{"camera", Camera}, {"motion", Motion}, {"ground", Ground}, {"forward", Forward}});
    }
    fields.Finish();
    // Equal ends are fine and give every particle the same life; a range such as 1 to 0.5 is
    // refused, as is one that starts at 0.
    if (emitter.life.x <= 0 || emitter.life.y < emitter.life.x) {
        node.Fail("the life must be above 0, with the shortest first");
    }
}

const ParticleEffect& ParticleEffect::Load(std::string_view name) {
    return CachedAsset<ParticleEffect>(name, [name] {
        // The last slash divides the name, so "a/b/dust" is the entry `dust` of effects/a/b.yaml.
        // Without a slash, `npos + 1` wraps to 0 and the whole name serves as both file and entry.
        const std::size_t slash = name.rfind('/');
        const AssetNode& file = ReadAssetFile("effects/" + std::string(name.substr(0, slash)) + ".yaml");
        const AssetNode entry = file[name.substr(slash + 1)];
        // An empty list counts as missing, so a loaded effect has at least one emitter. The
        // failure is put on the file, since the entry may not exist.
        if (!entry || entry.Items().empty()) {
            file.Fail("there is no effect '" + std::string(name) + "'");
        }
        return ParticleEffect{entry.As<std::vector<Emitter>>()};
    });
}

} // namespace scrimo
