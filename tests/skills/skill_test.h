/*
 * Puts fighters on a stage, sets off their skills at a fixed strength and records the hits that
 * land. A test enters a target, adds Wounds to it before the cast, runs the world and then reads
 * the list. Between the rows of a table the stage is cleared, which ends the references to its
 * fighters.
 */
#pragma once

#include "fighters/skill_caster.h"
#include "support/fight_test.h"

namespace scrimo {

/// Every hit that has cost something its health.
struct Wounds final : Component {
    struct Wound {
        float damage;
        DamageFrom source;
        bool brokeGuard;
    };

    std::vector<Wound> all;

    void OnCreate() override {
        Require<HitAbleObject>().eventTakeDamage.Bind(*this, [this](HitAbleObject& hit) {
            // Copied at once, because these fields describe only the latest hit.
            all.push_back({hit.m_lastDamage, hit.m_lastDamageFrom, hit.m_guardBreakAttack});
        });
    }
};

class SkillTest : public FightTest {
protected:
    static constexpr float strength = 42;

    // Checked after the test body, so a test that provokes errors on purpose must clear the log
    // itself.
    ~SkillTest() override { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    PlayerControl& Enemy(Vec3 position, std::string hero = "Pelorin") {
        return Enter({.hero = std::move(hero), .team = 1, .position = position, .facing = -Sign(position.x)});
    }

    static SkillCaster& Cast(PlayerControl& fighter, int slot) {
        SkillCaster& caster = *fighter.slotSkill.at(static_cast<std::size_t>(slot));
        // Set before the skill starts, so that expected damage follows from 42 and not from the
        // hero's own figures.
        caster.skillDamage = strength;
        fighter.DoSpecial(slot);
        return caster;
    }

    /// A light blow from nobody.
    static void Jab(PlayerControl& victim, float damage = 1, int hitDirection = HitDirection::Flinch) {
        victim.hitObject->TakeDamage({.damage = damage,
                                      .attacker = victim.Object(),
                                      .attackerInCharge = victim.Object(),
                                      .hitDirVal = hitDirection,
                                      .damageFrom = DamageFrom::LIGHT});
    }

    /// Runs until there is an active `T`.
    template <class T> T& Await() {
        if (!world.RunUntil([] { return FindFirst<T>() != nullptr; }, 3)) {
            throw std::runtime_error("it never appeared");
        }
        return *FindFirst<T>();
    }

    /// Leaves only the floor, for the next row of a table.
    void ClearStage() {
        // Walks a copy of the roots, so that destroying objects cannot disturb the loop.
        for (SceneObject* object : std::vector(world.scenes.Active().Roots())) {
            if (object->name != "Floor") {
                object->Destroy();
            }
        }
        world.Step();
    }
};

} // namespace scrimo
