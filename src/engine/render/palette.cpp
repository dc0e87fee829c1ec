/*
 * Resolves colour nodes to colours and blends between them. Override and Complete store finished
 * colours, not names, so a later change to a name does not reach the entries that were made from
 * it.
 */
#include "engine/render/palette.h"

#include "engine/asset/assets.h"

namespace scrimo {

void Palette::Override(const AssetNode& colors) {
    for (const AssetNode& entry : colors.Entries()) {
        colors_.insert_or_assign(entry.Key(), Find(entry));
    }
}

void Palette::Complete(const AssetNode& colors) {
    for (const AssetNode& entry : colors.Entries()) {
        // Find runs even for a name that is already there, so an unknown colour fails here too.
        colors_.try_emplace(entry.Key(), Find(entry));
    }
}

Color Palette::Find(const AssetNode& node) const {
    if (node.Text().starts_with('#')) {
        return node.As<Color>();
    }
    // Own names come before the shared file, and so hide its colours of the same name.
    if (const auto found = colors_.find(node.Text()); found != colors_.end()) {
        return found->second;
    }
    const AssetNode shared = ReadAssetFile("palette.yaml")[node.Text()];
    if (!shared) {
        node.Fail("there is no colour named '" + node.Text() + "'");
    }
    return shared.As<Color>();
}

std::vector<Color> Palette::FindAll(const AssetNode& node) const {
    if (!node.IsList()) {
        return {Find(node)};
    }
    std::vector<Color> found;
    for (const AssetNode& item : node.Items()) {
        found.push_back(Find(item));
    }
    if (found.empty()) {
        node.Fail("expected at least one colour");
    }
    return found;
}

Color Gradient(std::span<const Color> stops, float place) {
    // With three stops, place 0.75 gives 1.5: halfway from stop 1 to stop 2. At place 1 the index
    // is already that of the last stop, so its neighbour is held to it.
    const float scaled = Clamp01(place) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(scaled);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], scaled - static_cast<float>(index));
}

} // namespace scrimo
