#pragma once

#include <string>
#include <string_view>

namespace scrimo {

/// The name of a picture. It is a plain value, so that tables can hold one without loading anything. Either a file
/// ("icons/gold" under assets/art/, or an absolute path), or a shot of a model made by `ModelSprite`.
struct Sprite {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
    bool IsModelShot() const { return name.find('@') != std::string::npos; }
};

/// A model of assets/models/ seen in one of the framings of assets/shots.yaml: "fighters/Korvu@portrait".
inline Sprite ModelSprite(std::string_view model, std::string_view shot) {
    return {std::string(model) + '@' + std::string(shot)};
}

} // namespace scrimo
