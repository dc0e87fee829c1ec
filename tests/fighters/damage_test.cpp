/*
 * Lets one fighter strike another and checks the path of a hit from the damage taken, through
 * guard, armour and invulnerability, to the reaction, death and respawn. Duel sets up the two
 * fighters and counts guard breaks and death sequences, while a referee component counts the
 * reports that the victim sends. Strike hands a hit straight to the victim's health, whereas
 * DoDamage goes through the striker, who scales it by its source and spares team mates. Health and
 * counters carry over between steps of a test, so loops reset them or compare against running
 * totals.
 */
#include "fighters/animation/animation_contract.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/names.h"
#include "support/fight_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Hears a fighter's reports, as the battle logic does.
class Referee final : public Component {
public:
    int deaths = 0;
    int despawns = 0;

    void Watch(PlayerControl& fighter) {
        // The fighter reports by message name, so the names set here must match those that
        // OnMessage routes.
        fighter.messagePlayerDieReceiver = Object();
        fighter.messagePlayerDie = "OnPlayerDie";
        fighter.messagePlayerDespawn = "OnPlayerDespawn";
    }

    void OnMessage(const Message& message) override {
        message.Route("OnPlayerDie", *this, &Referee::CountDeath);
        message.Route("OnPlayerDespawn", *this, &Referee::CountDespawn);
    }

private:
    void CountDeath(PlayerControl&) { ++deaths; }
    void CountDespawn(PlayerControl&) { ++despawns; }
};

// The victim stands 1.1 to the right of the striker and faces it. The members are initialised in
// the order of their declaration and before the constructor's body, which is why the body can
// already use the referee and the victim.
class Duel : public FightTest {
protected:
    Duel() {
        referee.Watch(victim);
        victim.eventGuardBreak.Bind([this] { ++guardBreaks; });
        victim.eventDeadNoneInteract.Bind([this] { ++deathSequences; });
    }

    // Names the striker as attacker in both fields, but skips its scaling, so the damage in the
    // hit is the damage that arrives at the victim's defences.
    void Strike(Hit hit) {
        hit.attacker = hit.attackerInCharge = striker.Object();
        health.TakeDamage(hit);
    }

    // Waits for the victim to stand, fills its guard points and raises the guard, then clears
    // health and the break count so that the blows that follow start from zero.
    void RaiseFreshGuard() {
        ASSERT_TRUE(Reaches(victim, "Idle"));
        victim.curGuard = PlayerControl::maxGuard;
        victim.DoGuard();
        ASSERT_TRUE(Reaches(victim, "Guard"));
        health.ResetHealth();
        guardBreaks = 0;
    }

    PlayerControl& striker = Enter({.team = 0});
    PlayerControl& victim = Enter({.hero = "Korvu", .team = 1, .position = {1.1f, 0, 0}, .facing = -1});
    HitAbleObject& health = *victim.hitObject;
    Referee& referee = CreateObject("Referee").Add<Referee>();
    int guardBreaks = 0;
    int deathSequences = 0;
};

TEST_F(Duel, ListenersMayRewriteTheDamageAndZeroHealthIsToldOnce) {
    std::vector<std::string> heard;
    health.eventBeforeTakeDamage.Bind([&](HitAbleObject& hit) { hit.m_lastDamage *= 2; });
    health.eventTakeDamage.Bind([&] { heard.push_back(fmt::format("hurt {}", health.m_CurrentHealth)); });
    health.eventZeroHealth.Bind([&] { heard.emplace_back("zero"); });

    // The listener doubles the damage. Nothing is heard for 0; 100 takes 200 and leaves 300; 200
    // takes 400 and leaves -100.
    for (const float damage : {0.0f, 100.0f, 200.0f, 1.0f}) {
        health.TakeDamage({.damage = damage, .damageFrom = DamageFrom::EXPLODE});
        world.Step();
    }
    // Listeners see the health before it is raised to zero again. That is why the last blow reads
    // -2 and not -102, and zero is not told a second time.
    EXPECT_THAT(heard, ElementsAre("hurt 300", "hurt -100", "zero", "hurt -2"));
    EXPECT_EQ(health.m_CurrentHealth, 0);
    EXPECT_EQ(HitAbleObject::lastestHitAbleObject(), &health);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Duel, AnImmuneObjectRecordsNothing) {
    health.isInvaluable = true;
    Strike({.damage = 10});
    EXPECT_EQ(DamageTaken(victim), 0);
    // Besides losing no health, the immune object must not be remembered as the last one hit.
    EXPECT_EQ(HitAbleObject::lastestHitAbleObject(), nullptr);
}

