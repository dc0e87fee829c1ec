/*
 * Plays thrown items, food, canisters, floors, firewalls, orbs and a spawner through a running
 * fight between the hero and the rival, and checks the damage, animation states and active flags
 * they leave behind. Most tests place the two fighters, drop or pick up an item, press keys and
 * let the world run for a stated time before they look. The order matters, since an expectation
 * read too early would catch an item still in flight. The fixture is rebuilt for each test, and
 * its destructor demands an empty error list.
 */
#include "battle/items/enemy_spawner.h"
#include "battle/items/items.h"
#include "battle/items/orbs.h"
#include "content/fighters/fighter.h"
#include "content/items/items.h"
#include "fighters/pickups/pickup_controller.h"
#include "support/keyboard_fight_test.h"

namespace scrimo {
namespace {

class Items : public KeyboardFightTest {
protected:
    Items() { rival.Object().SetPosition({4, 0, 0}); }
    ~Items() override { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    // The item lands one forward length ahead of the hero and gets 5 steps of the world before the
    // key is pressed. The carrying check is not fatal, so after a missed pick-up the test still
    // goes on with the returned object.
    SceneObject& PickUp(const Template& item) {
        SceneObject& object = Drop(item, hero.Position() + hero.Forward());
        world.Step(5);
        Press("E", 30);
        EXPECT_TRUE(hero.pickupController->Carries(object));
        return object;
    }
};

TEST_F(Items, AThrownThingHurtsTheEnemyOnceAndBreaks) {
    // carrying is the hero's state while holding the item, reaction the state the rival must
    // enter, and damage the exact health lost.
    struct Case {
        Template item;
        const char* carrying;
        const char* reaction;
        float damage;
    };
    for (const Case& each :
         {Case{items::Melon(), "Idle", "Hit.Body", 25}, {items::Crate(), "CarryHeavy", "Hit.Blown", 45}}) {
        SCOPED_TRACE(each.item.Name());
        for (const float distance : {2.5f, 4.0f}) {
            rival.Object().SetPosition({distance, 0, 0});
            // Without the reset the second throw would start from the damage of the first: a melon
            // would read 50 instead of 25, and the wait for the first hit would end at once.
            rival.hitObject->ResetHealth();
            const SceneObject& item = PickUp(each.item);
            EXPECT_EQ(StateOf(hero), each.carrying);
            EXPECT_THAT(hero.Position(), IsNear({}, 0.05f));
            Press("K");
            ASSERT_TRUE(world.RunUntil([&] { return DamageTaken(rival) > 0; }, 1.5f)) << distance;
            EXPECT_EQ(HitAbleObject::lastestHitAbleObject(), rival.hitObject);
            EXPECT_TRUE(Reaches(rival, each.reaction, 0.1f));
            // The world runs on after the first hit so that a second hit by the same item would
            // show, pushing the melon's damage past 25 or the crate's past 45.
            world.RunFor(5);
            EXPECT_EQ(DamageTaken(rival), each.damage);
            EXPECT_EQ(DamageTaken(hero), 0);
            EXPECT_FALSE(item.IsActive());
        }
    }
}

TEST_F(Items, ALoadIsDroppedOnAHitOrByTheSameKeyAndMayVanish) {
    SceneObject& crate = PickUp(items::Crate());
    // A single point of damage is enough to end a heavy carry.
    hero.hitObject->TakeDamage({.damage = 1});
    EXPECT_FALSE(hero.isGrabHeavy);
    world.RunFor(2);
    EXPECT_NEAR(crate.Require<HitAbleObject>().GetCenter().y, 0.4f, 0.05f);
    crate.Destroy();

    // Here the load vanishes while it is still carried, so the hero has to leave the carrying
    // state without anything to put down.
    PickUp(items::Crate()).Destroy();
    EXPECT_TRUE(Reaches(hero, "Idle", 0.2f));

    const SceneObject& melon = PickUp(items::Melon());
    Press("E", 60);
    EXPECT_TRUE(melon.Require<PickupAbleObject>().IsReadyToPick());
}

TEST_F(Items, AThrowOutlivesItsThrower) {
    PickUp(items::Melon());
    Press("K");
    // pickObject empties when the melon leaves the hand. Destroying the hero before that would
    // test a lost load and not a throw in flight.
    ASSERT_TRUE(world.RunUntil([&] { return !hero.pickupController->pickObject; }, 1));
    hero.Object().Destroy();
    world.RunFor(2);
    EXPECT_EQ(DamageTaken(rival), 25);
}

TEST_F(Items, ACounterSendsAThrownThingBack) {
    rival.Object().SetPosition({5, 0, 0});
    const SceneObject& melon = PickUp(items::Melon());
    Press("K");
    ASSERT_TRUE(world.RunUntil([&] { return !hero.pickupController->pickObject; }, 1));
    rival.DoCounter();
    world.RunFor(2);
    EXPECT_EQ(DamageTaken(rival), 0);
    EXPECT_EQ(DamageTaken(hero), 25);
    EXPECT_FALSE(melon.IsActive());
}

TEST_F(Items, ABananaHealsAndItsPeelTripsWhoeverStepsOnIt) {
    hero.hitObject->SetHealth(100);
    const SceneObject& banana = PickUp(items::Banana());
    Press("J", 120);
    EXPECT_NEAR(hero.hitObject->m_CurrentHealth, 160, 0.01f);
    EXPECT_FALSE(banana.IsActive());
    EXPECT_EQ(StateOf(hero), "Idle");

    const SceneObject* peel = FindObject("BananaPeel");
    ASSERT_NE(peel, nullptr);
    // The hero is moved well away so that only the rival can step on the peel.
    hero.Object().SetPosition({-9, 0, 0});
    rival.DoMoveDirection(Normalized(Flat(peel->Position() - rival.Position())));
    EXPECT_TRUE(Reaches(rival, "Hit.Slip", 2));
    world.Step(2);
    EXPECT_FALSE(peel->IsActive());
}

TEST_F(Items, AStruckCanisterBurnsItsFuseAndBlastsInTheStrikersName) {
    // The second round repeats everything in the same world: a new canister must start with its
    // leak effect off, whatever the first one went through.
    for (int life = 0; life < 2; ++life) {
        hero.Object().SetPosition({});
        rival.Object().SetPosition({2.8f, 0, 0});
        rival.hitObject->ResetHealth();
        const SceneObject& canister = Drop(items::GasCanister(), {1.1f, 0, 0});
        const auto& gas = canister.Require<GasItem>();
        EXPECT_FALSE(gas.fxLeakFrame->IsActive());
        Press("J", 30);
        EXPECT_TRUE(gas.fxLeakFrame->IsActive());
        // The hero steps out of reach after the strike. The two runs then bracket the blast:
        // nothing after 1.4, and the full 50 by 1.8.
        hero.Object().SetPosition({-3, 0, 0});
        world.RunFor(1.4f);
        EXPECT_EQ(DamageTaken(rival), 0);
        world.RunFor(0.4f);
        EXPECT_EQ(DamageTaken(rival), 50);
        EXPECT_EQ(DamageTaken(hero), 0);
        EXPECT_EQ(rival.hitObject->m_lastAttackerInCharge, &hero.Object());
        EXPECT_FALSE(canister.IsActive());
        world.RunFor(5);
    }
}

TEST_F(Items, FloorsHurtThroughInvulnerabilityAndCreditTheLastAttacker) {
    AddDeadFloor(world.scenes.Active(), {50, -1, 0}, {10, 2, 10});
    AddResetFloor(world.scenes.Active(), {-50, -1, 0}, {10, 2, 10});
    // This blow must come before god mode, because it records the hero as the attacker to whom the
    // floor's kill is credited.
    rival.hitObject->TakeDamage({.attackerInCharge = hero.Object()});
    rival.DoGodMode();
    hero.DoGodMode();
    rival.Object().SetPosition({50, 1, 0});
    hero.Object().SetPosition({-50, 3, 0});
    world.RunFor(3);
    EXPECT_TRUE(rival.isReadyToSpawn);
    EXPECT_EQ(rival.hitObject->m_lastAttackerInCharge, &hero.Object());
    // One touch of the reset floor costs 35 percent of full health; a second touch would read 0.7
    // of it.
    EXPECT_FLOAT_EQ(DamageTaken(hero), 0.35f * fullHealth);
}

TEST_F(Items, NoMoveGetsThroughAFirewall) {
    AddFirewall(world.scenes.Active(), {-3, 0, 0});
    for (const char* key : {"W", "Space", "Left Shift", "K", "J"}) {
        // The lead varies the moment at which the move follows the second A, so the five keys meet
        // the wall in 15 different approaches.
        for (const int lead : {2, 8, 14}) {
            hero.Object().SetPosition({});
            hero.hitObject->SetHealth(100);
            Press("A");
            Press("A", lead);
            Press(key);
            Hold("A");
            EXPECT_TRUE(Reaches(hero, "Hit.Blown", 2)) << key << lead;
            Release("A");
            ASSERT_TRUE(Reaches(hero, "Idle"));
            EXPECT_GT(hero.Position().x, -3) << key << lead;
            EXPECT_EQ(DamageTaken(hero), 0);
            world.RunFor(1);
        }
    }
}

TEST_F(Items, NobodyCanBeCarriedThroughAFirewall) {
    AddFirewall(world.scenes.Active(), {6, 0, 0});
    hero.Object().SetPosition({3, 0, 0});
    Press("E", 25);
    ASSERT_TRUE(rival.isBeingPicked);
    Hold("D");
    ASSERT_TRUE(Reaches(hero, "Hit.Blown"));
    Release("D");
    EXPECT_TRUE(Reaches(rival, "Idle", 8));
    EXPECT_LT(rival.Position().x, 6);
}

TEST_F(Items, AnOrbWaitsAndThenFliesToAHumanOnly) {
    rival.hitObject->SetHealth(100);
    hero.hitObject->SetHealth(100);
    hero.manaController->curMp = 0;
    OrbSpawner::SpawnSingleOrb(items::HealthOrb(), rival.Position() + axis::right * 2.0f);
    world.RunFor(3);
    EXPECT_EQ(rival.hitObject->m_CurrentHealth, 100);

    const SceneObject& orb = *FindObject("HealthOrb");
    // The health orb has already waited and flies at once, while the mana orb dropped on the next
    // line is still waiting after 1 and arrives only by 2.
    hero.Object().SetPosition(orb.Position() + axis::left * 2.0f);
    Drop(items::ManaOrb(), hero.Position() + axis::left * 1.5f);
    world.RunFor(1);
    EXPECT_EQ(hero.hitObject->m_CurrentHealth, 150);
    EXPECT_FALSE(orb.IsActive());
    EXPECT_EQ(hero.manaController->curMp, 0);
    world.RunFor(1);
    EXPECT_EQ(hero.manaController->curMp, 10);
}

TEST_F(Items, AnOrbDoesNotReviveTheDead) {
    const SceneObject& orb = Drop(items::HealthOrb(), {1, 0, 0});
    world.RunFor(1.3f);
    hero.DoDie();
    world.RunFor(3);
    EXPECT_TRUE(hero.IsDie());
    EXPECT_TRUE(orb.IsActive());
}

TEST_F(Items, ASpawnerTellsOnceWhenAllItsEnemiesAreDead) {
    auto& spawner = CreateObject("Spawner").Add<EnemySpawner>();
    spawner.listEnemyTemplate = {FighterTemplate("Vosk"), FighterTemplate("Mesko")};
    spawner.listSpawnPos = {{9, 0, 0}};
    int told = 0;
    spawner.eventAllEnemyDie.Bind([&] { ++told; });
    spawner.StartSpawn();
    spawner.listSpawnEnemy.front()->DoDie();
    world.RunFor(1);
    // One death out of two must stay silent. The loop that follows calls DoDie on the first enemy
    // again, and that may not be told twice.
    EXPECT_EQ(told, 0);
    std::ranges::for_each(spawner.listSpawnEnemy, &PlayerControl::DoDie);
    world.RunFor(1);
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace scrimo
