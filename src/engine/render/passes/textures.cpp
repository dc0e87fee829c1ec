/*
 * Loads each picture once and binds it from the map after that; `sampling` counts only on the call
 * that loads it.
 */
#include "engine/render/passes/textures.h"

#include "engine/asset/assets.h"

namespace scrimo {

void Textures::Bind(const std::string& asset, gl::Sampling sampling) {
    auto found = loaded_.find(asset);
    if (found == loaded_.end()) {
        found = loaded_.try_emplace(asset, LoadBitmap(AssetPath(asset)), sampling).first;
    }
    found->second.Bind();
}

} // namespace scrimo
