/*
 * Checks effects through the geometry they submit and not through pixels. QuadsOf gives a renderer
 * a fresh draw queue and reduces its vertices to quad centres, so a test can count quads and
 * locate them. Tests advance the world between such samples to see effects appear, move or run
 * out.
 */
#include "engine/physics/collider.h"
#include "engine/render/draw_queue.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/ribbons.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

class Effects : public WorldTest {
protected:
    /// The centres of the quads that it would draw now.
    static std::vector<Vec3> QuadsOf(const auto& renderer) {
        DrawQueue queue({.eye = {0, 0, -10}});
        renderer.Submit(queue);
        std::vector<Vec3> centres(queue.effectVertices.size() / 4);
        for (std::size_t index = 0; index < queue.effectVertices.size(); ++index) {
            // Four consecutive vertices make one quad, so index / 4 names the quad and each vertex
            // adds a quarter of its position to the centre.
            centres[index / 4] += queue.effectVertices[index].position / 4.0f;
        }
        return centres;
    }

    SceneObject& object = CreateObject("Effect");
};

TEST_F(Effects, ABurstFinishesOnceAndPlaysAgainWhenReactivated) {
    auto& dust = object.Add<ParticleSystem>("kit/dust");
    int finishes = 0;
    dust.eventFinished.Bind([&] { ++finishes; });
    // The second round shows that switching the object off and on restarts the burst, and that
    // each run reports its end once.
    for (const int round : {1, 2}) {
        world.Step();
        EXPECT_EQ(QuadsOf(dust).size(), 3u);
        world.RunFor(1);
        EXPECT_EQ(finishes, round);
        EXPECT_THAT(QuadsOf(dust), testing::IsEmpty());
        object.SetActive(false);
        object.SetActive(true);
    }
}

TEST_F(Effects, AStreamStaysBoundedAndDrainsWhenItsEmissionIsOffOrItsParentStops) {
    auto& parent = object.Add<ParticleSystem>("kit/flame");
    auto& smoke = object.AddChild("Smoke").Add<ParticleSystem>("kit/smoke");
    world.RunFor(30);
    // Thirty seconds at four a second would be 120 births, but the count settles at 4 * 2 = 8
    // because each particle lives two seconds.
    EXPECT_NEAR(smoke.ParticleCount(), 8, 1) << "four a second, for two seconds";

    smoke.isEmitting = false;
    // Slightly longer than a particle's life, so the last one born before the switch has gone too.
    world.RunFor(2.1f);
    EXPECT_EQ(smoke.ParticleCount(), 0u);
    smoke.isEmitting = true;
    world.RunFor(0.5f);
    EXPECT_EQ(smoke.ParticleCount(), 2u) << "what was held back is not made up for";

    parent.Stop();
    world.RunFor(2.1f);
    EXPECT_EQ(smoke.ParticleCount(), 0u);
}

TEST_F(Effects, ParticlesStayWhereTheyWereBornAndLeaveTheRulesGeneratorAlone) {
    // A copy taken before the particles are born: if they drew from the world's generator, the two
    // would give different numbers at the end.
    Random untouched = world.random;
    const auto& dust = object.Add<ParticleSystem>("kit/dust");
    world.Step();
    object.SetPosition({50, 0, 0});
    world.Step();
    EXPECT_THAT(QuadsOf(dust), testing::Each(IsNear({}, 1)));
    EXPECT_EQ(world.random.Unit(), untouched.Unit());
}

TEST_F(Effects, AShadowLiesOnTheFloorAndNotOverADrop) {
    // The box is centred at y = 1.5 and is 1 high, so its top is at 2; it reaches x = 2, which
    // leaves x = 3 over the drop.
    CreateObject("Floor").Add<BoxCollider>(Vec3(4, 1, 4), Vec3(0, 1.5f, 0));
    const auto& shadow = object.Add<BlobShadow>();
    object.SetPosition({1, 5, 1});
    EXPECT_THAT(QuadsOf(shadow), testing::ElementsAre(IsNear({1, 2, 1}, 0.05f)));
    object.SetPosition({3, 5, 1});
    EXPECT_THAT(QuadsOf(shadow), testing::IsEmpty());
}

TEST_F(Effects, ATrailFadesBehindItsObjectAndADebugLineLastsOneFrame) {
    const auto& trail = object.Add<Trail>();
    for (int frame = 0; frame < 60; ++frame) {
        object.Move({0.1f, 0, 0});
        world.Step();
    }
    // Sixty frames of 0.1 make 6 units in one second, so the oldest piece lies 6 units back for
    // each second that the trail lasts.
    EXPECT_THAT(QuadsOf(trail).front(), IsNear({6 - 6 * trail.seconds, 0, 0}, 0.2f));

    DrawDebugLine({0, 0, 0}, {2, 0, 0}, colors::red);
    EXPECT_THAT(QuadsOf(PerWorld<DebugLines>()), testing::ElementsAre(IsNear({1, 0, 0})));
    // The object stands still from here on, so the trail gets no new pieces and the old ones run
    // out.
    world.RunFor(1);
    EXPECT_THAT(QuadsOf(trail), testing::IsEmpty());
    EXPECT_THAT(QuadsOf(PerWorld<DebugLines>()), testing::IsEmpty());
}

} // namespace
} // namespace scrimo
