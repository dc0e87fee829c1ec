/*
 * Checks that each listed hero has a brain of its own, that the brains can be instantiated, and
 * that the battle hands out the same ones as HeroBrain.
 */
#include "battle/logic/death_match_game_logic.h"
#include "content/ai/brains.h"
#include "core/tables/character_lookup.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

using Trees = WorldTest;

TEST_F(Trees, EveryHeroHasOneOfItsOwnAndAllOfThemLoad) {
    std::vector<Template> brains{FallbackBrain(), IllusionBrain(), GuardLessonBrain(), SpecialLessonBrain()};
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        // HeroBrain answers with the fallback for a name it has no tree for, so getting the
        // fallback here means that a hero lacks one.
        EXPECT_NE(brains.emplace_back(HeroBrain(hero.name)), FallbackBrain()) << hero.name;
    }
    for (const Template& brain : brains) {
        EXPECT_NO_THROW(Instantiate(brain)) << brain.Name();
    }
    // A name that is really a path must not reach another tree.
    EXPECT_EQ(HeroBrain("../illusion"), FallbackBrain());
}

/// Shows which tree the battle hands each hero.
class TreeOfHero : public DeathMatchGameLogic {
public:
    using DeathMatchGameLogic::GetAICPUByName;
};

TEST_F(Trees, TheBattleGivesEveryHeroItsOwn) {
    auto& logic = CreateObject("Game Logic").Add<TreeOfHero>();
    logic.aicpu = FallbackBrain();
    logic.SetAICPUs(HeroBrain);
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        EXPECT_EQ(logic.GetAICPUByName(hero.name).Name(), HeroBrain(hero.name).Name());
    }
}

} // namespace
} // namespace scrimo
