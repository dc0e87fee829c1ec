/*
 * Drives an Animator through a small chest state machine written as YAML and checks states, poses,
 * curves, events and root motion frame by frame. The fixture parses the machine, loads it into a
 * chest with a Lid child and steps the world. Hooks and events come back through Diary and
 * Witness, which write to one shared diary and can run a callback in the middle of a step. A
 * transition takes two steps: the first only announces the next state, the second makes the
 * change. Many of the expected numbers rest on that and on one step being one animation frame at
 * speed 1.
 */
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string chestMachine = R"(
rig: [Lid]
start: Shut
mirror: IsFlipped
parameters:
  Knocks: int
  IsFlipped: bool
  IsAsked: {type: bool, buffer: 4}
  Kick: trigger
  Glow: curve
poses:
  wide: {Lid.move: [0, 1, 0]}
any: [{to: Rattle, when: Knocks > 0 and not in Busy, again: true}]
states:
  Shut:
    keys: {0: rest, 10: rest}
    loop: true
    behaviours: {Diary: {}}
    next: [{to: Open, when: IsAsked, fade: 4}, {to: Roll, when: Kick}]
  Open:
    tags: [Busy]
    keys: {0: wide, 20: wide}
    curves: {Glow: {0: 44, 5: 55, 8: 0}}
    behaviours: {Diary: {}}
    next: [{to: Shut, after: end}]
  Rattle: {keys: {0: rest, 10: rest}, behaviours: {Diary: {}}, next: [{to: Shut, after: end}]}
  Roll:
    keys: {0: rest, 8: {Lid.move: [2, 0, 0], Lid.turn: [0, 360], ease: linear}}
    loop: true
    travel: {8: 2}
    events: {0: Clunk, 8: Clank}
)";

// The file name given here is the one that load errors begin with.
StateMachine Parse(const std::string& text) { return AssetNode::Parse(text, "chest.yaml").As<StateMachine>(); }

/// What the objects around an animator get to see.
class Witness final : public Component {
public:
    // Animation events arrive as messages named after the event in the machine, here those of
    // Roll.
    void OnMessage(const Message& message) override {
        message.Route("Clunk", *this, &Witness::Clunk);
        message.Route("Clank", *this, &Witness::Clank);
    }
    void OnAnimatorMove() override { onMove(); }

    // The hooks start as empty functions rather than null ones, because calling an empty
    // std::function throws.
    std::function<void()> onMove = [] {};
    std::function<void()> onEnter = [] {};
    std::function<void()> onClunk = [] {};
    std::vector<std::string> diary;

private:
    void Clunk() {
        // Written before the hook runs, so the entry is there even when the hook destroys the
        // object.
        diary.emplace_back("clunk");
        onClunk();
    }
    void Clank() { diary.emplace_back("clank"); }
};

// Records entering and leaving a state on the Witness beside the animator, which must exist
// because Require is used to find it.
class Diary final : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const StateInfo& state) override {
        Write(animator, "enter", state);
        animator.Require<Witness>().onEnter();
    }
    void OnExit(Animator& animator, const StateInfo& state) override { Write(animator, "exit", state); }

private:
    static void Write(Animator& animator, const std::string& what, const StateInfo& state) {
        // Only Shut, Open and Rattle carry this behaviour, so whatever is neither Shut nor tagged
        // Busy is taken for Rattle. Another state given a Diary would be written down as Rattle
        // too.
        const char* name = state.IsName("Base Layer.Shut") ? " Shut" : state.IsTag("Busy") ? " Open" : " Rattle";
        animator.Require<Witness>().diary.push_back(what + name);
    }
};

// A base class of its own, listed before WorldTest, so that the machine is built before the world
// and destroyed after it. The animators loaded from it therefore cannot outlive it.
struct ChestMachine {
    const StateMachine machine = Parse(chestMachine);
};

class AnimatorTest : protected ChestMachine, public WorldTest {
protected:
    AnimatorTest() {
        // Must come before Load, which refuses a behaviour name it does not know. Parsing has
        // already happened by then and does not look the name up.
        PerWorld<StateBehaviours>().Register<Diary>("Diary");
        animator.Load(machine);
        // Fifteen frames of a 10-frame loop leave Shut at a normalized time of 1.5. Clearing the
        // diary then drops the entry into Shut, so tests see only what they cause.
        world.Step(15);
        witness.diary.clear();
    }

