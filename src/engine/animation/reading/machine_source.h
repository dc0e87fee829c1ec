#pragma once

#include "engine/asset/asset_node.h"

namespace scrimo {

/// The asset that holds the state machine of that name.
std::string MachineFileName(std::string_view name);

/// A state machine's file together with those that it includes. An including file comes later, and so has the last
/// word.
class MachineSource {
public:
    explicit MachineSource(const AssetNode& file);

    /// The last value given for a top-level key; an absent one when no file gives it.
    AssetNode Setting(std::string_view key) const;
    /// The items of a top-level list, from all files.
    std::vector<AssetNode> Items(std::string_view section) const;
    /// The first definition of each name in a top-level map.
    std::vector<AssetNode> Names(std::string_view section) const;
    /// Every definition of one name in a top-level map.
    std::vector<AssetNode> Definitions(std::string_view section, std::string_view name) const;

private:
    void Add(const AssetNode& file, int depth);

    std::vector<AssetNode> files_;
};

/// Fails when `depth` shows that the reference at `node` leads back to itself.
void CheckNesting(const AssetNode& node, int depth);

/// The parts of `text` between separators.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator);

} // namespace scrimo
