#pragma once

#include "core/records/enums.h"
#include "core/util/singletons.h"
#include "engine/render/sprite.h"

namespace scrimo {

struct CharacterAttributeModel {
    static constexpr float HpMultiply = 22;

    float hp = 0;
    float attack = 0;
    float mpRegen = 0; ///< Mana per second.

    float InGameHp() const { return hp * HpMultiply; }
    float InGameAttack() const { return attack; }
    float InGameMpRegen() const { return mpRegen; }
};

/// A hero of the roster.
struct CharacterModel {
    std::string name; ///< The id in teams and cards.
    std::string displayName;
    Rarity rarity = Rarity::RARE;
    std::string templateName; ///< Of its fighter, as the scenes know it.
    Sprite potrait;           ///< Its card picture.
    CharacterAttributeModel stat;
    CharacterAttributeModel perLvStat;
    std::string skill1Id;
    std::string skill2Id;

    CharacterAttributeModel GetCloneStatAtLevel(int level) const;
    Template FighterTemplate() const { return TheWorld().scenes.FindTemplate(templateName); }
};

struct CharacterLookup : AssetSingleton<CharacterLookup> {
    std::vector<CharacterModel> listCharacterTemplate;

    /// Hero names match in any letter case; every other id of the tables matches exactly.
    const CharacterModel* GetCharacterModel(std::string_view charName) const;
};

void ReadAsset(const AssetNode& node, CharacterLookup& table);

} // namespace scrimo
