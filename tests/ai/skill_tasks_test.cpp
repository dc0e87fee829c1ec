/*
 * Covers nodes that cast skills or react to them, and whole brains that put such nodes together.
 * The single nodes run through Do, while the brains are added as children of a fighter and judged
 * by what he does in a running world.
 */
#include "ai/task_test.h"
#include "content/ai/brains.h"
#include "fighters/skill_caster.h"

namespace scrimo {
namespace {

using SkillTasks = TaskTest;

TEST_F(SkillTasks, ACastIsFollowedToItsResultOrToTheEndOfItsAnimation) {
    const SkillCaster& skill = *me.slotSkill[1];
    EXPECT_EQ(Do("{ActionUseSkill: {skillIndex: 1}}"), Success);
    EXPECT_EQ(skill.result, SkillCaster::Result::Success);
    // The node answers as soon as the cast has its result, with the animation still playing. The
    // next node waits for the rest.
    EXPECT_NE(StateOf(me), "Idle");
    EXPECT_EQ(Do("{ActionWaitSkillFullyComplete: {skillIndex: 1}}"), Success);
    EXPECT_EQ(StateOf(me), "Idle");

    EXPECT_EQ(Do("{ActionUseSkill: {isWaitFullyComplete: true}}"), Success);
    EXPECT_GT(took, 0.3f);
    EXPECT_EQ(StateOf(me), "Idle");
}

TEST_F(SkillTasks, ARefusedCastFailsEvenAfterOneThatSucceeded) {
    me.slotSkill[0]->mpUse = 5.9f;
    EXPECT_EQ(Do("{sequence: [{ActionGetSkillMp: {outSkillMp: $whole}}, ConditionEnoughSkillMP, ActionUseSkill]}"),
              Success);
    // The cost of 5.9 loses its fraction in a whole variable and is read as 5.
    EXPECT_EQ(brain->Variable<int>("whole"), 5);
    for (const char* node : {"ConditionEnoughSkillMP", "ActionUseSkill", "{ActionUseSkill: {skillIndex: 2}}"}) {
        EXPECT_EQ(Do(node), Failure) << node;
        // A refusal must come at once, not after waiting for a cast that never starts. The caster
        // also keeps its last result, so an earlier Success must not pass for the new answer.
        EXPECT_LT(took, 2 * frameTime) << node;
    }
}

TEST_F(SkillTasks, AFighterRollsOutOfTheLaneOfASkill) {
    // The small offset in z puts the foe to one side, and the roll goes to the other.
    Place({}, {8, 0, 0.2f});
    EXPECT_EQ(Do("ConditionTargetUseSkill"), Failure);
    EXPECT_EQ(Do("ActionFleeRollSpecial"), Failure) << "nothing is cast within its time";

    foe.DoSpecial(0);
    EXPECT_EQ(Do("{sequence: [ConditionTargetUseSkill, ActionFleeRollSpecial]}"), Success);
    EXPECT_LT(me.Position().z, -2);
    world.RunFor(2);
    EXPECT_EQ(DamageTaken(me), 0);
}

TEST_F(SkillTasks, UnderFireAFighterSometimesParriesSometimesRollsAndIsSometimesHit) {
    me.manaController->curMp = 0;
    // Without mana or speed he can neither answer with a costly skill nor walk out of the lane.
    // The foe's shots cost nothing, so sixty can follow one another.
    me.moveSpeed = 0;
    me.Object().AddChild(HeroBrain("Torvak"));
    foe.slotSkill[0]->mpUse = 0;
    std::set<std::string> answers; // The first thing that came of each shot.
    for (int shot = 0; shot < 60; ++shot) {
        Place({}, {7, 0, 0});
        foe.DoSpecial(0);
        world.RunUntil([this] { return me.isSick() || me.isRolling || me.isAttack; }, 1.5f);
        answers.insert(me.isSick() ? "hurt" : StateOf(me));
        world.RunFor(2);
    }
    EXPECT_THAT(answers, testing::IsSupersetOf({"Attack.Counter", "Roll", "hurt"}));
}

TEST_F(SkillTasks, TheHealerGoesToHerTeamMateToHeal) {
    PlayerControl& healer = Enter({.hero = "Aulana", .team = 0, .position = {-9, 0, 0}});
    // With the foe at -25 and the hurt team mate at 0, the healer at -9 has to turn away from the
    // enemy to help.
    foe.Object().SetPosition({-25, 0, 0});
    me.hitObject->SetHealth(1);
    healer.Object().AddChild(HeroBrain("Aulana"));
    EXPECT_TRUE(world.RunUntil([&] { return me.hitObject->m_CurrentHealth > 1; }, 20));
}

TEST_F(SkillTasks, TheGuardLessonsDummyThrowsBlowsThatAGuardCanTake) {
    int guarded = 0;
    me.eventGuard.Bind([&] { ++guarded; });
    foe.Object().AddChild(GuardLessonBrain());
    // The repeat gives no answer of its own, so Do lets the fight go on for its full ten seconds.
    Do("{repeat: ActionGuard}");
    EXPECT_GE(guarded, 3);
    EXPECT_LT(DamageTaken(me) / static_cast<float>(guarded), attack / 2);
}

} // namespace
} // namespace scrimo
