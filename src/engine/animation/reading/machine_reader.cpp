/*
 * Builds a whole state machine from its asset, in an order that the steps depend on. The rig and
 * the parameters come first because clips are checked against them; then come the states with
 * their clips, and last the transitions, which refer to states by name. Each state is read through
 * a `StateSource`, which stacks its models and definitions so that the stronger ones win. If the
 * asset names a home state, a final check makes sure that the others can reach it.
 */
#include "engine/animation/reading/clip_reader.h"
#include "engine/animation/reading/transition_reader.h"

#include <fmt/core.h>
#include <utility>

namespace scrimo {
namespace {

using Parameter = StateMachine::Parameter;
using State = StateMachine::State;

constexpr std::string_view layerPrefix = "Base Layer.";

std::unique_ptr<Rig> ReadRig(const AssetNode& node) {
    if (node.IsScalar()) {
        // The table holds functions, so a rig is made only for the name that matched.
        return node.OneOf<std::unique_ptr<Rig> (*)()>({{"humanoid", MakeHumanoidRig}})();
    }
    return MakeObjectRig(node.As<std::vector<std::string>>());
}

// Takes either a bare type, as in `speed: float`, or a map that adds a start value and a buffer.
Parameter ReadParameter(const AssetNode& node) {
    using enum Parameter::Type;
    Parameter parameter{.name = node.Key()};
    // Stands for the short form; in a map, the required `type` entry takes its place.
    AssetNode type = node;
    if (node.IsMap()) {
        AssetFields(node)
            .Require("type", type)
            .Read("start", parameter.start)
            .Read("buffer", parameter.buffer)
            .Finish();
    }
    parameter.type = type.OneOf<Parameter::Type>(
        {{"float", Float}, {"int", Int}, {"bool", Bool}, {"trigger", Trigger}, {"curve", Curve}});
    return parameter;
}

std::vector<Parameter> ReadParameters(const MachineSource& source) {
    std::vector<Parameter> parameters;
    for (const AssetNode& entry : source.Names("parameters")) {
        // The last definition replaces earlier ones as a whole, so a start value given there is
        // not carried over.
        parameters.push_back(ReadParameter(source.Definitions("parameters", entry.Key()).back()));
    }
    return parameters;
}

/// Everything that is said about one state, weakest first: what it is like, then its own definition in each file.
class StateSource {
public:
    StateSource(const MachineSource& source, const AssetNode& entry) : entry_(entry) {
        Add(source, source.Definitions("states", entry.Key()), 0);
    }

    const AssetNode& Entry() const { return entry_; }
    const std::vector<AssetNode>& Layers() const { return layers_; }

    // The strongest layer that has the key supplies its whole value. A state that gives its own
    // `keys` thus drops those of its model instead of adding to them.
    AssetNode operator[](std::string_view key) const {
        AssetNode value = entry_[key];
        for (const AssetNode& layer : layers_) {
            value = layer[key] ? layer[key] : value;
        }
        return value;
    }

private:
    // Goes depth first, so a model's layers land before the definition that names it. If the first
    // definition is like a pattern and a second one follows, the layers are pattern, first,
    // second.
    void Add(const MachineSource& source, const std::vector<AssetNode>& definitions, int depth) {
        for (const AssetNode& definition : definitions) {
            definition.AllowKeys(
                {"like", "tags", "fade", "keys", "ease", "loop", "curves", "events", "travel", "behaviours", "next"});
            if (const AssetNode like = definition["like"]) {
                // Models may have models of their own, and a circle of them would never end
                // without a limit on depth.
                CheckNesting(like, depth);
                Add(source, FindModel(source, like), depth + 1);
            }
            layers_.push_back(definition);
        }
    }

    static std::vector<AssetNode> FindModel(const MachineSource& source, const AssetNode& like) {
        // Patterns are searched first, so a state may share its name with the pattern that it is
        // like.
        for (const std::string_view section : {"patterns", "states"}) {
            if (auto definitions = source.Definitions(section, like.Text()); !definitions.empty()) {
                return definitions;
            }
        }
        like.Fail(fmt::format("there is no pattern or state '{}'", like.Text()));
    }