TEST_F(Duel, ABlowIsScaledByItsSourceAndSparesTeamMates) {
    striker.eventAttackSuccess.Clear();
    // A light blow of 10 is the base, and a throw has no scale of its own: it falls back to 10 and
    // logs an error.
    for (const auto& [source, damage] : {std::pair{DamageFrom::LIGHT, 10.0f},
                                         {DamageFrom::HARD, 20.0f},
                                         {DamageFrom::COUNTER, 22.0f},
                                         {DamageFrom::POP, 15.0f},
                                         {DamageFrom::THROW, 10.0f}}) {
        health.ResetHealth();
        striker.DoDamage(health, {.damageFrom = source});
        EXPECT_FLOAT_EQ(DamageTaken(victim), damage);
    }
    EXPECT_THAT(Errors(), ElementsAre("THROW isn't defined damage output in PlayerDoDamage"));

    health.ResetHealth();
    striker.DoMicro();
    striker.DoDamage(health, {});
    // The micro state halves the base damage, from 10 to 5.
    EXPECT_EQ(DamageTaken(victim), 5);
    health.m_team = 0;
    striker.DoDamage(health, {});
    // Still 5 without a reset in between, so the blow against a team mate added nothing.
    EXPECT_EQ(DamageTaken(victim), 5);
}

TEST_F(Duel, GuardHoldsUntilItsPointsRunOut) {
    striker.eventAttackSuccess.Clear();
    // The second number is how many blows the guard holds before the one that breaks it.
    for (const auto& [source, blowsHeld] : {std::pair{DamageFrom::LIGHT, 5}, {DamageFrom::HARD, 2}}) {
        RaiseFreshGuard();
        int blows = 0;
        // The count goes up before the condition is looked at again, so it includes the breaking
        // blow. The limit of 10 ends the loop if the guard never breaks.
        for (; guardBreaks == 0 && blows < 10; ++blows) {
            Strike({.damage = 10, .damageFrom = source});
            victim.DoGuard();
            world.Step(8);
        }
        EXPECT_EQ(blows, blowsHeld + 1);
        // A blocked blow lets 2 of its 10 through and the breaking one all 10: 5 * 2 + 10 = 20 for
        // light blows, 2 * 2 + 10 = 14 for hard ones.
        EXPECT_FLOAT_EQ(DamageTaken(victim), 2.0f * static_cast<float>(blowsHeld) + 10);
        EXPECT_EQ(StateOf(victim), "Hit.GuardBreak");
    }
    world.RunFor(4);
    EXPECT_EQ(victim.curGuard, PlayerControl::maxGuard);
}

TEST_F(Duel, AGuardBreakerPassesEvenRightAfterABlockedBlow) {
    RaiseFreshGuard();
    Strike({.damage = 10, .damageFrom = DamageFrom::PROJECTILE});
    world.Step(4);
    Strike({.damage = 10, .damageFrom = DamageFrom::PROJECTILE, .guardBreakAttack = true});
    // 2 from the blocked blow and the full 10 from the breaker.
    EXPECT_FLOAT_EQ(DamageTaken(victim), 12);
    EXPECT_TRUE(Reaches(victim, "Hit.GuardBreak", 0.1f));
}

TEST_F(Duel, OnlyFloorsPassInvulnerabilityAndOnlyBreakersPassArmour) {
    victim.DoGodMode();
    // The damages 1, 2, 4 and 8 add up differently for each set of hits, so the total of 10 proves
    // that just the 2 and the 8 got through.
    Strike({.damage = 1, .damageFrom = DamageFrom::EXPLODE, .guardBreakAttack = true});
    Strike({.damage = 2, .damageFrom = DamageFrom::RESET_FLOOR});
    // Outlasts the invulnerability, so that the next hits meet the armour alone.
    world.RunFor(1.1f);
    victim.isManualUnStopAble = true;
    Strike({.damage = 4, .damageFrom = DamageFrom::EXPLODE});
    Strike({.damage = 8, .damageFrom = DamageFrom::EXPLODE, .guardBreakAttack = true});
    EXPECT_EQ(DamageTaken(victim), 2 + 8);
}

