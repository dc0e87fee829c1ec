/*
 * Runs the state machines on bare humanoid models and checks that each state leads back to idle
 * and that a special can break into each of them. The machines are found by listing asset files,
 * and the tests set the animator's parameters and step the world where a battle would otherwise do
 * so. Each model is destroyed before the next machine is tried.
 */
#include "core/tables/character_lookup.h"
#include "engine/animation/animator.h"
#include "engine/animation/humanoid.h"
#include "engine/animation/state_machine.h"
#include "engine/asset/assets.h"
#include "support/world_test.h"

#include <filesystem>

namespace scrimo {
namespace {

/// The fighters' state machines by themselves, with the test in the place of the fighter.
class FighterMotion : public WorldTest {
protected:
    static std::vector<std::string> HeroMachines() {
        std::vector<std::string> names;
        for (const std::filesystem::path file : ListAssets("animation/fighters")) {
            if (file.parent_path().filename() == "fighters" && file.stem() != "basic") {
                names.push_back("fighters/" + file.stem().string());
            }
        }
        return names;
    }

    static Animator& Make(const std::string& machine) {
        SceneObject& model = CreateObject("Model");
        BuildHumanoid(model, {});
        // The machine's behaviours are left out, as there is no fighter here for them to act on.
        return model.Add<Animator>().Load(machine, Animator::Behaviours::Skip);
    }

    /// The id of the first state of each of the hero's skills.
    static std::vector<int> SkillIds(const StateMachine& machine) {
        std::vector<int> ids;
        for (const StateMachine::Transition& transition : machine.interruptions) {
            for (const StateMachine::Condition& condition : transition.conditions) {
                // An interruption can have other conditions too; only the value compared with
                // SpecialID is an id.
                if (condition.parameter == machine.FindParameter("SpecialID")) {
                    ids.push_back(ToInt(condition.value));
                }
            }
        }
        return ids;
    }
};

TEST_F(FighterMotion, EveryStateOfEveryHeroEndsInIdleWhenLeftAlone) {
    std::vector<std::string> roster;
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        roster.push_back("fighters/" + hero.templateName);
    }
    // Compares both ways, so a hero without a machine fails, and so does a machine without a hero.
    ASSERT_THAT(HeroMachines(), testing::UnorderedElementsAreArray(roster));
    for (const std::string& hero : HeroMachines()) {
        Animator& animator = Make(hero);
        // At this speed the limit of 4 below covers 16 of clip time.
        animator.speed = 4;
        for (const StateMachine::State& state : StateMachine::Load(hero).states) {
            animator.Play(state.name);
            EXPECT_TRUE(world.RunUntil([&] { return animator.CurrentState().IsName("Base Layer.Idle"); }, 4))
                << hero << ": " << state.fullName;
        }
        animator.Object().Destroy();
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(FighterMotion, ASpecialAskedForOneFramePlaysEvenInTheMiddleOfAChange) {
    for (const std::string& hero : HeroMachines()) {
        Animator& animator = Make(hero);
        const StateMachine& machine = StateMachine::Load(hero);
        // Stops the test at once, since with no ids the loops below would pass without checking
        // anything.
        ASSERT_EQ(SkillIds(machine).size(), 2u) << hero;
        for (const StateMachine::State& state : machine.states) {
            for (const int id : SkillIds(machine)) {
                // Puts the machine back into the state under test, whatever the previous special
                // left playing.
                animator.CrossFade(state.name, 0);
                world.Step();
                animator.SetInt("SpecialID", id);
                // The flag is up for exactly one step, and the id is set before it so that both
                // are in place when that step is taken.
                animator.SetBool("IsSpecial", true);
                world.Step();
                animator.SetBool("IsSpecial", false);
                world.Step();
                // Looks at the next state, not the current one, because the skill is still
                // blending in this soon after the request.
                EXPECT_TRUE(animator.NextState().IsTag("Skill")) << hero << ": " << id << " from " << state.fullName;
            }
        }
        animator.Object().Destroy();
    }
}

} // namespace
} // namespace scrimo
