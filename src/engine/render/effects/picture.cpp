/*
 * Reads a picture from an asset by its name.
 */
#include "engine/render/effects/picture.h"

#include "engine/asset/asset_node.h"

namespace scrimo {

void ReadAsset(const AssetNode& node, Picture& picture) {
    using enum Picture;
    // This table is separate from the enumeration, so a new picture must be added here too before
    // an asset can name it. The order here does not matter, whereas that of the enumeration is the
    // order of the atlas cells.
    picture = node.OneOf<Picture>({{"glow", Glow},       {"disc", Disc},     {"ring", Ring},     {"star", Star},
                                   {"sparkle", Sparkle}, {"burst", Burst},   {"streak", Streak}, {"puff", Puff},
                                   {"flame", Flame},     {"square", Square}, {"plus", Plus},     {"leaf", Leaf},
                                   {"bolt", Bolt},       {"snow", Snow},     {"slash", Slash},   {"shock", Shock},
                                   {"shadow", Shadow},   {"marker", Marker}, {"band", Band},     {"shard", Shard},
                                   {"heart", Heart},     {"rune", Rune},     {"flare", Flare},   {"solid", Solid}});
}

} // namespace scrimo
