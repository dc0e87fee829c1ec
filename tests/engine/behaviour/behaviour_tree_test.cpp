/*
 * Runs small behaviour trees, written as text, and compares a compact trace of what happened with
 * an expected string. Load builds a tree from a root node and a fixed set of subtrees; Run then
 * steps the world once for each word of flags and adds a status letter to the trace. Act and Flag
 * are the leaf tasks and share one Stage per world with the fixture: Act appends to its trace,
 * Flag reads its flags. Load has to come before Run, which reads the status of the tree that Load
 * made.
 */
#include "engine/behaviour/behaviour_tree.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

using testing::HasSubstr;

struct Stage {
    std::string trace;
    std::string flags; ///< The letters of the conditions that hold.
};

/// Writes "(name" when it starts and ")" when it ends.
class Act final : public Task {
public:
    void Describe(TaskSettings& settings) override {
        settings.Field("name", name_).Field("ticks", ticks_).Field("succeeds", succeeds_).Field("count", count_);
        settings.Field("switchesOff", switchesOff_);
    }
    // The count rises at the start, not at the end, so a task that is aborted later has been
    // counted too. The subtrees in Load don't set the field, yet the tests see the tree's variable
    // of that name go up.
    void OnStart() override {
        PerWorld<Stage>().trace += "(" + *name_;
        left_ = ticks_;
        *count_ += 1;
    }
    TaskStatus OnTick() override {
        if (switchesOff_) {
            Object().SetActive(false);
        }
        // With ticks 2 the first tick leaves 1 and keeps running, the second leaves 0 and gives
        // the result. With ticks 1 the task ends in the tick that started it.
        return --left_ > 0 ? TaskStatus::Running : SuccessIf(succeeds_);
    }
    void OnEnd() override { PerWorld<Stage>().trace += ")"; }

private:
    Shared<std::string> name_;
    Shared<float> count_;
    int ticks_ = 1;
    bool succeeds_ = true;
    bool switchesOff_ = false;
    int left_ = 0;
};

class Flag final : public Task {
public:
    void Describe(TaskSettings& settings) override { settings.Field("is", letter_); }
    // An empty letter would be found in any string, so such a condition would hold in every tick.
    TaskStatus OnTick() override { return SuccessIf(PerWorld<Stage>().flags.find(letter_) != std::string::npos); }

private:
    std::string letter_;
};

class BehaviourTreeTest : public WorldTest {
protected:
    BehaviourTreeTest() {
        types.AddAction<Act>("Act");
        types.AddCondition<Flag>("Flag");
    }

    /// The root stands on line 1. A and B succeed, N fails and L runs on and on.
    BehaviourTree& Load(const std::string& root, const std::string& moreSubtrees = "") {
        if (tree_) {
            tree_->Object().Destroy();
        }
        const std::string text = "root: " + root + R"(
variables: {count: float, word: {text: hi}}
subtrees:
  A: {parameters: {ticks: 1}, node: {Act: {name: a, ticks: $ticks}}}
  B: {parameters: {ticks: 1}, node: {Act: {name: b, ticks: $ticks}}}
  N: {parameters: {ticks: 1}, node: {Act: {name: n, ticks: $ticks, succeeds: false}}}
  L: {node: {Act: {name: l, ticks: 1000}}}
  )" + moreSubtrees;
        tree_ = CreateObject("Tree").Add<BehaviourTree>(AssetNode::Parse(text, "tree.yaml"), types);
        // Wiped after the old tree is destroyed, so a ")" written by then stays out of the next
        // trace. The flags are emptied too, for tests that step the world without Run.
        stage = {};
        return *tree_;
    }

    /// Ticks once for each word, with its letters as the flags. Each tick ends in S, F or, while running, a dot.
    std::string Run(const std::string& ticks) {
        std::istringstream words(ticks);
        // The word is read straight into the flags that the conditions look at, so this comes
        // before the step. A tick without flags still needs a word such as "-", because blanks are
        // skipped.
        while (words >> stage.flags) {
            world.Step();
            // The status is the index: 0 gives "-", 1 F, 2 S and 3 a dot, so the letters must stay
            // in the order of TaskStatus.
            stage.trace += "-FS."[static_cast<int>(tree_->Status())];
        }
        return std::exchange(stage.trace, {});
    }

    TaskTypes types;
    Stage& stage = world.Get<Stage>();

