// Every skill of every hero, with the real templates.

#include "core/tables/character_lookup.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/pool.h"
#include "fighters/names.h"
#include "skill_test.h"

namespace scrimo {
namespace {

using Result = SkillCaster::Result;

// What one skill is expected to do. Each wound should cost strength * share, so Oskri's slot 0,
// with 4 hits at 0.25 of 42, must give four wounds of 10.5. Zero hits is a valid expectation too,
// for a skill that takes no health from the target.
struct Row {
    const char* hero;
    int slot;
    float distance; ///< Of the target.
    int hits;
    float share = 1; ///< Of the skill's strength, in each hit.
    bool breaksGuard = false;
};

// Lets a row spell out its last column by name. Rows that leave it out get the member's default,
// false.
constexpr bool breaksGuard = true;

// Shares need not add up to 1: Dravik's slot 0 lands 6 hits of 0.2, which is 1.2 times the
// strength in total. A new hero needs two rows here, or EverySkillOfTheRosterHasARow fails.
constexpr Row rows[] = {
    {"Pelorin", 0, 6, 1},
    {"Pelorin", 1, 1.2f, 3, 1 / 3.0f},
    {"Oskri", 0, 1.2f, 4, 0.25f, breaksGuard},
    {"Oskri", 1, 3.5f, 1},
    {"Taglo", 0, 1.2f, 1, 1, breaksGuard},
    {"Taglo", 1, 6, 1, 1, breaksGuard},
    {"Korvu", 0, 1.2f, 7, 1 / 7.0f},
    {"Korvu", 1, 6, 1, 1, breaksGuard},
    {"Dravik", 0, 4, 6, 0.2f},
    {"Dravik", 1, 6, 1},
    {"Trundax", 0, 3, 1},
    {"Trundax", 1, 2, 1, 1, breaksGuard},
    {"Torvak", 0, 1.4f, 1, 1, breaksGuard},
    {"Torvak", 1, 3, 1, 1, breaksGuard},
    {"Mesko", 0, 4, 1, 1, breaksGuard},
    {"Mesko", 1, 2.5f, 1, 1, breaksGuard},
    {"Aulana", 0, 1.2f, 3, 1 / 3.0f},
    {"Aulana", 1, 1.5f, 1, 1, breaksGuard},
    {"Pexil", 0, 4, 1},
    {"Pexil", 1, 6, 1},
    {"Quillor", 0, 1.3f, 2, 0.5f},
    {"Quillor", 1, 1.2f, 0},
    {"Sparvok", 0, 1.2f, 4, 0.3f},
    {"Sparvok", 1, 3, 6, 0.2f},
    {"Skorrid", 0, 3, 0},
    {"Skorrid", 1, 6, 1},
    {"Vharun", 0, 8, 1, 1, breaksGuard},
    {"Vharun", 1, 3, 120, frameTime},
    {"Pyravix", 0, 2, 1},
    {"Pyravix", 1, 3, 1, 1, breaksGuard},
    {"Vosk", 0, 2, 1, 1, breaksGuard},
    {"Vosk", 1, 6, 1},
    {"Morgrath", 0, 3.5f, 8, 0.25f},
    {"Morgrath", 1, 9, 7, 0.3f},
};

class EverySkill : public SkillTest, public testing::WithParamInterface<Row> {
protected:
    PlayerControl& Hero(float facing = 1) { return Enter({.hero = GetParam().hero, .facing = facing}); }

    /// What is at work on a fighter.
    static std::vector<std::string> Activity(PlayerControl& fighter) {
        std::vector<std::string> activity;
        for (const Component* component : fighter.Object().GetAllInChildren<Component>()) {
            const auto* effect = dynamic_cast<const ParticleSystem*>(component);
            // A particle system counts only while it both plays and emits, so one that has stopped
            // emitting is not reported as activity. Other components count as soon as they are
            // enabled.
            if (effect != nullptr ? effect->IsPlaying() && effect->isEmitting : component->IsEnabled()) {
                activity.push_back(component->Object().Path() + " " + typeid(*component).name());
            }
        }
        return activity;
    }

