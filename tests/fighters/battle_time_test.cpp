/*
 * Runs whole fights from the keyboard or by direct calls and checks what skills, hits and effects
 * do over time. The first group plugs two short skills into the hero and follows their casts, cost
 * and events. The second watches the time scales of fighters during hits, and the third the look
 * of the figure and the place of the spark. Many checks depend on the number of frames since the
 * last action, so steps and waits belong to what is tested.
 */
#include "engine/render/camera/virtual_camera.h"
#include "engine/render/model_renderer.h"
#include "fighters/names.h"
#include "fighters/skill_caster.h"
#include "fighters/visuals/fighter_visuals.h"
#include "support/keyboard_fight_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;

/// Runs for a few frames, and notes what becomes of it.
class BriefSkill final : public SkillCaster {
public:
    // Notes in order of arrival, from the skill's own clean-up and from the events bound in
    // Socket.
    std::vector<std::string> heard;

    // Replaces the damage instead of adding to it, so with several skills the last one asked
    // decides.
    void OverrideTakeDamage(Blow& blow) override { blow.damage = skillDamage; }

private:
    Routine CastingSkill() override {
        // Counts down once per call and is done on the fifth.
        return Follow([framesLeft = 5]() mutable { return --framesLeft == 0; });
    }
    void OnSkillEnd() override { heard.emplace_back("clean-up"); }
};

// Puts two skills into the hero's slots 0 and 1, which the tests cast with U and I.
class Socket : public KeyboardFightTest {
protected:
    BriefSkill& Plug() {
        SceneObject& holder = hero.Object().AddChild("Brief", [this](SceneObject& object) {
            auto& skill = object.Add<BriefSkill>();
            skill.playerControl = hero;
            // Both skills name the same state, so both may rewrite the same blow.
            skill.listStateId = {2};
            skill.eventSkillStart.Bind([&skill] { skill.heard.emplace_back("start"); });
            skill.eventSkillEnd.Bind([&skill] { skill.heard.emplace_back("end"); });
        });
        return holder.Require<BriefSkill>();
    }

    // The two skills are declared further down, but members are initialised before this body runs,
    // so the slots get finished skills.
    Socket() { hero.slotSkill = {first, second}; }

    BriefSkill& first = Plug();
    BriefSkill& second = Plug();
};

TEST_F(Socket, ACastIsPaidForAndEndsOnceHoweverItEnds) {
    const auto expectEnded = [](BriefSkill& skill, SkillCaster::Result result) {
        EXPECT_EQ(skill.result, result);
        // Takes the notes out while comparing them, so the next check sees one cast alone, and a
        // cast that ended twice would leave extra notes.
        EXPECT_THAT(std::exchange(skill.heard, {}), ElementsAre("start", "clean-up", "end"));
    };
    Press("U");
    EXPECT_TRUE(hero.IsUsingSkill());
    // Casting the second skill ends the first early, which still counts as a success.
    Press("I");
    expectEnded(first, SkillCaster::Result::Success);
    EXPECT_EQ(SkillCaster::listRunningSkill().size(), 1);
    world.Step(5);
    expectEnded(second, SkillCaster::Result::Success);

    hero.DoCrossCatch();
    // The cast of a caught hero starts and then fails, with the same three notes as a full one.
    Press("U");
    expectEnded(first, SkillCaster::Result::Fail);

    hero.DoUnCrossCatch();
    Press("U");
    hero.Despawn();
    expectEnded(first, SkillCaster::Result::Fail);
    // Four casts at one point each bring 10 down to 6; the two that failed are not paid back.
    EXPECT_EQ(hero.manaController->curMp, 6);
    EXPECT_TRUE(SkillCaster::listRunningSkill().empty());
}