TEST_F(Duel, EveryReactionLeadsBackToStanding) {
    struct Case {
        int direction;
        int downType;
        const char* state;
        bool goesDown;
    };
    // With a down type of 0 the direction picks the reaction; any other down type here overrules
    // it, as direction 1 shows by leading to a hit head or to three different falls.
    for (const Case& hit : {Case{0, 0, "Hit.Body", false},
                            {1, 0, "Hit.Head", false},
                            {11, 0, "Hit.Cheek", false},
                            {1, 1, "Hit.Knocked", true},
                            {1, 2, "Hit.Tripped", true},
                            {1, 3, "Hit.Blown", true},
                            {555, 0, "Hit.Slip", true},
                            {900, 0, "Hit.Toppled", true},
                            {901, 0, "Hit.Knocked", true},
                            {906, 0, "Hit.Blown", true},
                            {911, 0, "Hit.Spun", true}}) {
        SCOPED_TRACE(hit.state);
        const float startX = victim.Position().x;
        Strike({.damage = 1, .damageForce = {2, 0, 0}, .hitDirVal = hit.direction, .downTypeVal = hit.downType});
        ASSERT_TRUE(Reaches(victim, hit.state, 0.05f));
        EXPECT_TRUE(victim.isSick());
        // RunUntil tells whether the victim went down within a second, so reactions that must stay
        // standing are checked too.
        EXPECT_EQ(world.RunUntil([&] { return victim.isDown; }, 1), hit.goesDown);
        ASSERT_TRUE(Reaches(victim, "Idle"));
        // The force points away from the striker and has to push the victim along.
        EXPECT_GT(victim.Position().x, startX + 0.3f);
        // A victim that went down is invulnerable when it stands again, and the wait below lets
        // that pass before the next hit.
        EXPECT_EQ(victim.isGod, hit.goesDown);
        world.RunFor(1);
    }
}

TEST_F(Duel, DamageOverTimeCausesNoReaction) {
    // Turned away from the striker, so a hit that made the victim face its attacker would show.
    victim.DoSetFacingDirection(axis::right);
    Strike({.damage = 5, .downTypeVal = DownType::NoReaction, .damageFrom = DamageFrom::FROST});
    EXPECT_FALSE(world.RunUntil([&] { return victim.isSick(); }, 0.3f));
    EXPECT_THAT(victim.Forward(), IsNear(axis::right));
}

TEST_F(Duel, CatchesHoldAndBreakByTheirOwnRules) {
    victim.DoFrostCatch(0.5f);
    EXPECT_TRUE(Reaches(victim, "Frozen", 0.1f));
    EXPECT_TRUE(Reaches(victim, "Idle", 0.6f));

    // A time of 0 means no limit: the frost still holds after two seconds, until a blow breaks it.
    victim.DoFrostCatch(0);
    world.RunFor(2);
    EXPECT_EQ(StateOf(victim), "Frozen");
    Strike({.damage = 1});
    EXPECT_TRUE(Reaches(victim, "Idle", 1));

    victim.DoCrossCatch();
    world.Step(5);
    // Direction 12 leaves the victim on the cross; 13 takes it down.
    Strike({.damage = 1, .hitDirVal = 12});
    world.RunFor(1);
    EXPECT_EQ(StateOf(victim), "Crossed");
    Strike({.damage = 1, .hitDirVal = 13});
    EXPECT_TRUE(Reaches(victim, "Idle"));

    // The ring is put on by message here, and unlike the other catches it does not count as being
    // sick.
    victim.Object().Send("OnCatchRing");
    EXPECT_TRUE(Reaches(victim, "Ringed", 0.1f));
    EXPECT_FALSE(victim.isSick());
    victim.DoUnCatchRing();
    EXPECT_TRUE(Reaches(victim, "Idle", 0.1f));
}

