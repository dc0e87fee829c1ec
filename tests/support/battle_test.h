#pragma once

#include "battle/logic/death_match_game_logic.h"
#include "core/records/prefs.h"
#include "drive/driver.h"
#include "fighters/player_control.h"
#include "support/world_test.h"

namespace scrimo {

/// The whole game, past its start-up, for tests of the battle scenes.
class BattleTest : public testing::Test {
protected:
    BattleTest() { driver.Run("until scene Menu\nwait 1.5"); }

    /// A fighter that stands still, whatever its slot.
    static PlayerInGame Slot(std::string player, std::string hero, int team, int level = 1) {
        return {.player = std::move(player), .characterName = std::move(hero), .team = team, .level = level};
    }

    static void HandOver(std::vector<PlayerInGame> lineUp) {
        prefs::SetRecord(GlobalPrefKey::StrPlayerTeam, TeamModel{.listCharacter = std::move(lineUp)});
        prefs::SetInt(GlobalPrefKey::IntIsFromMenuScene, 1);
    }

    /// Loads a battle scene and runs until the fight has begun.
    template <class Logic = DeathMatchGameLogic> Logic& Begin(const std::string& scene) {
        driver.Run("scene " + scene + "\nwait 1.1");
        return *FindFirst<Logic>();
    }

    static PlayerControl& Fighter(std::size_t index) { return *PlayerControl::listAllPlayer().at(index); }

    /// Switches off every behaviour tree, so that nothing happens but what the test does.
    static void CalmEveryone() {
        while (SceneObject* tree = FindObject("AICPU")) {
            tree->SetActive(false);
        }
    }

    /// Deals a fatal blow, and runs until the victim has left the arena.
    void KnockOut(PlayerControl& victim, PlayerControl& by) {
        KnockOut(victim, {.attacker = by.Object(), .attackerInCharge = by.Object(), .damageFrom = DamageFrom::HARD});
    }

    /// The same with a hit of anything, from anything, made fatal.
    void KnockOut(PlayerControl& victim, Hit hit) {
        CalmEveryone();
        ASSERT_TRUE(
            world.RunUntil([&] { return victim.Object().IsActive() && victim.canControl && !victim.isGod; }, 10));
        hit.damage = victim.hitObject->m_CurrentHealth;
        hit.hitDirVal = HitDirection::KnockedBack;
        hit.downTypeVal = DownType::Heavy;
        victim.hitObject->TakeDamage(hit);
        ASSERT_TRUE(world.RunUntil([&] { return victim.isReadyToSpawn; }, 10));
    }

    std::vector<std::string> Errors() const { return world.log.Lines(LogLevel::Error); }

    drive::Driver driver{{.printFrom = LogLevel::Error}};
    World& world = driver.GetWorld();
};

} // namespace scrimo
