/*
 * Checks that holding a scene freezes its callbacks, tweens, physics and waits, and that all of
 * them later resume where they stopped. Make builds a group of such activities around a Counter,
 * which logs how often it was called and at which frames its waits ended. Objects marked
 * runsWhileHeld carry on, so a group under one serves as the comparison. Holds come either from an
 * active object with HoldScene or from direct Hold and Release calls on the scene.
 */
#include "engine/physics/physics.h"
#include "engine/scene/hold_scene.h"
#include "engine/time/tween.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

/// Counts its callbacks, and the frames at which its routine and its delayed call went on.
class Counter final : public Component {
public:
    int steps = 0;
    int earlies = 0;
    int frames = 0;
    int lates = 0;
    // Frame numbers in order of waking; those from the delayed call are stored negative to tell
    // them from the routine's.
    std::vector<std::int64_t> woken;

    void OnPhysicsStep() override { ++steps; }
    void OnEarlyFrame() override { ++earlies; }
    void OnFrame() override { ++frames; }
    void OnLateFrame() override { ++lates; }

    // Leaves two entries with the same frame number, since the end of the frame comes within the
    // frame that ended the sleep.
    Routine Sleeps() {
        co_await Seconds(1);
        woken.push_back(TheWorld().Frame());
        co_await EndOfFrame();
        woken.push_back(TheWorld().Frame());
    }

    Routine Awaits(RoutineHandle other) {
        co_await other;
        woken.push_back(TheWorld().Frame());
    }

    std::vector<int> Calls() const { return {steps, earlies, frames, lates}; }
};

class HeldScene : public WorldTest {
protected:
    HeldScene() {
        // The floor is 1 thick and centred at -0.5, so its top is at y = 0.
        auto& floor = CreateObject("Floor").Add<BoxCollider>(Vec3(40, 1, 12));
        floor.Object().SetPosition({0, -0.5f, 0});
    }

    /// A counter that sleeps from now on, a tween and a falling ball beside it, and all of it under `parent`.
    Counter& Make(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = parent != nullptr ? parent->AddChild(name) : CreateObject(name);
        auto& counter = object.Add<Counter>();
        counter.Start(counter.Sleeps());
        counter.After(0.5f, [&counter] { counter.woken.push_back(-TheWorld().Frame()); });
        // Ten units in two seconds average about 0.083 a frame, so a jump over held frames would
        // stand out.
        TweenLocalPosition(object.AddChild("Slider"), {10, 0, 0}, 2);
        SceneObject& ball = object.AddChild("Ball");
        ball.SetPosition({0, 5, 0});
        ball.Add<SphereCollider>(0.5f);
        ball.Add<RigidBody>();
        return counter;
    }

    /// Where its slider and its ball are.
    static std::vector<Vec3> Places(const Counter& counter) {
        return {counter.Object().FindChild("Slider")->Position(), counter.Object().FindChild("Ball")->Position()};
    }

    Scene& scene = world.scenes.Active();
};

TEST_F(HeldScene, ItStandsStillAndGoesOnFromWhereItStood) {
    constexpr int held = 45;
    SceneObject& question = CreateObject("Question", [](SceneObject& object) { object.Add<HoldScene>(); });
    // Switching the object off ends its hold, so the scene runs until the question is shown again.
    question.SetActive(false);
    SceneObject& aside = CreateObject("Aside");
    // Set on the parent, and Asking below it keeps running too.
    aside.runsWhileHeld = true;
    Counter& battle = Make("Battle");
    Counter& asking = Make("Asking", &aside);
    const std::int64_t begun = world.Frame();
    world.Step(20);
    const auto calls = battle.Calls();
    const auto places = Places(battle);
    const auto asideSlider = Places(asking)[0];
    const float time = scene.Time();

    question.SetActive(true);
    ASSERT_TRUE(scene.IsHeld());
    world.Step(held);
    EXPECT_EQ(battle.Calls(), calls);
    EXPECT_EQ(Places(battle), places);
    EXPECT_EQ(scene.Time(), time);
    EXPECT_TRUE(battle.woken.empty());
    EXPECT_FLOAT_EQ(world.Time(), static_cast<float>(begun + 20 + held) / framesPerSecond) << "engine time goes on";
    EXPECT_EQ(asking.Calls(), std::vector<int>(4, 20 + held)) << "what runs while held is called as ever";
    EXPECT_GT(Distance(Places(asking)[0], asideSlider), 1) << "and its tweens play";
    // The half-second call comes 30 frames after the start and the one-second sleep after 60,
    // unaffected by the hold.
    EXPECT_EQ(asking.woken, (std::vector<std::int64_t>{-(begun + 30), begun + 60, begun + 60}));

    question.SetActive(false);
    EXPECT_FALSE(scene.IsHeld());
    world.Step();
    // One step after 20 makes 21: the 45 held frames are not caught up.
    EXPECT_EQ(battle.Calls(), std::vector<int>(4, 21));
    EXPECT_LT(Distance(Places(battle)[0], places[0]), 0.25f) << "the tween goes on from where it stood";
    EXPECT_LT(Distance(Places(battle)[1], places[1]), 0.25f) << "the ball falls on from where it stood";
    world.Step(60);
    // The delayed call had used 20 of its 30 frames when the hold began, so it fires at begun + 30
    // + 45; the sleep likewise ends at begun + 60 + 45.
    EXPECT_EQ(battle.woken, (std::vector<std::int64_t>{-(begun + 30 + held), begun + 60 + held, begun + 60 + held}))
        << "the waits are longer by the frames held, and no more";
}

TEST_F(HeldScene, HoldsNestAndEndWithTheirObjects) {
    Counter& battle = Make("Battle");
    SceneObject& help = CreateObject("Help", [](SceneObject& object) { object.Add<HoldScene>(); });
    SceneObject& question = CreateObject("Question", [](SceneObject& object) { object.Add<HoldScene>(); });
    EXPECT_TRUE(help.runsWhileHeld);
    help.SetActive(false);
    // Two holds were in force and one has ended, so the scene stays held until the other goes as
    // well.
    EXPECT_TRUE(scene.IsHeld()) << "while the question is up";
    question.Destroy();
    world.Step();
    EXPECT_FALSE(scene.IsHeld());
    EXPECT_EQ(battle.frames, 1);
    // No hold is left to release here. If the count dropped below zero, the next hold would only
    // bring it back to zero and the scene would keep running.
    scene.Release();
    help.SetActive(true);
    EXPECT_TRUE(scene.IsHeld()) << "a release too many is no hold let go in advance";
}

TEST_F(HeldScene, ARoutineThatAwaitsAnotherGoesOnOnlyOnceItsOwnSceneDoes) {
    SceneObject& aside = CreateObject("Aside");
    aside.runsWhileHeld = true;
    auto& asking = aside.Add<Counter>();
    auto& battle = CreateObject("Battle").Add<Counter>();
    // The awaited routine runs on an object exempt from the hold, while the one waiting for it
    // does not.
    battle.Start(battle.Awaits(asking.Start(asking.Sleeps())));
    scene.Hold();
    world.Step(90);
    EXPECT_EQ(asking.woken.size(), 2u);
    EXPECT_TRUE(battle.woken.empty());
    scene.Release();
    world.Step();
    // The sleep was over by frame 60, but the waiting routine goes on in the first step after the
    // release: 90 held frames plus one.
    EXPECT_EQ(battle.woken, std::vector<std::int64_t>{91});
}

} // namespace
} // namespace scrimo
