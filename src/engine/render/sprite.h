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

/// Parts a model's name from the name of one of its looks: "fighters/Korvu:alternate".
inline constexpr char lookMark = ':';

/// A model of assets/models/ seen in one of the framings of assets/shots.yaml: "fighters/Korvu@portrait".
inline Sprite ModelSprite(std::string_view model, std::string_view shot) {
    return {std::string(model) + '@' + std::string(shot)};
}

/// The same model in another framing. A picture that is a file stays as it is.
inline Sprite Reframed(const Sprite& sprite, std::string_view shot) {
    return sprite.IsModelShot() ? ModelSprite(std::string_view(sprite.name).substr(0, sprite.name.find('@')), shot)
                                : sprite;
}

/// The name of a model in one of its looks, or in its own for an empty look, whichever look the name gave.
inline std::string ModelInLook(std::string_view model, std::string_view look) {
    std::string name(model.substr(0, model.find(lookMark)));
    if (!look.empty()) {
        name.append(1, lookMark).append(look);
    }
    return name;
}

/// The same shot of the model in another look. A picture that is a file stays as it is.
inline Sprite InLook(const Sprite& sprite, std::string_view look) {
    if (!sprite.IsModelShot()) {
        return sprite;
    }
    const std::string_view name = sprite.name;
    const std::size_t shot = name.find('@');
    return ModelSprite(ModelInLook(name.substr(0, shot), look), name.substr(shot + 1));
}

} // namespace scrimo