TEST_F(Socket, ARefusedCastCostsNothing) {
    // One point more than the hero has.
    first.mpUse = 11;
    // Slot 0 is too dear, and 2 and -1 lie on either side of the two slots that exist.
    for (const int slot : {0, 2, -1}) {
        hero.DoSpecial(slot);
    }
    EXPECT_EQ(first.result, SkillCaster::Result::IDLE);
    EXPECT_EQ(hero.manaController->curMp, 10);
    EXPECT_TRUE(world.log.Contains(LogLevel::Info, "Not enough mp for Brief"));
    EXPECT_THAT(Errors(), ElementsAre("slotIndex 2 out of range", "slotIndex -1 out of range"));
}

TEST_F(Socket, AFighterWhoHasLeftTheStageCastsNothing) {
    hero.Despawn();
    EXPECT_FALSE(hero.DoSpecial(0));
    hero.DoReSpawn();
    // Gives a cast that was merely put off until the respawn the time to show up.
    world.Step(2);
    EXPECT_FALSE(hero.IsUsingSkill());
    EXPECT_EQ(first.result, SkillCaster::Result::IDLE);
    EXPECT_EQ(hero.manaController->curMp, 10);
}

TEST_F(Socket, SkillsRewriteTheBlowsOfTheirStatesInSlotOrder) {
    first.skillDamage = 33;
    second.skillDamage = 44;
    Press("J", 30);
    // The first skill writes 33, then the second writes 44 over it.
    EXPECT_EQ(DamageTaken(rival), 44);
}

TEST_F(Socket, ACommandCastsOnlyWhenSpeltExactlyAndInTime) {
    auto& checker = CreateObject("Checker").Add<SpecialInputChecker>();
    checker.playerControl = hero;
    const auto spell = [&](std::string_view letters) {
        std::ranges::for_each(letters, [&](char letter) { checker.RecvInputChar(letter); });
    };
    // The extra sign in the middle spoils the command.
    spell("G^>L");
    spell("G>");
    // The pause of 1.1 seconds is too long, so the last letter comes too late to complete the
    // command.
    world.RunFor(1.1f);
    spell("L");
    EXPECT_FALSE(hero.IsUsingSkill());
    spell("G>H");
    EXPECT_TRUE(second.IsCasting());
}

TEST_F(Socket, EveryThirdSkillOfTheFirstPlayerGetsItsShot) {
    hero.Object().name = slots::player1;
    witchTime.specialVCam = CreateObject("Shot").Add<VirtualCamera>();
    SceneObject& shot = witchTime.specialVCam->Object();
    shot.SetActive(false);
    witchTime.InitEvent(&hero.Object());
    // Casts 3 and 6 must bring the shot; the casts after a shot show that the count starts anew.
    for (int cast = 1; cast <= 6; ++cast) {
        Press("U", 3);
        EXPECT_EQ(shot.IsActive(), cast % 3 == 0);
        EXPECT_EQ(rival.time().TimeScale() < 1, cast % 3 == 0);
        // Lets the shot and its slow motion run out, or the next cast would still find them.
        world.RunFor(1);
    }
    EXPECT_FALSE(shot.IsActive());
    EXPECT_EQ(rival.time().TimeScale(), 1);
}

using BattleTime = KeyboardFightTest;

