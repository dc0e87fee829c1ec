/*
 * Gives one view of heroes, skills and currency items, so that callers need not know which table
 * holds an id. Each lookup searches the tables anew and copies the result.
 */
#include "core/tables/cards.h"

#include "core/tables/character_lookup.h"
#include "core/tables/gold_gem_lookup.h"
#include "core/tables/skill_lookup.h"

namespace scrimo {

// An id found in two tables resolves to the earlier one, so the order of these searches matters.
std::optional<CardInfo> FindCard(std::string_view cardId) {
    if (const CharacterModel* hero = CharacterLookup::Instance().GetCharacterModel(cardId)) {
        return CardInfo{CardType::Character, hero->rarity, hero->displayName, hero->potrait};
    }
    if (const SkillModel* skill = SkillLookup::Instance().GetSkillModel(cardId)) {
        return CardInfo{CardType::Skill, skill->rarity, skill->skillName, skill->skillCardObject};
    }
    if (const GoldGemModel* item = GoldGemLookup::Instance().GetModel(cardId)) {
        return CardInfo{CardType::Other, item->rarity, item->name, item->cardObject};
    }
    return std::nullopt;
}

// Gold and gems are left out, which keeps them from standing in for a guaranteed card of a chest.
std::vector<std::string> AllCardIds() {
    std::vector<std::string> ids;
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        ids.push_back(hero.name);
    }
    for (const SkillModel& skill : SkillLookup::Instance().listSkillModel) {
        ids.push_back(skill.skillId);
    }
    return ids;
}

} // namespace scrimo
