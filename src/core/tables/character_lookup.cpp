/*
 * Finds heroes by name, works out their stats at a level, and reads the roster. Reading a hero
 * also consults the skill table, which must be usable by then.
 */
#include "core/tables/character_lookup.h"

#include "core/tables/skill_lookup.h"
#include "core/tables/table_reading.h"
#include "core/util/text.h"

namespace scrimo {

CharacterAttributeModel CharacterModel::GetCloneStatAtLevel(int level) const {
    // Level 1 is the base and gains nothing. With hp 10 and 2 per level, level 4 has 10 + 3 * 2 =
    // 16, before InGameHp applies its multiplier.
    const float gained = static_cast<float>(level) - 1;
    return {.hp = stat.hp + gained * perLvStat.hp,
            .attack = stat.attack + gained * perLvStat.attack,
            .mpRegen = stat.mpRegen + gained * perLvStat.mpRegen};
}

const CharacterModel* CharacterLookup::GetCharacterModel(std::string_view charName) const {
    const auto found = std::ranges::find_if(
        listCharacterTemplate, [charName](const auto& hero) { return EqualsIgnoringCase(hero.name, charName); });
    // Points into the roster, so it lasts only while that vector is unchanged; null means no such
    // hero.
    return found != listCharacterTemplate.end() ? &*found : nullptr;
}

static void ReadAsset(const AssetNode& node, CharacterAttributeModel& stat) {
    AssetFields(node).Require("hp", stat.hp).Require("attack", stat.attack).Require("mpRegen", stat.mpRegen).Finish();
}

static void ReadAsset(const AssetNode& node, CharacterModel& hero) {
    AssetFields fields(node);
    fields.Require("name", hero.name).Require("displayName", hero.displayName).Require("rarity", hero.rarity);
    fields.Require("template", hero.templateName).Require("potrait", hero.potrait);
    fields.Require("stat", hero.stat).Require("perLvStat", hero.perLvStat);
    fields.Require("skill1Id", hero.skill1Id).Require("skill2Id", hero.skill2Id).Finish();
    // A hero who names a skill that does not exist could never be put into a battle.
    for (const char* key : {"skill1Id", "skill2Id"}) {
        // Goes back to the node of the key, so that the failure is reported on the id itself and
        // not on the whole hero.
        if (const AssetNode id = node[key]; SkillLookup::Instance().GetSkillModel(id.Text()) == nullptr) {
            id.Fail("there is no skill '" + id.Text() + "'");
        }
    }
}

void ReadAsset(const AssetNode& node, CharacterLookup& table) {
    AssetFields(node).Require("listCharacterTemplate", table.listCharacterTemplate).Finish();
}

} // namespace scrimo
