/*
 * Builds every hero's picture at construction, from the roster as it stands then.
 */
#include "core/tables/hero_art.h"

#include "core/tables/character_lookup.h"

namespace scrimo {

HeroArtMap::HeroArtMap(std::string_view shot) {
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        dictCharSprite[hero.name] = ModelSprite("fighters/" + hero.name, shot);
    }
}

// The lookup never adds an entry, as operator[] would.
Sprite HeroArtMap::SpriteOf(std::string_view heroName) const {
    const auto found = dictCharSprite.find(heroName);
    return found != dictCharSprite.end() ? found->second : Sprite{};
}

} // namespace scrimo