TEST_F(Duel, EveryDeathRunsItsSequenceOnceAndARespawnUndoesIt) {
    // Three ways to die: with a flinch, flung through the air, and without any reaction. Each is
    // tried standing and rolling.
    const Hit mild{.damage = fullHealth, .hitDirVal = HitDirection::Flinch};
    const Hit violent{.damage = fullHealth, .damageForce = {5, 5, 0}, .hitDirVal = HitDirection::BlownAway};
    const Hit silent{.damage = fullHealth, .downTypeVal = DownType::NoReaction};
    int deaths = 0;
    for (const bool isRolling : {false, true}) {
        for (const Hit& fatal : {mild, violent, silent}) {
            SCOPED_TRACE(deaths);
            // A roll is refused until its cooldown has passed.
            world.RunFor(victim.rollCooldown + 0.1f);
            if (isRolling) {
                victim.DoRoll();
                ASSERT_TRUE(world.RunUntil([&] { return victim.isRolling; }, 0.1f));
            }
            Strike(fatal);
            // The second deadly hit finds a dead fighter and must not be counted again.
            Strike(fatal);
            ASSERT_TRUE(world.RunUntil([&] { return victim.isReadyToSpawn; }, 4));
            ++deaths;
            // The victim's own sequence, the death report and the despawn report must have run
            // equally often, once per round so far.
            EXPECT_THAT((std::array{deathSequences, referee.deaths, referee.despawns}), testing::Each(deaths));
            EXPECT_EQ(victim.Object().GetLayer(), layers::playerDead);
            EXPECT_FALSE(victim.Object().IsActive());

            victim.DoReSpawnAtpos({3, 0, 0});
            world.Step(3);
            EXPECT_EQ(DamageTaken(victim), 0);
            EXPECT_EQ(StateOf(victim), "Idle");
            EXPECT_FALSE(victim.isSick());
            EXPECT_EQ(victim.Object().GetLayer(), layers::player);
            EXPECT_THAT(victim.Position(), IsNear({3, 0, 0}, 0.05f));
        }
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Duel, ATimedFrostDoesNotOutlastADeath) {
    // The frost would last far beyond the respawn, so the death has to call it off.
    victim.DoFrostCatch(9);
    victim.DoDie();
    ASSERT_TRUE(world.RunUntil([&] { return victim.isReadyToSpawn; }, 3));
    victim.DoReSpawnAtpos({});
    EXPECT_FALSE(victim.isSick());
}

TEST_F(Duel, AForcedDeathIsReportedOnce) {
    // Kills without a hit, and the report must still arrive, once.
    victim.DoDie();
    ASSERT_TRUE(world.RunUntil([&] { return victim.isReadyToSpawn; }, 3));
    EXPECT_EQ(referee.deaths, 1);
}

TEST_F(Duel, ADamagingVolumeHitsEachEnemyOncePerInterval) {
    const PlayerControl& mate = Enter({.team = 0, .position = {-1, 0, 0}});
    SceneObject& volume = CreateObject("Volume", [this](SceneObject& object) {
        // Big enough to reach the mate, the striker and the victim, so it is the team that decides
        // who is hurt.
        object.Add<SphereCollider>(6.0f).isTrigger = true;
        object.Add<CollisionDoDamage>().caster = striker;
    });
    auto& box = volume.Require<CollisionDoDamage>();
    box.damageFrom = DamageFrom::SPARK;
    world.RunFor(1);
    // The volume does nothing until it is switched on.
    EXPECT_EQ(DamageTaken(victim), 0);

    box.SetEnabled(true);
    world.RunFor(2.5f);
    // Three hits of 1 point within 2.5 seconds, the first of them without waiting for an interval.
    EXPECT_EQ(DamageTaken(victim), 3);
    EXPECT_THAT(health.m_lastDamageForce, IsNear(axis::right, 0.01f));
    EXPECT_EQ(DamageTaken(mate) + DamageTaken(striker), 0);

    // Switching off and on forgets who was hit, so the victim is hit again in the very next step.
    box.SetEnabled(false);
    box.SetEnabled(true);
    // The listener runs before the hit is dealt, so the new force already applies to that hit.
    box.eventCollidEnemyHitObject.Bind([&box] { box.damageForceXY = axis::up; });
    world.Step();
    EXPECT_EQ(DamageTaken(victim), 4);
    EXPECT_THAT(health.m_lastDamageForce, IsNear(axis::up));
}

} // namespace
} // namespace scrimo
