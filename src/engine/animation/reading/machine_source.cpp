/*
 * Flattens a state machine's file and its includes into one list and answers lookups across it.
 * The constructor walks the includes depth first and puts each file after those it includes, so
 * list order is precedence. Setting searches from the back, Names keeps the earliest definition,
 * and Items and Definitions return everything in list order.
 */
#include "engine/animation/reading/machine_source.h"

#include "engine/asset/assets.h"

#include <fmt/core.h>

namespace scrimo {

std::string MachineFileName(std::string_view name) { return fmt::format("animation/{}.yaml", name); }

MachineSource::MachineSource(const AssetNode& file) { Add(file, 0); }

void MachineSource::Add(const AssetNode& file, int depth) {
    file.AllowKeys(
        {"include", "rig", "start", "home", "mirror", "parameters", "poses", "patterns", "exits", "any", "states"});
    const AssetNode includes = file["include"];
    for (const AssetNode& include : includes.Items()) {
        CheckNesting(include, depth);
        const std::string name = MachineFileName(include.Text());
        if (!AssetExists(name)) {
            include.Fail(fmt::format("there is no file '{}'", name));
        }
        Add(ReadAssetFile(name), depth + 1);
    }
    files_.push_back(file);
}

AssetNode MachineSource::Setting(std::string_view key) const {
    const auto last =
        std::find_if(files_.rbegin(), files_.rend(), [key](const AssetNode& file) { return bool(file[key]); });
    // When no file gives the key, the last file supplies an absent node, which still carries a
    // place for error messages. The constructor's own file keeps `files_` from being empty.
    return (last != files_.rend() ? *last : files_.back())[key];
}

std::vector<AssetNode> MachineSource::Items(std::string_view section) const {
    std::vector<AssetNode> items;
    for (const AssetNode& file : files_) {
        std::ranges::copy(file[section].Items(), std::back_inserter(items));
    }
    return items;
}

std::vector<AssetNode> MachineSource::Names(std::string_view section) const {
    std::vector<AssetNode> entries;
    for (const AssetNode& file : files_) {
        const AssetNode map = file[section];
        for (const AssetNode& entry : map.Entries()) {
            if (std::ranges::count(entries, entry.Key(), &AssetNode::Key) == 0) {
                entries.push_back(entry);
            }
        }
    }
    return entries;
}

std::vector<AssetNode> MachineSource::Definitions(std::string_view section, std::string_view name) const {
    std::vector<AssetNode> definitions;
    for (const AssetNode& file : files_) {
        if (const AssetNode definition = file[section][name]) {
            definitions.push_back(definition);
        }
    }
    return definitions;
}

void CheckNesting(const AssetNode& node, int depth) {
    // A loop is found by running past this depth, so a chain without one must stay within it too.
    // The outermost reference has depth 0.
    constexpr int deepest = 24;
    if (depth > deepest) {
        node.Fail(fmt::format("'{}' leads back to itself", node.Text()));
    }
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // Text without the separator, even empty text, gives one part. "a and b" split at " and "
    // yields "a", drops six characters, then yields "b".
    for (std::size_t end = 0; end != std::string_view::npos;) {
        end = text.find(separator);
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? 0 : end + separator.size());
    }
    return parts;
}

} // namespace scrimo
