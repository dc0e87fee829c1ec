/*
 * Runs the nodes of behaviour trees. TreeNode::Tick enters a node, runs it and leaves it again
 * once it answers anything but Running. Composites choose which children to tick, decorators
 * change the timing or the answer of one child, and leaves run a task, wait or test something.
 * Cutting a node short ends the same way as finishing: Abort calls Leave, which passes the abort
 * on to the children. Times are kept as frame numbers and compared with the scene that the
 * innermost TreeTime has set for this thread, or else with the world.
 */
#include "engine/behaviour/tree_nodes.h"

#include <numeric>
#include <span>

namespace scrimo {

using enum TaskStatus;

namespace {

// Null outside the lifetime of a TreeTime. Being per thread, it lets trees tick on several threads
// without sharing a clock.
thread_local const Scene* tickingScene = nullptr;

} // namespace

// Remembers the scene set before it, so that a tree ticked from within another's tick gets its own
// clock and then hands the outer one back. Nested ones must therefore end in the reverse order of
// their making, as local variables do.
TreeTime::TreeTime(const Component& tree) : outer_(std::exchange(tickingScene, &tree.Object().GetScene())) {}

TreeTime::~TreeTime() { tickingScene = outer_; }

// The flag is set before Enter, and a finished node goes through Abort, so Leave runs once for
// each Enter whether the node succeeds, fails or is cut short. The next tick after that starts
// afresh.
TaskStatus TreeNode::Tick() {
    if (!std::exchange(isRunning_, true)) {
        Enter();
    }
    const TaskStatus status = Run();
    if (status != Running) {
        Abort();
    }
    return status;
}

void TreeNode::Abort() {
    if (std::exchange(isRunning_, false)) {
        Leave();
    }
}

// The Abort matters only when the answer was Running; otherwise Tick has already left the node.
TaskStatus TreeNode::Ask() {
    const TaskStatus status = Tick();
    Abort();
    return status;
}

// The task keeps a plain pointer to the tree component, which must outlive this node. It is set
// here because Run reads it before anything else.
TaskNode::TaskNode(std::unique_ptr<Task> task, Task::Kind kind, Component& tree) : task_(std::move(task)), kind_(kind) {
    task_->tree_ = &tree;
}

TaskStatus TaskNode::Run() {
    // A task may switch its own tree off; the rest of that tick then does nothing.
    if (!task_->tree_->IsRunning()) {
        return Running;
    }
    // The start is put off until the first run with the tree switched on, rather than done in
    // Enter. Leave checks the same flag, so OnEnd is never called for a task that had no OnStart.
    if (!std::exchange(hasStarted_, true)) {
        task_->OnStart();
    }
    return task_->OnTick();
}

void TaskNode::Leave() {
    if (std::exchange(hasStarted_, false)) {
        task_->OnEnd();
    }
}

namespace {

std::int64_t Now() { return tickingScene != nullptr ? tickingScene->Frame() : TheWorld().Frame(); }

/// The frame at which a time drawn from that range will have passed.
std::int64_t FrameAfter(Vec2 seconds) {
    // A range with equal ends takes no number from the random generator, so fixed times leave the
    // random sequence undisturbed.
    return Now() + FramesIn(seconds.x == seconds.y ? seconds.x : Rng().Range(seconds.x, seconds.y));
}

bool HasCome(std::int64_t frame) { return Now() >= frame; }

class Composite : public TreeNode {
public:
    explicit Composite(Nodes nodes) : children(std::move(nodes)) {}

    // True for no children at all, as all_of is.
    bool IsCondition() const override { return std::ranges::all_of(children, &TreeNode::IsCondition); }

protected:
    Nodes children;

private:
    // Aborting all of them is harmless, because Abort does nothing to a child that is not running.
    void Leave() override { std::ranges::for_each(children, &TreeNode::Abort); }
};

class Sequence final : public Composite {
public:
    // The guards are the unbroken run of conditions at the front: for condition, condition, task,
    // condition they are the first two. The span points into the children's own storage, which the
    // base class has filled by then, so children must never be added or removed later.
    Sequence(Nodes nodes, AbortRule abort)
        : Composite(std::move(nodes)), abort_(abort),
          guards_(children.begin(), std::ranges::find_if_not(children, &TreeNode::IsCondition)) {}

