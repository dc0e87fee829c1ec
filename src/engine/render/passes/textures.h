#pragma once

#include "engine/render/gl.h"

#include <map>
#include <string>

namespace scrimo {

/// The picture assets that the scene is drawn with, loaded on first use.
class Textures {
public:
    void Bind(const std::string& asset, gl::Sampling sampling);
    void Forget(const std::string& asset) { loaded_.erase(asset); }

private:
    std::map<std::string, gl::Texture> loaded_;
};

} // namespace scrimo
