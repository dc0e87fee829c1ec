#pragma once

#include "engine/animation/reading/machine_source.h"
#include "engine/animation/state_machine.h"

namespace scrimo {

/// Reads a list of transitions into a flat one: named lists are spelled out, and each member of a group takes on
/// what the group says. The machine's parameters and the names and tags of its states must be known.
std::vector<StateMachine::Transition> ReadTransitions(std::span<const AssetNode> items, const MachineSource& source,
                                                      const StateMachine& machine);

/// What `node` names; they fail when there is none.
std::size_t ReadStateName(const AssetNode& node, const StateMachine& machine);
std::size_t ReadParameterName(const std::string& name, const AssetNode& node, const StateMachine& machine);

} // namespace scrimo