    bool AbortsLowerBranches() const override { return abort_.lower; }
    // A sequence that starts with no condition has no guards and is called for at all times.
    bool IsCalledFor() override {
        return std::ranges::all_of(guards_, [](const NodePointer& guard) { return guard->Ask() == Success; });
    }

private:
    void Enter() override { current_ = 0; }

    TaskStatus Run() override {
        if (abort_.self) {
            // Only guards already passed are asked again. With two guards and current_ at 1, the
            // first is asked here and the second gets its normal tick below; on the first tick
            // none is asked twice. Returning Failure makes Tick leave the sequence, which aborts
            // the child that was running.
            for (const NodePointer& guard : guards_.first(std::min(current_, guards_.size()))) {
                if (guard->Ask() == Failure) {
                    return Failure;
                }
            }
        }
        // Goes on from the child that was running, so those that succeeded are not repeated. An
        // empty sequence succeeds.
        for (; current_ < children.size(); ++current_) {
            if (const TaskStatus status = children[current_]->Tick(); status != Success) {
                return status;
            }
        }
        return Success;
    }

    AbortRule abort_;
    std::span<NodePointer> guards_;
    std::size_t current_ = 0;
};

class Selector final : public Composite {
public:
    explicit Selector(Nodes nodes) : Composite(std::move(nodes)), wasCalledFor_(children.size()) {}

private:
    void Enter() override { current_ = 0; }

    TaskStatus Run() override {
        // Looks at the branches before the running one, in order. The first that becomes called
        // for takes its place, and as current_ then equals index, the loop ends there. The old
        // branch is aborted before the new one is ticked.
        for (std::size_t index = 0; index < current_; ++index) {
            if (BecomesCalledFor(index)) {
                children[std::exchange(current_, index)]->Abort();
            }
        }
        for (; current_ < children.size(); ++current_) {
            if (const TaskStatus status = children[current_]->Tick(); status != Failure) {
                return status;
            }
            // Records the state of the branch that just failed; the result is not needed. If its
            // guards still hold, the next tick sees no change and leaves the later branch alone.
            // They must fail and hold again before it cuts in.
            BecomesCalledFor(current_);
        }
        return Failure;
    }

    /// Only a change counts. Otherwise a branch that is called for, and fails, would starve the later ones.
    bool BecomesCalledFor(std::size_t index) {
        const bool was = wasCalledFor_[index];
        // The order spares branches that never abort others from having their guards asked.
        wasCalledFor_[index] = children[index]->AbortsLowerBranches() && children[index]->IsCalledFor();
        return wasCalledFor_[index] && !was;
    }

    std::vector<bool> wasCalledFor_;
    std::size_t current_ = 0;
};

class Parallel final : public Composite {
public:
    Parallel(Nodes nodes, bool endsWithFirst) : Composite(std::move(nodes)), endsWithFirst_(endsWithFirst) {}

private:
    void Enter() override { isDone_.assign(children.size(), false); }

    TaskStatus Run() override {
        for (std::size_t index = 0; index < children.size(); ++index) {
            // A child that has succeeded is not ticked again while the others go on; its success
            // is remembered until the next Enter.
            const TaskStatus status = isDone_[index] ? Success : children[index]->Tick();
            // One failure ends the whole node at once: later children get no tick, and Leave
            // aborts those still running.
            if (status == Failure || (status == Success && endsWithFirst_)) {
                return status;
            }
            isDone_[index] = status == Success;
        }
        return std::ranges::count(isDone_, false) == 0 ? Success : Running;
    }

