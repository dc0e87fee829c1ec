/*
 * Gives "$name" its meaning in two steps: Resolve swaps a parameter for its argument, and
 * VariableNamedBy then looks up the result among the variables.
 */
#include "engine/behaviour/task_settings.h"

namespace scrimo {
namespace {

/// The name in "$name"; empty for anything else.
std::string_view ReferredName(const AssetNode& node) {
    return node.IsScalar() && node.Text().starts_with('$') ? std::string_view(node.Text()).substr(1) : "";
}

} // namespace

TreeScope::Value TreeScope::Resolve(const AssetNode& node) const {
    // Parameters are tried first, so they hide variables of the same name. An argument comes back
    // with its own scope, not this one.
    const auto found = parameters_.find(ReferredName(node));
    return found != parameters_.end() ? found->second : Value{node, this};
}

const TreeVariable* TreeScope::VariableNamedBy(const AssetNode& node) const {
    const std::string_view name = ReferredName(node);
    if (name.empty()) {
        return nullptr;
    }
    const auto found = variables_.find(name);
    if (found == variables_.end()) {
        node.Fail(fmt::format("unknown variable '{}'", name));
    }
    return &found->second;
}

} // namespace scrimo