private:
    Handle<BehaviourTree> tree_;
};

TEST_F(BehaviourTreeTest, NodesRunTheirChildrenByTheirRules) {
    // A tree that has ended starts again in the next tick: in the first case b ends in tick 2, n
    // fails the sequence, and tick 3 begins with a. Times count from the start of the node, in
    // frames of a sixtieth of a second: 0.03 is passed two frames later, 0.05 is reached after
    // three. The failure in the first tick of the cooldown case starts no pause, or the second
    // could not succeed.
    const struct {
        const char* root;
        const char* ticks;
        const char* trace;
    } cases[] = {
        {"{sequence: [A, {B: {ticks: 2}}, N, A]}", "- - -", "(a)(b.)(n)F(a)(b."},
        {"{selector: [N, {B: {ticks: 2}}, A]}", "- -", "(n)(b.)S"},
        {"{parallel: [A, {B: {ticks: 2}}]}", "- -", "(a)(b.)S"},
        {"{parallel: [L, {N: {ticks: 2}}]}", "- -", "(l(n.))F"},
        {"{race: [L, {A: {ticks: 2}}]}", "- -", "(l(a.))S"},
        {"{random: [B, N, A], weights: [0, 1000000, 1]}", "-", "(n)(a)S"},
        {"{sequence: [{not: N}, {succeed: N}, {fail: A}]}", "-", "(n)(n)(a)F"},
        {"{repeat: N, times: 2}", "- -", "(n).(n)S"},
        {"{repeat: {Flag: {is: x}}, until: failure}", "x x -", "..S"},
        {"{limit: L, seconds: 0.03}", "- - -", "(l..)F"},
        {"{cooldown: {Flag: {is: x}}, seconds: 0.05}", "- x x x x", "FSFFS"},
        {"{wait: 0.05}", "- - - -", "...S"},
        {"{sequence: [A, {less: [$count, 2]}]}", "- -", "(a)S(a)F"},
    };
    for (const auto& [root, ticks, trace] : cases) {
        Load(root);
        EXPECT_EQ(Run(ticks), trace) << root;
    }
}

TEST_F(BehaviourTreeTest, TimedNodesLeaveOutTheFramesInWhichTheirSceneWasHeld) {
    const struct {
        const char* root;
        const char* before; ///< The ticks before the hold, and after it.
        const char* after;
        const char* trace;
    } cases[] = {
        {"{limit: L, seconds: 0.03}", "-", "- -", "(l..)F"},
        {"{cooldown: {Flag: {is: x}}, seconds: 0.05}", "x", "x x x", "SFFS"},
        {"{wait: 0.05}", "- -", "- -", "...S"},
    };
    for (const auto& [root, before, after, trace] : cases) {
        Load(root);
        std::string seen = Run(before);
        world.scenes.Active().Hold();
        // Ten frames last longer than any time in the cases, so a node that counted them would end
        // in the first tick after the release.
        world.Step(10);
        world.scenes.Active().Release();
        seen += Run(after);
        EXPECT_EQ(seen, trace) << root;
    }
}

TEST_F(BehaviourTreeTest, GuardsAbortTheirOwnBranchOrLaterOnes) {
    // In tick 1 y blocks the first branch and l starts. In tick 2 the guards hold: "lower" and
    // "both" stop l for a. In tick 4 y is back, and "both" alone gives a up for l. "self" changes
    // nothing here, as its own branch never gets to run.
    const std::pair<std::string, std::string> cases[] = {{"", "(l...."},
                                                         {", abort: self", "(l...."},
                                                         {", abort: lower", "(l.)(a..."},
                                                         {", abort: both", "(l.)(a..)(l."}};
    for (const auto& [abort, trace] : cases) {
        Load("{selector: [{sequence: [{Flag: {is: x}}, {not: {Flag: {is: y}}}, {A: {ticks: 9}}]" + abort + "}, L]}");
        EXPECT_EQ(Run("xy x x xy"), trace) << abort;
    }
}

