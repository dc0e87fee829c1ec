#pragma once

#include "core/records/enums.h"
#include "engine/asset/asset_node.h"
#include "engine/render/sprite.h"

// How the values that several tables share are written in their files.

namespace scrimo {

template <NamedEnum Enum> void ReadAsset(const AssetNode& node, Enum& value) {
    const std::optional<Enum> member = ParseEnum<Enum>(node.Text());
    if (!member) {
        node.Fail("'" + node.Text() + "' is not one of the names allowed here");
    }
    value = *member;
}

inline void ReadAsset(const AssetNode& node, Sprite& sprite) { sprite.name = node.Text(); }

} // namespace scrimo