TEST_F(BattleTime, AHitStopsItsTwoSidesAndAFinishingBlowSlowsEverybody) {
    // Belongs to neither side and stands far away, so it slows down just when everybody does.
    const PlayerControl& bystander = Enter({.team = 2, .position = {-9, 0, 0}});
    struct Case {
        const char* what;
        Hit hit;
        bool stopsSides;
        bool slowsAll;
    };
    // Slowing everybody takes both a deadly blow and a direction of at least 900: the first case
    // has 906 but does not kill, and the mild kill stops at 899.
    const Case cases[] = {
        {"a blow", {.damage = 1, .attackerInCharge = hero.Object(), .hitDirVal = 906}, true, false},
        {"a quiet hit", {.damage = 1, .attackerInCharge = hero.Object(), .inIsEffectTimeScale = false}, false, false},
        {"a mild kill", {.damage = 999, .attackerInCharge = hero.Object(), .hitDirVal = 899}, true, false},
        {"a finisher", {.damage = 999, .attackerInCharge = hero.Object(), .hitDirVal = 900}, true, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        rival.hitObject->TakeDamage(each.hit);
        world.Step(3);
        EXPECT_EQ(hero.time().TimeScale() < 0.5f, each.stopsSides);
        EXPECT_EQ(rival.time().TimeScale() < 0.5f, each.stopsSides);
        EXPECT_EQ(bystander.time().TimeScale() < 0.5f, each.slowsAll);
        // Long enough for the time of both sides to return to normal before the next case.
        world.RunFor(3);
        EXPECT_EQ(hero.time().TimeScale(), 1);
        // Brings the rival back from the deadly cases.
        rival.DoReSpawnAtpos({5, 0, 0});
        world.Step();
    }
}

TEST_F(BattleTime, AHitByNobodyAndADespawnInTheMiddleOfItsStopLeaveNoTrace) {
    // With no attacker given, the target still stops.
    rival.hitObject->TakeDamage({.damage = 1});
    world.Step(3);
    ASSERT_LT(rival.time().TimeScale(), 1);
    rival.Despawn();
    rival.DoReSpawnAtpos({});
    // Checked without a step in between: the respawn itself has to restore the time.
    EXPECT_EQ(rival.time().TimeScale(), 1);
    // The figure must be back at its place within the fighter, with no shift left from the hit.
    EXPECT_THAT(rival.animator->Object().LocalPosition(), IsNear({}));
}

using Looks = KeyboardFightTest;

TEST_F(Looks, FlashesEndAndGiveWayToTheArmourTint) {
    const auto& figure = hero.animator->Require<ModelRenderer>();
    auto& tint = hero.Require<SetEmissionColor>();
    tint.BurnColorEffect();
    // Looks in the middle of the flash, while red is still above half.
    world.Step(8);
    EXPECT_GT(figure.Look().emission.r, 0.5f);
    world.RunFor(1);
    EXPECT_EQ(figure.Look().emission, colors::black);

    hero.isManualUnStopAble = true;
    tint.GuardColorEffect();
    world.RunFor(0.3f);
    // The guard flash has ended by now, but the tint stays as long as the armour does.
    EXPECT_EQ(figure.Look().emission, SetEmissionColor::armorColor);
    hero.isManualUnStopAble = false;
    world.Step();
    EXPECT_EQ(figure.Look().emission, colors::black);
}

TEST_F(Looks, TheInvulnerableBlinkAndEndUpShown) {
    const auto& figure = hero.animator->Require<ModelRenderer>();
    hero.DoGodMode();
    // Blinking switches the renderer off and on again, with at most 0.1 seconds for either change.
    EXPECT_TRUE(world.RunUntil([&] { return !figure.IsEnabled(); }, 0.1f));
    EXPECT_TRUE(world.RunUntil([&] { return figure.IsEnabled(); }, 0.1f));
    world.RunFor(1);
    // The wait must run out in vain: the figure stays shown once the blinking is over.
    EXPECT_FALSE(world.RunUntil([&] { return !figure.IsEnabled(); }, 0.5f));
}

TEST_F(Looks, TheSparkIsOnTheFistThatStruckInBothFacings) {
    for (const float side : {1.0f, -1.0f}) {
        hero.Object().SetPosition({});
        // The second pass mirrors the scene, and multiplying by the side lets one set of checks
        // serve both.
        hero.DoSetFacingDirection(axis::right * side);
        rival.Object().SetPosition({1.1f * side, 0, -0.4f});
        Press("J", 6);
        const SceneObject* spark = FindObject("kit/hit_light");
        ASSERT_NE(spark, nullptr);
        EXPECT_GT((spark->Position().x - hero.Position().x) * side, 0.6f);
        // The depth is the rival's -0.4, not the hero's 0.
        EXPECT_NEAR(spark->Position().z, -0.4f, 0.05f);
        world.RunFor(1);
    }
}

} // namespace
} // namespace scrimo
