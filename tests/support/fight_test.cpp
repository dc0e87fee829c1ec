/*
 * Sets up fights without a battle: the constructor defines the content and lays the floor, then
 * Enter and Drop spawn from one shared pool and step the world once. Reaches runs the world on,
 * polling StateOf.
 */
#include "support/fight_test.h"

#include "content/fighters/fighter.h"
#include "content/game.h"
#include "engine/scene/pool.h"
#include "fighters/names.h"

namespace scrimo {

FightTest::FightTest() {
    DefineContent(world);
    for (const Layer layer : {Layer::Default, layers::ground}) {
        CreateObject("Floor", [layer](SceneObject& floor) {
            // A box 2 high, centred 1 below the origin, has its top at y = 0.
            floor.SetLayer(layer);
            floor.Add<BoxCollider>(Vec3{2 * floorReach, 2, 2 * floorReach}, axis::down);
        });
    }
}

PlayerControl& FightTest::Enter(const Entrant& entrant) {
    SceneObject& object = PoolNamed(pools::battleObjects).Spawn(FighterTemplate(entrant.hero), entrant.position);
    object.tag = entrant.isHuman ? tags::player : tags::ai;
    auto& fighter = object.Require<PlayerControl>();
    fighter.DoSetFacingDirection(axis::right * entrant.facing);
    fighter.attack = attack;
    fighter.hitObject->m_team = entrant.team;
    // DamageTaken subtracts from this same fullHealth.
    fighter.hitObject->SetMaxHealth(fullHealth);
    fighter.manaController->curMp = fighter.manaController->maxMp;
    fighter.manaController->regenPerSec = 0;
    // Pairing each newcomer with those already listed covers every pair, whatever the order of
    // entry.
    for (const PlayerControl* other : PlayerControl::listAllPlayer()) {
        if (other != &fighter) {
            Physics::IgnoreCollision(*fighter.capsuleCollider, *other->capsuleCollider);
        }
    }
    // Comes last, so that the fighter's first frame already sees its team, health and mana.
    world.Step();
    return fighter;
}

SceneObject& FightTest::Drop(const Template& item, Vec3 position) {
    SceneObject& object = PoolNamed(pools::battleObjects).Spawn(item, position);
    world.Step();
    return object;
}

std::string FightTest::StateOf(const PlayerControl& fighter) {
    const std::string& fullName = fighter.animator->CurrentStateName();
    // Cuts at the first dot only, so "L.Attack.Light1" gives "Attack.Light1"; without a dot, npos
    // + 1 wraps to 0 and the whole name stays.
    return fullName.substr(fullName.find('.') + 1);
}

bool FightTest::Reaches(const PlayerControl& fighter, std::string_view state, float limitSeconds) {
    return world.RunUntil([&] { return StateOf(fighter) == state; }, limitSeconds);
}

} // namespace scrimo