    /// What has been taken from the pool and not returned, fighters apart.
    static std::vector<std::string> Litter() {
        std::vector<std::string> litter;
        TheWorld().scenes.Search(true, [&litter](const SceneObject& object) {
            // Fighters are told apart by their PlayerControl, and have to be skipped because they
            // are still on the stage when the tests ask.
            if (PoolNamed(pools::battleObjects).IsSpawned(object) && object.Get<PlayerControl>() == nullptr) {
                litter.push_back(object.name);
            }
            return false;
        });
        return litter;
    }
};

TEST_P(EverySkill, HitsAtItsStrengthInBothFacingsAndEndsInIdle) {
    const Row& row = GetParam();
    // The second pass mirrors the scene: with a distance of 1.2 the target stands at x = -1.2 and
    // Enemy turns it to face +1, towards the hero.
    for (const float facing : {1.0f, -1.0f}) {
        SCOPED_TRACE(facing);
        PlayerControl& fighter = Hero(facing);
        PlayerControl& target = Enemy({row.distance * facing, 0, 0});
        // Added before the cast, so that the first hit is recorded as well. The reference lasts
        // only as long as the target, which ClearStage destroys.
        auto& wounds = target.Object().Add<Wounds>().all;
        const SkillCaster& caster = Cast(fighter, row.slot);
        const CharacterModel& hero = *CharacterLookup::Instance().GetCharacterModel(row.hero);
        EXPECT_EQ(caster.Name(), row.slot == 0 ? hero.skill1Id : hero.skill2Id);

        world.RunFor(7);
        EXPECT_EQ(caster.result, Result::Success);
        EXPECT_EQ(StateOf(fighter), "Idle");
        EXPECT_EQ(StateOf(target), "Idle");
        EXPECT_EQ(DamageTaken(fighter), 0);
        EXPECT_THAT(Litter(), testing::IsEmpty());

        // The rows count only the skill's own hits, so a closing frost wound is checked and
        // dropped first. Only the last wound is looked at; a frost wound earlier in the list would
        // stay and be counted.
        if (!wounds.empty() && wounds.back().source == DamageFrom::FROST) {
            EXPECT_EQ(wounds.back().damage, 1) << "the blow of the shattering ice";
            wounds.pop_back();
        }
        EXPECT_EQ(wounds.size(), row.hits);
        for (const Wounds::Wound& wound : wounds) {
            // Asserts rather than expects, so that one wrong share does not print a failure for
            // each of up to 120 hits. It leaves the test at once, without the other facing.
            ASSERT_FLOAT_EQ(wound.damage, strength * row.share);
            ASSERT_EQ(wound.brokeGuard, row.breaksGuard);
        }
        ClearStage();
    }
}

TEST_P(EverySkill, LeavesNothingRunningWhenItIsCutShort) {
    enum Cause { Blow, OtherSkill, Despawn };
    const Row& row = GetParam();
    // The frame counts cut the cast at different moments, from its first frame on. Only the first
    // pair names its type; the others take theirs from it.
    for (const auto& [cause, frames] : {std::pair{Blow, 1}, {Blow, 26}, {Blow, 40}, {OtherSkill, 18}, {Despawn, 33}}) {
        SCOPED_TRACE(fmt::format("cause {} after {} frames", static_cast<int>(cause), frames));
        PlayerControl& fighter = Hero();
        Enemy({row.distance, 0, 0});
        // Taken before the cast, as the state to which the fighter must have returned at the end.
        const auto atRest = Activity(fighter);
        const SkillCaster& caster = Cast(fighter, row.slot);
        world.Step(frames);

        if (cause == Blow) {
            fighter.hitObject->TakeDamage(
                {.damage = 1, .attackerInCharge = fighter.Object(), .guardBreakAttack = true});
        } else if (cause == OtherSkill) {
            Cast(fighter, 1 - row.slot);
        } else {
            fighter.Despawn();
            world.Step();
            fighter.DoReSpawnAtpos({});
        }
        // For the other skill, caster is still the one that was interrupted, so this checks that
        // the first cast gave way. The skill that replaced it gets the longer run below to finish.
        world.Step(6);
        EXPECT_FALSE(caster.IsCasting());

        world.RunFor(7);
        EXPECT_THAT(SkillCaster::listRunningSkill(), testing::IsEmpty());
        EXPECT_EQ(StateOf(fighter), "Idle");
        EXPECT_EQ(Activity(fighter), atRest);
        EXPECT_THAT(Litter(), testing::IsEmpty());
        ClearStage();
    }
}

TEST_P(EverySkill, CastAgainInItsLastFramesItRunsInFull) {
    PlayerControl& fighter = Hero();
    const auto framesOfACast = [&] {
        const std::int64_t start = world.Frame();
        const SkillCaster& caster = Cast(fighter, GetParam().slot);
        world.RunUntil([&] { return !caster.IsCasting(); }, 5);
        return static_cast<double>(world.Frame() - start);
    };
    // Kept in a statement of its own, so that the order of the two casts is certain. The second
    // begins as soon as the first no longer reports casting; 90 frames and then 91 would pass, 90
    // and then 60 would not.
    const double first = framesOfACast();
    EXPECT_NEAR(framesOfACast(), first, 1);
}

TEST_F(SkillTest, EverySkillOfTheRosterHasARow) {
    std::vector<std::pair<std::string, int>> skills;
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        skills.insert(skills.end(), {{hero.name, 0}, {hero.name, 1}});
    }
    std::vector<std::pair<std::string, int>> listed;
    for (const Row& row : rows) {
        listed.emplace_back(row.hero, row.slot);
    }
    // Order is free, but a missing row, a surplus one and a duplicate each fail.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(skills));
}

INSTANTIATE_TEST_SUITE_P(Roster, EverySkill, testing::ValuesIn(rows),
                         [](const auto& row) { return row.param.hero + std::to_string(row.param.slot); });

} // namespace
} // namespace scrimo
