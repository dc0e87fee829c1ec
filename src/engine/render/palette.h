#pragma once

#include "engine/asset/asset_node.h"

#include <map>

namespace scrimo {

/// The colour names that a model or an effect may use. It starts with those of assets/palette.yaml.
class Palette {
public:
    /// Adds a map of names to colours, replacing names that it already has.
    void Override(const AssetNode& colors);
    /// Adds only the names that it lacks.
    void Complete(const AssetNode& colors);

    /// From "#RRGGBB", "#RRGGBBAA" or a name.
    Color Find(const AssetNode& node) const;
    /// From one colour or a list of them.
    std::vector<Color> FindAll(const AssetNode& node) const;

private:
    std::map<std::string, Color, std::less<>> colors_;
};

/// The colour at `place` (0 to 1) of evenly spread stops, of which there is at least one.
Color Gradient(std::span<const Color> stops, float place);

} // namespace scrimo
