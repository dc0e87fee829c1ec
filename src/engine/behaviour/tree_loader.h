#pragma once

#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/tree_nodes.h"

#include <set>

namespace scrimo {

/// Builds the nodes and variables of one tree from its file.
class TreeLoader {
public:
    TreeLoader(BehaviourTree& tree, const TaskTypes& types) : tree_(tree), types_(types) {}

    NodePointer Load(const AssetNode& file);

private:
    class NodeReader;

    void Declare(AssetFields& file);
    void Include(const AssetNode& name);

    NodePointer Build(const AssetNode& written, const TreeScope& outer);
    /// `name` is the node's own, and `where` its place; the settings may be absent.
    NodePointer BuildNamed(const std::string& name, const AssetNode& where, const AssetNode& settings,
                           const TreeScope& scope);
    NodePointer BuildSubtree(const AssetNode& definition, const AssetNode& arguments, const TreeScope& caller);

    BehaviourTree& tree_;
    const TaskTypes& types_;
    std::set<std::string> included_;
    std::map<std::string, AssetNode> subtrees_;
    int depth_ = 0;
};

} // namespace scrimo