    // Members are initialised in this order, so the Lid that the rig names exists before the
    // animator is added and loaded.
    SceneObject& chest = CreateObject("Chest");
    SceneObject& lid = chest.AddChild("Lid");
    Witness& witness = chest.Add<Witness>();
    Animator& animator = chest.Add<Animator>();
};

TEST_F(AnimatorTest, StandsStillWhileItsSceneIsHeldUnlessItRunsWhileHeld) {
    const float shown = animator.CurrentState().normalizedTime;
    world.scenes.Active().Hold();
    world.Step(5);
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, shown);
    chest.runsWhileHeld = true;
    world.Step(5);
    // Five frames of a 10-frame state are 0.5. The five held steps before are not caught up.
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, shown + 0.5f);
}

TEST_F(AnimatorTest, ShowsTheNextStateForAPassThenChangesEverythingAtOnce) {
    animator.SetBool("IsAsked", true);
    world.Step();
    EXPECT_TRUE(animator.CurrentState().IsName("Base Layer.Shut"));
    // One frame on from 1.5: the old state keeps playing during the pass that announces the new
    // one, and no hook has run yet.
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 1.6f);
    EXPECT_TRUE(animator.NextState().IsTag("Busy"));
    EXPECT_EQ(animator.CurrentTransition(), NameHash("Base Layer.Shut -> Base Layer.Open"));
    EXPECT_THAT(witness.diary, IsEmpty());

    world.Step();
    EXPECT_EQ(animator.CurrentStateName(), "Base Layer.Open");
    // One frame out of 20. Open is already the current state although its fade of 4 frames has
    // just begun, and there is no next state any more.
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0.05f);
    EXPECT_FALSE(animator.NextState());
    // The new state is entered before the old one is left, so a behaviour cannot count on the exit
    // coming first.
    EXPECT_THAT(witness.diary, ElementsAre("enter Open", "exit Shut"));
}

TEST_F(AnimatorTest, FadesThePoseButStepsTheCurves) {
    animator.SetBool("IsAsked", true);
    world.Step();
    std::vector<float> glow;
    std::vector<float> height;
    for (int frame = 1; frame <= 8; ++frame) {
        world.Step();
        glow.push_back(animator.GetFloat("Glow"));
        height.push_back(lid.LocalPosition().y);
    }
    // A curve holds its value until the next key: 44 up to frame 4, 55 from frame 5 and 0 from
    // frame 8. It ignores the fade, while the height climbs for three frames and arrives at
    // exactly 1 on the fourth.
    EXPECT_THAT(glow, ElementsAre(44, 44, 44, 44, 55, 55, 55, 0));
    EXPECT_TRUE(0 < height[0] && height[0] < height[1] && height[1] < height[2] && height[2] < 1);
    EXPECT_EQ(height[3], 1);
}

TEST_F(AnimatorTest, EachEntryIsSeenOnceByWhoeverConsumesTheRequest) {
    int knocks = 0;
    int entries = 0;
    NameHash seen = animator.CurrentState().name;
    witness.onMove = [&] {
        const NameHash current = animator.CurrentState().name;
        // Rattle may follow itself, and then the name does not change, so a next state equal to
        // the current one also counts as an entry. The exchange stands first so that seen is
        // updated on every call.
        const bool isEntered = std::exchange(seen, current) != current || current == animator.NextState().name;
        if (isEntered && animator.CurrentState().IsName("Base Layer.Rattle")) {
            ++entries;
            // Using up the knock is what stops the machine: while Knocks stays above 0, the rule
            // under any would start Rattle again and again.
            --knocks;
        }
    };
    for (int frame = 0; frame < 40; ++frame) {
        // Three knocks in all, two of them on neighbouring frames, so one has to wait or interrupt
        // a Rattle that is still playing.
        knocks += frame == 0 || frame == 5 || frame == 6 ? 1 : 0;
        animator.SetInt("Knocks", knocks);
        world.Step();
    }
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(std::ranges::count(witness.diary, "enter Rattle"), 3);
    EXPECT_EQ(std::ranges::count(witness.diary, "exit Rattle"), 3);
}

