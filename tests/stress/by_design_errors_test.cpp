#include "stress/stress.h"

#include "support/battle_test.h"

namespace scrimo {
namespace {

class ByDesignErrors : public BattleTest {};

/// A fighter who dies of a throw, a projectile, a slip, a blast or a fall that no fighter is in charge of is credited
/// to nobody, and the game says so; a stress round passes that.
TEST_F(ByDesignErrors, AKillThatNoFighterIsCreditedWithPassesAStressRound) {
    HandOver({Slot("Player1", "Torvak", 0), Slot("Player2", "Oskri", 1), Slot("Player3", "Vosk", 2)});
    for (DeathMatchPlayerModel& record : Begin("DeathMatch").listDeathMatchPlayer) {
        record.life = 9;
    }
    SceneObject& peel = CreateObject("Peel");
    int victim = 0;
    for (const DamageFrom source : {DamageFrom::THROW, DamageFrom::PROJECTILE, DamageFrom::SLIP, DamageFrom::EXPLODE,
                                    DamageFrom::DEAD_FLOOR, DamageFrom::RESET_FLOOR}) {
        SCOPED_TRACE(NameOf(source));
        KnockOut(Fighter(victim++ % 3), {.attacker = peel, .attackerInCharge = peel, .damageFrom = source});
        EXPECT_THAT(Errors(), testing::ElementsAre(fmt::format("dead from {} need implement killer", NameOf(source))));
        EXPECT_THAT(UnexpectedErrors(world), testing::IsEmpty());
        world.log.Clear();
    }
    // One whose attacker has gone, as a peel does once it is worn out.
    KnockOut(Fighter(victim % 3), {.attacker = peel, .damageFrom = DamageFrom::SLIP});
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::StartsWith("Null Damage dealer to ")));
    EXPECT_THAT(UnexpectedErrors(world), testing::IsEmpty());
}

} // namespace
} // namespace scrimo
