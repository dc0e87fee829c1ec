/*
 * Checks that a pool hands a returned object out again as if it were new, leaves objects it did
 * not make alone, and drops waiting ones with their scene. The recipe puts the Diary on a child,
 * so its entries also prove that the callbacks reach below the root.
 */
#include "engine/scene/pool.h"

#include "support/world_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;

struct Diary final : Component {
    std::vector<std::string> entries;

    void OnEnable() override { entries.push_back(fmt::format("enable at {}", Position().x)); }
    void OnSpawned() override { entries.emplace_back("spawned"); }
    void OnDespawned() override { entries.emplace_back("despawned"); }
    void OnDisable() override { entries.emplace_back("disable"); }
};

class PoolTest : public WorldTest {
protected:
    const Template spark{"Spark", [](SceneObject& object) { object.AddChild("Glow").Add<Diary>(); }};
    Pool& pool = PoolNamed("FX");
};

TEST_F(PoolTest, AReturnedObjectIsHandedOutAgainAsIfNew) {
    SceneObject& first = pool.Spawn(spark, {1, 0, 0}, {}, &CreateObject("Holder"));
    auto& diary = *first.GetInChildren<Diary>();
    // This call and the DestroyAfter below fall due after 0.1 s. Both must be dropped by the
    // return, or they would strike the reused object during the one second run below.
    diary.After(0.1f, [&diary] { diary.entries.emplace_back("late call"); });
    first.DestroyAfter(0.1f);
    first.SetLocalScale(Vec3(5));
    pool.Despawn(first);
    // A second return does nothing: the diary shows a single "despawned".
    pool.Despawn(first);
    EXPECT_TRUE(pool.Knows(first));
    EXPECT_FALSE(pool.IsSpawned(first));

    EXPECT_EQ(&pool.Spawn(spark, {2, 0, 0}), &first);
    // Only one object was waiting, so this spawn has to build another.
    EXPECT_NE(&pool.Spawn(spark), &first);
    const Handle<SceneObject> reused = first;
    world.RunFor(1);
    ASSERT_TRUE(reused);
    EXPECT_EQ(first.Parent(), nullptr);
    EXPECT_EQ(first.LocalScale(), Vec3(1));
    EXPECT_THAT(diary.entries, ElementsAre("enable at 1", "spawned", "despawned", "disable", "enable at 2", "spawned"));
}

TEST_F(PoolTest, PassengersGoHomeAndStrangersAreLeftAlone) {
    SceneObject& carrier = PoolNamed("BattleObjects").Spawn(spark);
    // The passenger belongs to "FX" but hangs below an object of another pool. When the carrier is
    // put away, it must return to its own pool, ready for the next spawn there.
    SceneObject& passenger = pool.Spawn(spark, {}, {}, &carrier);
    SceneObject& placed = Instantiate(spark);
    pool.Despawn(carrier);
    pool.Despawn(placed);
    EXPECT_TRUE(carrier.IsActive() && placed.IsActive());

    DespawnOrDeactivate(carrier);
    DespawnOrDeactivate(placed);
    EXPECT_FALSE(carrier.IsActive() || placed.IsActive());
    EXPECT_EQ(&pool.Spawn(spark), &passenger);
    EXPECT_TRUE(passenger.IsActive());
}

TEST_F(PoolTest, WaitingObjectsGoWithTheirScene) {
    const Handle<SceneObject> old = pool.Spawn(spark);
    pool.Despawn(*old);
    world.scenes.Define("Next", [](Scene& /*scene*/) {});
    world.scenes.Load("Next");
    world.Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(pool.Spawn(spark).IsActive());
}

} // namespace
} // namespace scrimo