// IsAsked is buffered for 4 frames, and only Shut listens to it. Rattle lasts 10 frames, so a
// request on frame 5 has lapsed before Shut is reached, while one on frame 9 still opens the
// chest. Setting the parameter back to false on the following frames does not cancel the request.
TEST_F(AnimatorTest, ABufferedRequestOutlastsAChangeOfStateButNotALongWait) {
    for (auto [askedAt, isAnswered] : {std::pair{5, false}, {9, true}, {10, true}, {11, true}, {12, true}}) {
        animator.Play("Rattle");
        for (int frame = 1; frame <= 16; ++frame) {
            animator.SetBool("IsAsked", frame == askedAt);
            world.Step();
        }
        EXPECT_EQ(animator.CurrentState().IsTag("Busy"), isAnswered) << askedAt;
    }
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsUsedAndTagsKeepInterruptionsOut) {
    animator.Play("Open");
    animator.SetTrigger("Kick");
    // The knock would call for Rattle, but Open is tagged Busy and the rule under any excludes
    // that tag.
    animator.SetInt("Knocks", 1);
    world.Step(10);
    EXPECT_EQ(animator.CurrentStateName(), "Base Layer.Open");
    // Taken back before Open ends, since otherwise Rattle would be allowed as soon as Shut is
    // current. Open runs out after 20 frames, and the waiting Kick then leads from Shut to Roll.
    animator.SetInt("Knocks", 0);
    world.Step(14);
    EXPECT_EQ(animator.CurrentStateName(), "Base Layer.Roll");
    EXPECT_FALSE(animator.GetBool("Kick"));
}

// Each speed covers 20 frames of Roll, which is two and a half loops of 8. At 2 units a loop that
// makes 5, along x because the chest is turned by 90 degrees. Clunk falls on frames 0, 8 and 16,
// Clank on 8 and 16. The steps needed are 20, 80 and 8.
TEST_F(AnimatorTest, EventsAndRootMotionAddUpOverLoopsAtAnySpeed) {
    chest.SetRotation(Yaw(90));
    Vec3 travelled;
    witness.onMove = [&] { travelled += animator.RootMotion(); };
    for (const float speed : {1.0f, 0.25f, 2.5f}) {
        animator.Play("Roll");
        witness.diary.clear();
        travelled = {};
        // Standing still on frame 0 for three steps must raise its Clunk once, not once per step.
        animator.speed = 0;
        world.Step(3);
        animator.speed = speed;
        world.Step(RoundToInt(20 / speed));
        EXPECT_THAT(travelled, IsNear({5, 0, 0})) << speed;
        EXPECT_EQ(std::ranges::count(witness.diary, "clunk"), 3) << speed;
        EXPECT_EQ(std::ranges::count(witness.diary, "clank"), 2) << speed;
    }
}

TEST_F(AnimatorTest, MirrorsThePose) {
    // Set before Play, because Play poses the rig at once and no step follows. A quarter of Roll
    // is a move of 0.5 and a turn of 90 degrees; mirroring sends both to the left.
    animator.SetBool("IsFlipped", true);
    animator.Play("Base Layer.Roll", 0.25f);
    EXPECT_THAT(lid.Position(), IsNear({-0.5f, 0, 0}));
    EXPECT_THAT(lid.Forward(), IsNear(axis::left));
}

TEST_F(AnimatorTest, ACrossFadeIsShownForAPassLikeAnyTransition) {
    // Even without a fade, the first step only announces Open. The second shows its full height.
    animator.CrossFade("Open", 0);
    world.Step();
    EXPECT_TRUE(animator.NextState().IsName("Base Layer.Open"));
    world.Step();
    EXPECT_EQ(lid.LocalPosition().y, 1);
}

TEST_F(AnimatorTest, StartsAfreshAfterABehaviourHasDeactivatedIt) {
    witness.onEnter = [&] { chest.SetActive(false); };
    animator.SetBool("IsAsked", true);
    world.Step(2);
    // The hook switches the chest off while Open is being entered. The change is still completed
    // with the exit of Shut, and then Open is left as well, so entries and exits stay paired.
    EXPECT_THAT(witness.diary, ElementsAre("enter Open", "exit Shut", "exit Open"));

    // Entering Shut calls this hook too, so leaving it in place would switch the chest off again.
    witness.onEnter = [] {};
    chest.SetActive(true);
    // The rest pose is back as soon as the object is active, before any step.
    EXPECT_EQ(lid.LocalPosition().y, 0);
    world.Step(5);
    EXPECT_EQ(witness.diary.back(), "enter Shut");
}