TEST_F(BehaviourTreeTest, ABranchThatKeepsFailingDoesNotStarveLaterOnes) {
    // The guard interrupts when it begins to hold, not while it holds. Tick 2 leaves l alone
    // although x is still set; x has to go in tick 3 before tick 4 can try n again.
    Load("{selector: [{sequence: [{Flag: {is: x}}, N], abort: lower}, L]}");
    EXPECT_EQ(Run("x x - x x"), "(n)(l...)(n)(l..");
}

TEST_F(BehaviourTreeTest, ChoicesFollowTheirOdds) {
    const auto tally = [&](const std::string& root) {
        Load(root);
        world.Step(2000);
        // Only Act writes to the trace here, so each "a" is one start of A, and at most one falls
        // in a step.
        return static_cast<double>(std::ranges::count(stage.trace, 'a')) / 2000;
    };
    EXPECT_NEAR(tally("{random: [A, B], weights: [1, 3]}"), 0.25, 0.04);
    EXPECT_NEAR(tally("{sequence: [{chance: 0.7}, A]}"), 0.7, 0.04);
    // The draw is kept for 60 seconds and 2000 frames last about 33, so A runs in every frame or
    // in none.
    EXPECT_THAT(tally("{sequence: [{chance: 0.5, every: 60}, A]}"), testing::AnyOf(0, 1));
}

TEST_F(BehaviourTreeTest, SubtreesTakeValuesVariablesAndNodes) {
    // $label inside the node handed to twice means the label of outer, where it is written, not
    // the "unused" one of twice. The word travels from the variable through label to the name of
    // the Act.
    const BehaviourTree& tree = Load("{outer: {label: $word}}", R"(
  twice: {parameters: {label: unused, what: ~}, node: {sequence: [$what, $what]}}
  outer: {parameters: {label: ~}, node: {twice: {what: {Act: {name: $label}}}}})");
    EXPECT_EQ(Run("-"), "(hi)(hi)S");
    // Changed without a new Load: the tasks read the variable when they start, not a copy made
    // while loading.
    tree.Variable<std::string>("word") = "ho";
    EXPECT_EQ(Run("-"), "(ho)(ho)S");
    EXPECT_EQ(tree.Variable<float>("count"), 4);
}

TEST_F(BehaviourTreeTest, SwitchingOffEndsTheRunningTaskEvenFromWithin) {
    BehaviourTree& tree = Load("{sequence: [A, L]}");
    EXPECT_EQ(Run("-"), "(a)(l.");
    // This ends l between two runs, so its ")" opens the next trace, and the tree starts over from
    // a.
    tree.SetEnabled(false);
    tree.SetEnabled(true);
    EXPECT_EQ(Run("-"), ")(a)(l.");

    // The second child switches the object off in the middle of a tick. Both running tasks still
    // get their end, A is never started, and the status stays at "-" in both ticks.
    Load("{parallel: [L, {Act: {name: off, switchesOff: true}}, A]}");
    EXPECT_EQ(Run("- -"), "(l(off))--");
}

TEST_F(BehaviourTreeTest, MistakesAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{sequence: [A,\n Dance]}", "tree.yaml:2: unknown task 'Dance'"},
        {"{Act: {speed: 1}}", "tree.yaml:1: unknown key 'speed'"},
        {"{A: {speed: 1}}", "tree.yaml:1: unknown key 'speed'"},
        {"{selector: [A], abort: self}", "tree.yaml:1: unknown key 'abort'"},
        {"{Act: {name: $nobody}}", "tree.yaml:1: unknown variable 'nobody'"},
        {"{Act: {name: $count}}", "tree.yaml:1: the variable '$count' is of the wrong kind"},
        {"{A: {ticks: $count}}", "tree.yaml:1: a constant is needed"},
        {"{A: {ticks: many}}", "tree.yaml:1: 'many' is not a whole number"},
        {"{random: [A, B], weights: [1]}", "tree.yaml:1: there must be one weight"},
        {"{sequence: []}", "tree.yaml:1: 'sequence' has no children"},
        {"loop", "tree.yaml:8: the subtree 'loop' contains itself"}};
    for (const auto& mistake : cases) {
        // The subtree that contains itself is part of each text, but just the last root uses it.
        EXPECT_THAT([&] { Load(mistake.first, "loop: {node: {not: loop}}"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(mistake.second)));
    }
}

} // namespace
} // namespace scrimo
