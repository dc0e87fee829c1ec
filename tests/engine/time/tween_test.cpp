/*
 * Plays tweens on one object and checks where they stand after an exact number of frames, and how
 * often their completion callback ran. The shared counter also shows callbacks that must not come:
 * those of tweens that were skipped or that ended with their object, owner or return to the pool.
 */
#include "engine/time/tween.h"

#include "engine/scene/pool.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

struct Counter final : Component {};

class TweenTest : public WorldTest {
protected:
    SceneObject& object = CreateObject("Chest");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, ItStartsFromWhereTheObjectIsAfterTheDelayAndEndsExactly) {
    const Tween tween = TweenPosition(object, {10, 0, 0}, 1, {.delay = 0.5f, .onComplete = count});
    world.Step(20);
    // Moved at frame 20, within the delay of 30 frames, so the tween has to read its start at the
    // end of the delay and not when it is made.
    object.SetPosition({2, 0, 0});
    world.Step(40);
    // At frame 60 the tween is half way through its second. Easing out gives 1 - 0.5 * 0.5 = 0.75
    // of the way from 2 to 10, which is 8.
    EXPECT_THAT(object.Position(), IsNear({8, 0, 0})) << "eased out by default";
    world.Step(29);
    EXPECT_EQ(completions, 0);
    world.Step();
    EXPECT_EQ(object.Position(), Vec3(10, 0, 0));
    EXPECT_FALSE(tween.IsRunning());
    // Completing a tween that has already ended must not call back a second time.
    tween.Complete();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, BackAndElasticEasesOvershoot) {
    for (const Ease ease : {Ease::OutBack, Ease::OutElastic}) {
        object.SetLocalScale({});
        float largest = 0;
        for (const Tween tween = TweenScale(object, Vec3(1), 0.5f, {.ease = ease}); tween.IsRunning(); world.Step()) {
            largest = std::max(largest, object.LocalScale().x);
        }
        EXPECT_GT(largest, 1.05f);
        // Compared exactly: whatever the ease does on the way, the last frame sets the target
        // itself.
        EXPECT_EQ(object.LocalScale(), Vec3(1));
    }
}

TEST_F(TweenTest, PlaysRepeatOrSwingBack) {
    struct Case {
        int plays;
        bool isPingPong;
        float atSecondPlay;
        float atLast;
    };
    // The value runs from 0 to 4 in one second. At 1.25 s a restarted play stands at 1 and one
    // swinging back at 3. At 2.25 s two plays are over, resting at 4 or back at 0, while the
    // endless one is on its third play, forward again at 1.
    for (const Case each : {Case{2, false, 1, 4}, Case{2, true, 3, 0}, Case{TweenOptions::forever, true, 3, 1}}) {
        float value = -1;
        const Tween tween = TweenValue(object.Add<Counter>(), 0, 4, 1, [&value](float now) { value = now; },
                                       {.ease = Ease::Linear, .plays = each.plays, .isPingPong = each.isPingPong});
        world.RunFor(1.25f);
        EXPECT_NEAR(value, each.atSecondPlay, 1e-3f);
        world.RunFor(1);
        EXPECT_NEAR(value, each.atLast, 1e-3f);
        // The endless tween writes to the local value by reference, so it must stop before the
        // round ends.
        tween.Stop();
    }
}

TEST_F(TweenTest, CompletingJumpsToTheEndAndMayChain) {
    TweenRotation(object, Yaw(90), 1, {.onComplete = count});
    // Jumps to the end but leaves the callback out, so the single completion counted below comes
    // from the chained tween.
    CompleteTweens(object, Tween::Callback::Skip);
    EXPECT_THAT(object.Forward(), IsNear(axis::right));

    TweenScale(object, Vec3(2), 0,
               {.onComplete = [this] { TweenScale(object, Vec3(3), 0.1f, {.onComplete = count}); }});
    world.RunFor(2);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ItEndsWithItsObjectItsOwnerOrAReturnToThePool) {
    SceneObject& pooled = PoolNamed("FX").Spawn({"Spark", [](SceneObject& spark) { spark.AddChild("Glow"); }});
    SceneObject& doomed = CreateObject("Doomed");
    TweenScale(*pooled.FindChild("Glow"), {}, 1, {.onComplete = count});
    TweenScale(doomed, {}, 1, {.onComplete = count});
    // Runs on one object but is owned by another, and has to end when that owner is destroyed.
    TweenScale(object, {}, 1, {.onComplete = count, .owner = &doomed});
    const Tween other = TweenPosition(object, axis::up, 1);
    world.Step(10);
    DespawnOrDeactivate(pooled);
    doomed.Destroy();
    object.SetActive(false);
    world.Step();
    // Deactivating its object alone does not end a tween. The others have lost their object or
    // owner, or went back to the pool.
    EXPECT_TRUE(other.IsRunning());
    world.RunFor(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, OverlappingShakesStayWithinTheirStrengthAndLeaveNoTrace) {
    const Quat rest = Euler(20, 30, 0);
    object.SetLocalRotation(rest);
    float widest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // A new shake every 7 frames up to frame 245 keeps several running together; the frames
        // after that let the last ones die out.
        if (frame % 7 == 0 && frame < 250) {
            ShakeRotation(object, {.strength = 2, .vibrato = 30});
        }
        world.Step();
        widest = std::max(widest, Angle(object.LocalRotation(), rest));
    }
    // Shakes of strength 2 that simply added up would go well beyond this range.
    EXPECT_NEAR(widest, 1.8f, 0.3f);
    EXPECT_THAT(object.Forward(), IsNear(rest * axis::forward, 1e-4f));
}

} // namespace
} // namespace scrimo