TEST_F(AnimatorTest, ItsObjectMayBeDestroyedFromAStateHookAnEventOrTheMove) {
    for (auto hook : {&Witness::onEnter, &Witness::onClunk, &Witness::onMove}) {
        SceneObject& box = CreateObject("Box");
        box.AddChild("Lid");
        Witness& boxWitness = box.Add<Witness>();
        Animator& boxAnimator = box.Add<Animator>();
        boxAnimator.Load(machine);
        // Lets the box enter Shut before the hook is set, so that opening it is what calls
        // onEnter.
        world.Step();
        // The handle turns false once the object is gone, whereas the reference box may not be
        // used after that.
        const Handle<SceneObject> doomed = box;
        bool isCalled = false;
        boxWitness.*hook = [doomed, &isCalled] {
            isCalled = true;
            doomed->Destroy();
        };
        // Opening enters a state with a hook; a kick rolls it, which raises an event at once.
        if (hook == &Witness::onClunk) {
            boxAnimator.SetTrigger("Kick");
        } else {
            boxAnimator.SetBool("IsAsked", true);
        }
        world.Step(3);
        EXPECT_TRUE(isCalled);
        EXPECT_FALSE(doomed);
    }
}

TEST_F(AnimatorTest, ReportsAnUnknownNameOnceAndCarriesOn) {
    animator.SetInt("Nocks", 1);
    // The second use of the unknown name yields 0 and adds no second error.
    EXPECT_EQ(animator.GetInt(std::string("Nocks")), 0);
    animator.Play("Ajar");
    EXPECT_THAT(Errors(),
                ElementsAre(HasSubstr("Chest has no parameter 'Nocks'"), HasSubstr("Chest has no state 'Ajar'")));
    EXPECT_EQ(animator.CurrentStateName(), "Base Layer.Shut");
}

// Each case swaps the first occurrence of a piece of the chest file for a faulty one and expects
// the whole message, not just a part of it. A piece that is no longer in the file makes replace
// throw std::out_of_range, so changes to the chest text must be followed here.
TEST_F(AnimatorTest, AMistakeInTheFileIsNamedWithItsLine) {
    struct Case {
        std::string right, wrong, error;
    };
    for (const Case& mistake : std::vector<Case>{
             {"start: Shut", "start: Closed", ":3: there is no state 'Closed'"},
             {"start: Shut", "start: Shut\nhome: Shut", ":28: 'Roll' has no way back to 'Shut'"},
             {"start: Shut", "include: [nothing]", ":3: there is no file 'animation/nothing.yaml'"},
             {"Lid.move: [0, 1, 0]", "Hinge.move: [0]", ":12: the rig has no channel 'Hinge.move'"},
             {"Lid.move: [0, 1, 0]", "Lid.move: [0, 1, 0, 0]", ":12: 'Lid.move' takes at most 3 numbers"},
             {"Lid.move: [0, 1, 0]", "from: wide", ":12: 'wide' leads back to itself"},
             {"Knocks > 0", "Knock > 0", ":13: there is no parameter 'Knock'"},
             {"Knocks > 0", "Knocks > few", ":13: 'few' is not a number"},
             {"Knocks > 0", "Knocks > nan", ":13: 'nan' is not a number"},
             {"not in Busy", "not in Lazy", ":13: nothing is tagged 'Lazy'"},
             {"{to: Roll, when: Kick}", "ways", ":19: there are no exits called 'ways'"},
             {"tags: [Busy]", "tags: [Busy]\n    like: Open", ":22: 'Open' leads back to itself"},
             {"tags: [Busy]", "tags: [Busy]\n    speed: 2", ":22: unknown key 'speed'"},
             {"20: wide", "20: narrow", ":22: there is no pose 'narrow'"},
             {"20: wide", "20: wide gently", ":22: there is no easing 'gently'"},
             {"20: wide", "20: wide, 9: wide", ":22: keys begin at frame 0 and follow in order"},
             {", 20: wide", "", ":22: a state needs at least two keys"},
             {"{Glow: {", "{Knocks: {", ":23: there is no curve 'Knocks'"},
             {"{Diary: {}}", "{Dairy: {}}", ":18: there is no behaviour 'Dairy'"},
         }) {
        std::string text = chestMachine;
        text.replace(text.find(mistake.right), mistake.right.size(), mistake.wrong);
        // Some mistakes can only show up on loading, such as an unknown behaviour, so parsing and
        // loading are tried together.
        const auto load = [&] {
            const StateMachine broken = Parse(text);
            CreateObject("Broken").Add<Animator>().Load(broken);
        };
        EXPECT_THAT(load, testing::ThrowsMessage<AssetError>("chest.yaml" + mistake.error));
    }
}

} // namespace
} // namespace scrimo
