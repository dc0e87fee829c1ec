#pragma once

namespace scrimo {

class AssetNode;

/// The cells of assets/art/effects/atlas.svg, row by row. They are white, to be tinted; those with a direction point
/// up.
// clang-format off
enum class Picture {
    Glow, Disc, Ring, Star, Sparkle, Burst, Streak, Puff,
    Flame, Square, Plus, Leaf, Bolt, Snow, Slash, Shock,
    Shadow, Marker, Band, Shard, Heart, Rune, Flare, Solid
};
// clang-format on

inline constexpr int atlasColumns = 8;
inline constexpr int atlasRows = 3;

/// By its name in lower case.
void ReadAsset(const AssetNode& node, Picture& picture);

} // namespace scrimo
