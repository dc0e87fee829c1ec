// What particular skills do besides dealing their strength to one enemy.

#include "content/skills/hazards.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/pool.h"
#include "fighters/names.h"
#include "skill_test.h"
#include "skills/casters/beam_casters.h"
#include "skills/casters/melee_casters.h"
#include "skills/casters/projectile_casters.h"
#include "skills/extra_fighters.h"
#include "skills/hazards/barrier.h"
#include "skills/hazards/drain_stream.h"
#include "skills/hazards/frost.h"
#include "skills/hazards/morgrath_cross.h"
#include "skills/projectiles/energy_balls.h"

namespace scrimo {
namespace {

using CasterTest = SkillTest;

// Three cases fix the rule. An enemy ahead at (4, 0, 2) is passed by 1.2 units and its depth is
// taken over. One behind at x = -2, or one ahead but 3.1 units off in depth, is ignored, and the
// caster covers the full 5 units in its own lane. It ends facing left, back the way it came.
TEST_F(CasterTest, ATeleportEndsBehindAnEnemyAheadInRangeOrAtFullRange) {
    for (auto [enemy, arrival] :
         {std::pair{Vec3(4, 0, 2), Vec3(5.2f, 0, 2)}, {{-2, 0, 0}, {5, 0, 0}}, {{4, 0, 3.1f}, {5, 0, 0}}}) {
        PlayerControl& pexil = Enter({.hero = "Pexil"});
        Enemy(enemy);
        Cast(pexil, 0);
        EXPECT_THAT(pexil.Position(), IsNear(arrival, 0.02f));
        EXPECT_THAT(pexil.Forward(), IsNear(axis::left));
        ClearStage();
    }
}

TEST_F(CasterTest, ATeleportStopsAtAWall) {
    // The box is 1 wide around x = 2.5, so its near face lies at x = 2. The fighter's position is
    // on the axis of its capsule, hence the radius taken off below.
    CreateObject("Wall").Add<BoxCollider>(Vec3(1, 9, 9), Vec3(2.5f, 0, 0));
    PlayerControl& pexil = Enter({.hero = "Pexil"});
    Cast(pexil, 0);
    EXPECT_THAT(pexil.Position(), IsNear({2 - pexil.capsuleCollider->radius, 0, 0}, 0.02f));
}

TEST_F(CasterTest, TheUppercutFailsWhenItsAnimationIsLeftEarly) {
    PlayerControl& taglo = Enter({.hero = "Taglo"});
    const SkillCaster& slash = Cast(taglo, 0);
    world.Step(30);
    // Nothing tells the caster that its animation is gone. It has to notice by itself within the
    // two steps that follow.
    taglo.animator->Play("Idle");
    world.Step(2);
    EXPECT_EQ(slash.result, SkillCaster::Result::Fail);
}

TEST_F(CasterTest, TheBlastReachesThreeUnitsAndSetsEnemiesAlight) {
    PlayerControl& mesko = Enter({.hero = "Mesko"});
    // The mate stands closer than either enemy, so only its team can spare it. The enemies at 2.9
    // and 3.1 units enclose the radius from both sides.
    const PlayerControl& mate = Enter({.position = {1, 0, 0}});
    const PlayerControl& near = Enemy({0, 0, 2.9f});
    const PlayerControl& far = Enemy({-3.1f, 0, 0});
    Cast(mesko, 1);
    world.RunFor(0.7f);
    EXPECT_EQ(DamageTaken(near), strength);
    EXPECT_NE(near.playerHip->FindDescendant(hazards::Burn().Name()), nullptr);
    EXPECT_EQ(DamageTaken(far) + DamageTaken(mate), 0);
}

TEST_F(CasterTest, ABurnRunsOutOnAFighterWhoLeavesTheStage) {
    for (const bool dies : {false, true}) {
        PlayerControl& mesko = Enter({.hero = "Mesko"});
        PlayerControl& victim = Enemy({0, 0, 2});
        // With health equal to the skill's strength, the blast itself is the killing hit. One pass
        // thus burns a living victim and the other a dead one.
        victim.hitObject->SetHealth(dies ? strength : fullHealth);
        Cast(mesko, 1);
        world.RunFor(0.7f);
        // The handle is taken while the flames still hang under the hip, because later they are
        // looked up in the pool and not on the victim.
        const Handle<SceneObject> flames = victim.playerHip->FindDescendant(hazards::Burn().Name());
        ASSERT_TRUE(flames);
        // Where a fall takes it; a death also switches it off.
        victim.Object().SetPosition({0, 40, -120});
        world.RunFor(2);
        EXPECT_FALSE(PoolNamed(pools::battleObjects).IsSpawned(*flames));
        // The health is exactly what the blast left, so the burn itself costs none.
        EXPECT_EQ(victim.hitObject->m_CurrentHealth, dies ? 0 : fullHealth - strength);
        // The same fighter object comes back, so flames left on its hip or a glow left in its
        // material would show again here.
        victim.DoReSpawnAtpos({5, 0, 0});
        world.Step();
        EXPECT_EQ(victim.playerHip->FindDescendant(hazards::Burn().Name()), nullptr);
        EXPECT_EQ(victim.animator->Require<ModelRenderer>().Look().emission, colors::black);
        ClearStage();
    }
}

TEST_F(CasterTest, TheDanceHealsTheTeamInRangeOnce) {
    PlayerControl& aulana = Enter({.hero = "Aulana"});
    const std::array fighters{&aulana, &Enter({.position = {4.9f, 0, 0}}), &Enter({.position = {-5.1f, 0, 0}}),
                              &Enemy({0, 0, 4})};
    for (const PlayerControl* fighter : fighters) {
        // The gap of 200 leaves room for the heal, which a fighter at full health could not show.
        fighter->hitObject->SetHealth(fullHealth - 200);
    }
    Cast(aulana, 1);
    world.RunFor(2);
    std::vector<float> healed;
    // Turns the damage still missing into health gained: after a heal of 50, 150 is missing and
    // 200 - 150 = 50. Two seconds have passed by now, so a second heal would show as a doubled
    // value.
    std::ranges::transform(fighters, std::back_inserter(healed), [](auto* each) { return 200 - DamageTaken(*each); });
    EXPECT_THAT(healed, testing::ElementsAre(strength * 1.25f, strength * 1.25f, 0, 0));
}

TEST_F(CasterTest, FeatherMailTurnsHitsIntoHealthUntilItIsFullOrOld) {
    PlayerControl& quillor = Enter({.hero = "Quillor"});
    // Gives the health lost to one hit of 30, so a gain is negative: -12 means that 40 percent of
    // the hit came back as health. Health is set to 300 on each call to keep the calls
    // independent. Each call also uses up a second of the mail's time, which the cases below count
    // on.
    const auto costOfAHit = [&] {
        quillor.hitObject->SetHealth(300);
        Jab(quillor, 30);
        world.RunFor(1);
        return 300 - quillor.hitObject->m_CurrentHealth;
    };
    Cast(quillor, 1);
    world.RunFor(1);
    EXPECT_FLOAT_EQ(costOfAHit(), -12);
    EXPECT_FLOAT_EQ(costOfAHit(), -12) << "the hit that fills it is still absorbed";
    // This hit lands about three seconds after the cast, at an age where the mail still works in
    // the next block. What ended it is the 60 damage already absorbed, not time.
    EXPECT_FLOAT_EQ(costOfAHit(), 30);

    Cast(quillor, 1);
    // Now only one hit is absorbed, so the mail cannot be full. The hit at 4.8 seconds is still
    // turned and the one a second later is not, which places the age limit between them.
    world.RunFor(4.8f);
    EXPECT_FLOAT_EQ(costOfAHit(), -12);
    EXPECT_FLOAT_EQ(costOfAHit(), 30);

    Cast(quillor, 1);
    world.RunFor(1);
    // The last call left 270 health, so 300 is enough to kill while the mail is still fresh.
    quillor.hitObject->TakeDamage({.damage = 300, .damageFrom = DamageFrom::DEAD_FLOOR});
    Jab(quillor, 30);
    EXPECT_TRUE(quillor.IsDie()) << "it does not raise the dead";
}

TEST_F(CasterTest, TheSparkHurtsItsCasterOnAGuardBreakingHitBox) {
    PlayerControl& sparvok = Enter({.hero = "Sparvok"});
    PlayerControl& vosk = Enter({.hero = "Vosk", .position = {-1, 0, 0}});
    Cast(vosk, 0);
    // The barrier has to stand before the spark is cast, since it is the hit box that the spark is
    // to meet.
    Await<Barrier>();
    Cast(sparvok, 0);
    world.RunFor(0.2f);
    EXPECT_EQ(DamageTaken(sparvok), strength);
}

TEST_F(CasterTest, OneBeamPiercesARowAndTheOtherStopsAtTheFirstEnemy) {
    for (auto [hero, pierces] : {std::pair{"Vharun", true}, {"Dravik", false}}) {
        PlayerControl& fighter = Enter({.hero = hero});
        const PlayerControl& mate = Enter({.position = {2, 0, 0}});
        const PlayerControl& first = Enemy({4, 0, 0});
        const PlayerControl& second = Enemy({12, 0, 0});
        Cast(fighter, 0);
        // Stops on the frame in which the first enemy is hurt, to catch the beam while it is still
        // growing. The mate at x = 2 stands in its way before either enemy and must neither stop
        // it nor be hurt.
        world.RunUntil([&] { return DamageTaken(first) > 0; }, 2);
        EXPECT_EQ(DamageTaken(second), 0) << "the tip has not got that far";
        world.RunFor(2);
        EXPECT_EQ(DamageTaken(second) > 0, pierces);
        EXPECT_EQ(DamageTaken(mate), 0);
        ClearStage();
    }
}

TEST_F(CasterTest, ABeamHitsACrowdOnOneBeat) {
    PlayerControl& dravik = Enter({.hero = "Dravik"});
    PlayerControl& first = Enemy({4, 0, 0});
    Cast(dravik, 0);
    ASSERT_TRUE(world.RunUntil([&] { return DamageTaken(first) > 0; }, 2));
    // The latecomer enters between two beats. With a hit timer for each victim, its hits would
    // then fall on other frames than those of the first enemy.
    world.Step(4);
    // Placed from the enemy's current position, as the hit may have moved it, and almost level
    // with it, because this beam stops at the first enemy.
    PlayerControl& latecomer = Enemy(first.Position() + Vec3(0, 0, 0.2f));
    world.Step(2);

    std::vector<std::int64_t> firstHits;
    std::vector<std::int64_t> lateHits;
    first.hitObject->eventTakeDamage.Bind([&] { firstHits.push_back(world.Frame()); });
    latecomer.hitObject->eventTakeDamage.Bind([&] { lateHits.push_back(world.Frame()); });
    world.RunFor(0.4f);
    // Without this, two empty lists would pass as equal.
    EXPECT_THAT(firstHits, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(lateHits, firstHits);
}

TEST_F(CasterTest, ABeamThatIsCutShortHitsNobodyAfterwards) {
    for (const char* hero : {"Vharun", "Dravik"}) {
        PlayerControl& fighter = Enter({.hero = hero});
        // The cast is valid only because the first skill of both heroes is a BeamCaster. Waiting
        // for the beam makes the jab interrupt a live beam and not the wind-up.
        const auto& caster = static_cast<BeamCaster&>(Cast(fighter, 0));
        ASSERT_TRUE(world.RunUntil([&] { return caster.beam->IsActive(); }, 2));
        world.Step(10);
        Jab(fighter);
        world.RunFor(1);
        const PlayerControl& latecomer = Enemy({3, 0, 0});
        world.RunFor(1);
        EXPECT_EQ(DamageTaken(latecomer), 0) << hero;
        ClearStage();
    }
}

TEST_F(CasterTest, AHangingFireballIsTakenAwayWithItsCast) {
    PlayerControl& vosk = Enter({.hero = "Vosk"});
    SkillCaster& caster = Cast(vosk, 1);
    const auto& fireball = Await<BasicEnergyBallLF>();
    // No step follows before the check, so stopping the skill has to take the ball away within
    // this call.
    caster.StopSkill();
    EXPECT_FALSE(fireball.IsRunning());
}

TEST_F(CasterTest, AFireballHitsAnEnemyWhomItTouchedBeforeItsLaunch) {
    PlayerControl& vosk = Enter({.hero = "Vosk"});
    // Close enough to touch the ball while it still hangs. A hit counted only on first contact in
    // flight would miss this enemy, and one counted at both moments would exceed the strength.
    const PlayerControl& enemy = Enemy({1.2f, 0, 0});
    Cast(vosk, 1);
    world.RunFor(2);
    EXPECT_FLOAT_EQ(DamageTaken(enemy), strength);
}

TEST_F(CasterTest, TheWornGlaiveComesBackAfterItsThrow) {
    PlayerControl& taglo = Enter({.hero = "Taglo"});
    const Renderer& worn = *static_cast<SpawnGlaivor&>(Cast(taglo, 1)).talvineRenderer;
    world.RunFor(3);
    // The worn glaive is hidden at 3 seconds, fading in at 3.5 and fully back at 4.7.
    EXPECT_FALSE(worn.IsRunning());
    world.RunFor(0.5f);
    EXPECT_TRUE(worn.IsRunning() && worn.Look().color.a < 1);
    world.RunFor(1.2f);
    EXPECT_TRUE(worn.Look().color.a == 1 && worn.Look().rimBias == 1);
}

TEST_F(CasterTest, TheDrainHealsByWhatItTakesAndAReusedStreamFindsItsNewTarget) {
    PlayerControl& morgrath = Enter({.hero = "Morgrath"});
    for (const Vec3 position : {Vec3(9, 0, 0), Vec3(-4, 0, 3)}) {
        // Low health leaves room for the drain to heal. The stage is not cleared between the
        // passes, so the second cast can meet the stream of the first, which must turn from (1, 0,
        // 0) to (-0.8, 0, 0.6).
        morgrath.hitObject->SetHealth(100);
        PlayerControl& target = Enemy(position);
        Cast(morgrath, 1);
        const auto& stream = Await<locateAttacker>();
        world.Step();
        EXPECT_THAT(stream.Forward(), IsNear(Normalized(position), 0.01f));
        world.RunFor(3);
        EXPECT_NEAR(morgrath.hitObject->m_CurrentHealth - 100, DamageTaken(target), 1e-3f);
        target.Despawn();
    }
}

// Two things must come together to break it: a guard-breaking hit and a source other than SELF.
// Each of the first two cases lacks one of them, and the barrier stands.
TEST_F(CasterTest, OnlyAGuardBreakingHitBreaksTheBarrierAtOnce) {
    for (auto [source, breaksGuard, stands] :
         {std::tuple{DamageFrom::HARD, false, true}, {DamageFrom::SELF, true, true}, {DamageFrom::HARD, true, false}}) {
        PlayerControl& vosk = Enter({.hero = "Vosk"});
        Cast(vosk, 0);
        auto& barrier = Await<Barrier>();
        world.Step();
        barrier.Require<HitAbleObject>().TakeDamage(
            {.damage = 1, .attackerInCharge = vosk.Object(), .damageFrom = source, .guardBreakAttack = breaksGuard});
        world.Step();
        EXPECT_EQ(barrier.IsRunning(), stands);
        ClearStage();
    }
}

TEST_F(CasterTest, IceEndsWithoutItsLastBlowWhenItsFighterIsKnockedOutOfItOrLeaves) {
    for (const bool leaves : {false, true}) {
        PlayerControl& vharun = Enter({.hero = "Vharun"});
        PlayerControl& target = Enemy({3, 0, 0});
        Cast(vharun, 1);
        const auto& cage = Await<FrostCage>();
        world.RunFor(1);
        ASSERT_TRUE(target.IsFrostCatch());
        if (leaves) {
            target.Despawn();
            target.DoReSpawnAtpos({9, 0, 0});
            // Checked without a step: leaving the stage ends the cage at once.
            EXPECT_FALSE(cage.IsRunning());
        } else {
            Jab(target);
        }
        // Read after the jab, so that its damage is not taken for the last blow of the ice.
        const float damage = DamageTaken(target);
        world.RunFor(2);
        EXPECT_FALSE(target.isSick());
        EXPECT_EQ(DamageTaken(target), damage);
        ClearStage();
    }
}

TEST_F(CasterTest, TheCrossBurstsWhenItsVictimIsKnockedOffAndThenCatchesNobody) {
    PlayerControl& morgrath = Enter({.hero = "Morgrath"});
    // Behind the caster and off its lane, so the cross has to appear at its victim and not ahead
    // of the caster.
    PlayerControl& target = Enemy({-1, 0, 2});
    Cast(morgrath, 0);
    const auto& cross = Await<MorgrathCross>();
    world.Step(10);
    EXPECT_THAT(cross.Position(), IsNear({-1, 0, 2}, 0.02f));
    ASSERT_TRUE(target.isCrossCatch);

    Jab(target, 1, HitDirection::BlownAway);
    world.Step();
    EXPECT_FALSE(cross.crossStand->IsActive());
    // Stands on the very spot of the burst cross, where one that could still catch would take it.
    const PlayerControl& passerBy = Enemy(cross.Position());
    world.RunFor(1);
    EXPECT_FALSE(passerBy.isCrossCatch || target.isCrossCatch);
}

TEST_F(CasterTest, TheTwinHasTheSkillsStrengthAndLivesTenSeconds) {
    // Stands in for the battle that the skill asks for an extra fighter. It has to be on the stage
    // before the cast, and it keeps a handle to the twin for the checks.
    struct Battle final : Component, ExtraFighters {
        Handle<PlayerControl> twin;

        PlayerControl& AddExtraCharacter(const std::string& charName, int team, Vec3 pos, Vec3 /*faceDir*/,
                                         const Template& /*customCpuTemplate*/) override {
            twin = PoolNamed("Twins").Spawn(TheWorld().scenes.FindTemplate(charName), pos).Require<PlayerControl>();
            twin->hitObject->m_team = team;
            return *twin;
        }
    };
    const auto& battle = CreateObject("Battle").Add<Battle>();
    // Team 3 is given explicitly, so the twin can only match it if the skill passes its caster's
    // team on.
    PlayerControl& skorrid = Enter({.hero = "Skorrid", .team = 3});
    Cast(skorrid, 0);
    ASSERT_TRUE(world.RunUntil([&] { return battle.twin.Get() != nullptr; }, 2));
    const PlayerControl& twin = *battle.twin;
    EXPECT_TRUE(Reaches(twin, "New Special.SkorridImageLoading", 0.1f));
    EXPECT_TRUE(twin.IsSameTeam(skorrid));
    EXPECT_EQ(twin.attack, strength);
    // The two waits bracket the lifetime: the twin has full health after about 9.7 seconds and is
    // dead after about 10.2.
    world.RunFor(9.7f);
    EXPECT_EQ(twin.hitObject->m_CurrentHealth, strength * 22);
    world.RunFor(0.5f);
    EXPECT_TRUE(twin.IsDie());
}

} // namespace
} // namespace scrimo