    bool endsWithFirst_;
    std::vector<bool> isDone_;
};

class RandomChoice final : public Composite {
public:
    RandomChoice(Nodes nodes, std::vector<float> weights) : Composite(std::move(nodes)), weights_(std::move(weights)) {}

private:
    void Enter() override {
        // Works on a copy, since Draw sets the weight of each drawn child to zero. Each entry thus
        // has all children to choose from again.
        untried_ = weights_;
        current_ = Draw();
    }

    TaskStatus Run() override {
        // A failed child is replaced by another draw within the same tick, until none with a
        // weight is left. A running child stays current for the next tick.
        for (; current_ != nullptr; current_ = Draw()) {
            if (const TaskStatus status = current_->Tick(); status != Failure) {
                return status;
            }
        }
        return Failure;
    }

    // Walks through the weights until the mark is used up. With weights 1 and 3 and a mark of 2.5,
    // the first leaves 1.5 and the second takes it below zero, so the second is drawn. If rounding
    // leaves the mark at zero or more at the end, the last child with a weight is taken. There
    // must be no more weights than children.
    TreeNode* Draw() {
        float mark = Rng().Range(0, std::accumulate(untried_.begin(), untried_.end(), 0.0f));
        std::optional<std::size_t> drawn;
        for (std::size_t index = 0; index < untried_.size() && mark >= 0; ++index) {
            if (untried_[index] > 0) {
                drawn = index;
                mark -= untried_[index];
            }
        }
        if (!drawn) {
            return nullptr;
        }
        untried_[*drawn] = 0;
        return children[*drawn].get();
    }

    std::vector<float> weights_;
    std::vector<float> untried_;
    TreeNode* current_ = nullptr;
};

// Hands the questions about aborting on to the child, but not IsCondition, so a decorated
// condition ends a sequence's guards unless the decorator says otherwise, as Verdict does.
class Decorator : public TreeNode {
public:
    explicit Decorator(NodePointer node) : child(std::move(node)) {}

    bool AbortsLowerBranches() const override { return child->AbortsLowerBranches(); }
    bool IsCalledFor() override { return child->IsCalledFor(); }

protected:
    void Leave() override { child->Abort(); }

    NodePointer child;
};

class Verdict final : public Decorator {
public:
    Verdict(NodePointer node, TaskStatus onSuccess, TaskStatus onFailure)
        : Decorator(std::move(node)), onSuccess_(onSuccess), onFailure_(onFailure) {}

    bool IsCondition() const override { return child->IsCondition(); }

private:
    TaskStatus Run() override {
        const TaskStatus status = child->Tick();
        return status == Running ? Running : status == Success ? onSuccess_ : onFailure_;
    }

    TaskStatus onSuccess_;
    TaskStatus onFailure_;
};

class Repeat final : public Decorator {
public:
    Repeat(NodePointer node, std::optional<int> times, std::optional<TaskStatus> until)
        : Decorator(std::move(node)), times_(times), until_(until) {}

private:
    void Enter() override { runs_ = 0; }

    TaskStatus Run() override {
        const TaskStatus status = child->Tick();
        // Ends with Success even when the awaited answer was Failure. With times at 3, the first
        // two finished runs answer Running and the third Success; the count is checked after a
        // run, so the child runs at least once. With neither limit it goes on until it is aborted.
        return status != Running && (status == until_ || (times_ && ++runs_ >= *times_)) ? Success : Running;
    }

    std::optional<int> times_;
    std::optional<TaskStatus> until_;
    int runs_ = 0;
};

class Cooldown final : public Decorator {
public:
    Cooldown(NodePointer node, Vec2 seconds) : Decorator(std::move(node)), seconds_(seconds) {}

    // While cooling down it must not call for attention, or a selector would drop a running branch
    // for one that fails at once.
    bool IsCalledFor() override { return HasCome(readyAt_) && child->IsCalledFor(); }

private:
    TaskStatus Run() override {
        if (!HasCome(readyAt_)) {
            return Failure;
        }
        const TaskStatus status = child->Tick();
        // A child that fails on its first tick costs no cooldown, but one that ran for a while and
        // then failed does.
        wasUsed_ |= status != Failure;
        return status;
    }

