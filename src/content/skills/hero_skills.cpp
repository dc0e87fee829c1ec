/*
 * Looks the hero up in the rare, epic and legendary tables and runs the first recipe, then the
 * second, on the fighter.
 */
#include "content/skills/hero_skills.h"

#include "content/skills/skill_recipes.h"

namespace scrimo {

void AddHeroSkills(PlayerControl& fighter, std::string_view hero) {
    using namespace skill_kit;
    for (const auto rarity : {RareHeroSkills(), EpicHeroSkills(), LegendaryHeroSkills()}) {
        if (const auto skills = std::ranges::find(rarity, hero, &HeroSkills::hero); skills != rarity.end()) {
            skills->first(fighter);
            skills->second(fighter);
        }
    }
}

} // namespace scrimo
