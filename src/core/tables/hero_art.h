#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <map>

namespace scrimo {

/// One picture for each hero of the roster, by the hero's exact name.
class HeroArtMap : public Component {
public:
    std::map<std::string, Sprite, std::less<>> dictCharSprite;

    /// None for a name that is not a hero's; teams come from stored text and from other players.
    Sprite SpriteOf(std::string_view heroName) const;

protected:
    explicit HeroArtMap(std::string_view shot);
};

/// The heroes' faces.
class CharacterNameToSprite final : public HeroArtMap {
public:
    CharacterNameToSprite() : HeroArtMap("portrait") {}
};

/// The heroes from head to foot.
class CharacterNameToBigImage final : public HeroArtMap {
public:
    CharacterNameToBigImage() : HeroArtMap("full") {}
};

} // namespace scrimo