    AssetNode entry_;
    std::vector<AssetNode> layers_;
};

/// All but its transitions, which need the other states.
State ReadState(const StateSource& source, ClipReader& clips) {
    const std::string& name = source.Entry().Key();
    // A state with the key `Idle` gets the full name `Base Layer.Idle`.
    State state{.fullName = std::string(layerPrefix) + name, .shortName = name, .fade = source["fade"].Or(0.0f)};
    state.name = state.fullName;
    std::ranges::copy(source["tags"].As<std::vector<std::string>>(), std::back_inserter(state.tags));
    std::ranges::copy(source["behaviours"].Entries(), std::back_inserter(state.behaviours));
    state.clip = {.keys = clips.ReadKeys(source["keys"], source["ease"]),
                  .isLooping = source["loop"].Or(false),
                  .cues = ClipReader::ReadCues(source["events"]),
                  .travel = ClipReader::ReadTravel(source["travel"])};
    // Unlike the other entries, curves are merged across layers, with a stronger layer replacing
    // the same curve of a weaker one. This must follow the assignment of the clip, which would
    // discard the tracks.
    for (const AssetNode& layer : source.Layers()) {
        clips.ReadTracks(layer["curves"], state.clip);
    }
    return state;
}

/// A state that only an interruption can end would leave a fighter stuck.
void CheckWaysHome(const StateMachine& machine, const AssetNode& home, const std::vector<StateSource>& sources) {
    std::vector<bool> leadsHome(machine.states.size());
    leadsHome[ReadStateName(home, machine)] = true;
    const auto isWayHome = [&](const StateMachine::Transition& way) -> bool { return leadsHome[way.target]; };
    // Reads the flag and clears it for the coming pass. With A before B in the list and A to B to
    // home, the first pass marks B, the second A, and the third ends the loop.
    for (bool hasGrown = true; std::exchange(hasGrown, false);) {
        for (std::size_t state = 0; state < leadsHome.size(); ++state) {
            if (!leadsHome[state] && std::ranges::any_of(machine.states[state].transitions, isWayHome)) {
                leadsHome[state] = hasGrown = true;
            }
        }
    }
    for (std::size_t state = 0; state < leadsHome.size(); ++state) {
        // `sources` and the machine's states must be in the same order, as the index finds the
        // entry to blame.
        if (const AssetNode& entry = sources[state].Entry(); !leadsHome[state]) {
            entry.Fail(fmt::format("'{}' has no way back to '{}'", entry.Key(), home.Text()));
        }
    }
}

} // namespace

void ReadAsset(const AssetNode& file, StateMachine& machine) {
    const MachineSource source(file);
    machine.rig = ReadRig(source.Setting("rig"));
    machine.SetParameters(ReadParameters(source));
    if (const AssetNode mirror = source.Setting("mirror")) {
        machine.mirror = ReadParameterName(mirror.Text(), mirror, machine);
    }

    ClipReader clips(source, machine);
    std::vector<StateSource> states;
    for (const AssetNode& entry : source.Names("states")) {
        // The reference from `emplace_back` is used up before the next one is added, so it does
        // not matter that the vector may move its elements.
        machine.states.push_back(ReadState(states.emplace_back(source, entry), clips));
    }
    // A second loop, because a transition may lead to a state that comes later in the file.
    for (std::size_t state = 0; state < states.size(); ++state) {
        machine.states[state].transitions = ReadTransitions(states[state]["next"].Items(), source, machine);
    }
    machine.interruptions = ReadTransitions(source.Items("any"), source, machine);
    machine.start = ReadStateName(source.Setting("start"), machine);
    if (const AssetNode home = source.Setting("home")) {
        // Has to wait until the transitions are filled in; before that, no state but home would
        // seem to lead there.
        CheckWaysHome(machine, home, states);
    }
}

} // namespace scrimo
