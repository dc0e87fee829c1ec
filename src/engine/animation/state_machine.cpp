/*
 * Looks up states by scanning them, and builds the hash table through which FindParameter finds
 * parameters.
 */
#include "engine/animation/state_machine.h"

#include "engine/animation/reading/machine_source.h"
#include "engine/asset/assets.h"

#include <bit>

namespace scrimo {

const StateMachine& StateMachine::Load(std::string_view name) { return LoadAsset<StateMachine>(MachineFileName(name)); }

std::optional<std::size_t> StateMachine::FindState(NameHash name) const {
    // The first match wins, so of several states that share a short name, the earliest is found.
    const auto found = std::ranges::find_if(
        states, [name](const State& state) { return state.name == name || state.shortName == name; });
    return found != states.end() ? std::optional<std::size_t>(found - states.begin()) : std::nullopt;
}

void StateMachine::SetParameters(std::vector<Parameter> parameters) {
    parameters_ = std::move(parameters);
    // At most a quarter of the slots fill up, so an empty one is left to end each search. Three
    // parameters get 16 slots, and none get a single empty one. The power of two lets
    // FindParameter use a mask in place of the remainder.
    parameterSlots_.assign(std::bit_ceil(4 * parameters_.size()), {});
    for (std::size_t index = 0; index < parameters_.size(); ++index) {
        const Parameter& parameter = parameters_[index];
        const NameHash name(parameter.name);
        std::size_t slot = name.Value() % parameterSlots_.size();
        // A taken slot sends the name on to the next, wrapping at the end; FindParameter walks the
        // same way.
        while (parameterSlots_[slot].name) {
            slot = (slot + 1) % parameterSlots_.size();
        }
        parameterSlots_[slot] = {name, index};
        if (parameter.type == Parameter::Type::Curve) {
            curveParameters.push_back(index);
        }
        if (parameter.buffer > 0) {
            bufferedParameters.push_back(index);
        }
    }
}

} // namespace scrimo