    // The cooldown counts from the end of the use, also when that end is an abort. It outlasts
    // Enter, so readyAt_ is not reset there.
    void Leave() override {
        Decorator::Leave();
        if (std::exchange(wasUsed_, false)) {
            readyAt_ = FrameAfter(seconds_);
        }
    }

    Vec2 seconds_;
    std::int64_t readyAt_ = 0;
    bool wasUsed_ = false;
};

class TimeLimit final : public Decorator {
public:
    TimeLimit(NodePointer node, Vec2 seconds) : Decorator(std::move(node)), seconds_(seconds) {}

private:
    void Enter() override { end_ = FrameAfter(seconds_); }
    // The time is checked before the child, which gets no tick in the frame in which the limit
    // comes; Leave then aborts it.
    TaskStatus Run() override { return HasCome(end_) ? Failure : child->Tick(); }

    Vec2 seconds_;
    std::int64_t end_ = 0;
};

class Pause final : public TreeNode {
public:
    explicit Pause(Vec2 seconds) : seconds_(seconds) {}

private:
    void Enter() override { end_ = FrameAfter(seconds_); }
    TaskStatus Run() override { return HasCome(end_) ? Success : Running; }

    Vec2 seconds_;
    std::int64_t end_ = 0;
};

class Chance final : public TreeNode {
public:
    Chance(float probability, float everySeconds) : probability_(probability), everySeconds_(everySeconds) {}

    bool IsCondition() const override { return true; }

private:
    TaskStatus Run() override {
        // The draw is kept between runs of the node, so asking it every frame does not raise the
        // odds: the same answer holds until the next draw is due.
        if (HasCome(nextDraw_)) {
            holds_ = Rng().Chance(probability_);
            nextDraw_ = FrameAfter(Vec2(everySeconds_));
        }
        return SuccessIf(holds_);
    }

    float probability_;
    float everySeconds_;
    std::int64_t nextDraw_ = 0;
    bool holds_ = false;
};

class LessThan final : public TreeNode {
public:
    LessThan(Shared<float> left, Shared<float> right) : left_(std::move(left)), right_(std::move(right)) {}

    bool IsCondition() const override { return true; }

private:
    // Reads both values at each tick, so changes to shared variables count at once. Equal values
    // fail.
    TaskStatus Run() override { return SuccessIf(*left_ < *right_); }

    Shared<float> left_;
    Shared<float> right_;
};

} // namespace

NodePointer MakeSequence(Nodes children, AbortRule abort) {
    return std::make_unique<Sequence>(std::move(children), abort);
}

NodePointer MakeSelector(Nodes children) { return std::make_unique<Selector>(std::move(children)); }

NodePointer MakeParallel(Nodes children, bool endsWithFirst) {
    return std::make_unique<Parallel>(std::move(children), endsWithFirst);
}

NodePointer MakeRandomChoice(Nodes children, std::vector<float> weights) {
    return std::make_unique<RandomChoice>(std::move(children), std::move(weights));
}

NodePointer MakeVerdict(NodePointer child, TaskStatus onSuccess, TaskStatus onFailure) {
    return std::make_unique<Verdict>(std::move(child), onSuccess, onFailure);
}

NodePointer MakeRepeat(NodePointer child, std::optional<int> times, std::optional<TaskStatus> until) {
    return std::make_unique<Repeat>(std::move(child), times, until);
}

NodePointer MakeCooldown(NodePointer child, Vec2 seconds) {
    return std::make_unique<Cooldown>(std::move(child), seconds);
}

NodePointer MakeTimeLimit(NodePointer child, Vec2 seconds) {
    return std::make_unique<TimeLimit>(std::move(child), seconds);
}

NodePointer MakeWait(Vec2 seconds) { return std::make_unique<Pause>(seconds); }

NodePointer MakeChance(float probability, float everySeconds) {
    return std::make_unique<Chance>(probability, everySeconds);
}

NodePointer MakeLessThan(Shared<float> left, Shared<float> right) {
    return std::make_unique<LessThan>(std::move(left), std::move(right));
}

} // namespace scrimo
