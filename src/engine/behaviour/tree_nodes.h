#pragma once

#include "engine/behaviour/task.h"

#include <optional>

namespace scrimo {

/// A node of a running behaviour tree. behaviour_tree.h says what each kind does.
class TreeNode {
public:
    virtual ~TreeNode() = default;

    /// Enters the node first, unless it is running.
    TaskStatus Tick();
    /// Ends the node if it is running.
    void Abort();
    /// Runs a condition through without leaving it running.
    TaskStatus Ask();

    /// Whether it only looks at the world, so that it can be asked at any time.
    virtual bool IsCondition() const { return false; }
    /// Whether it may cut short a later branch of its selector, which it does when `IsCalledFor` becomes true.
    virtual bool AbortsLowerBranches() const { return false; }
    virtual bool IsCalledFor() { return false; }

private:
    virtual void Enter() {}
    virtual TaskStatus Run() = 0;
    virtual void Leave() {}

    bool isRunning_ = false;
};

using NodePointer = std::unique_ptr<TreeNode>;
using Nodes = std::vector<NodePointer>;

class TaskNode final : public TreeNode {
public:
    TaskNode(std::unique_ptr<Task> task, Task::Kind kind, Component& tree);

    bool IsCondition() const override { return kind_ == Task::Kind::Condition; }

private:
    TaskStatus Run() override;
    void Leave() override;

    std::unique_ptr<Task> task_;
    Task::Kind kind_;
    bool hasStarted_ = false;
};

/// While it lasts, timed nodes count the frames of the tree's scene, which stand still while that is held.
class TreeTime {
public:
    explicit TreeTime(const Component& tree);
    TreeTime(const TreeTime&) = delete;
    TreeTime& operator=(const TreeTime&) = delete;
    ~TreeTime();

private:
    const Scene* outer_;
};

struct AbortRule {
    bool self = false;
    bool lower = false;
};

NodePointer MakeSequence(Nodes children, AbortRule abort);
NodePointer MakeSelector(Nodes children);
NodePointer MakeParallel(Nodes children, bool endsWithFirst);
NodePointer MakeRandomChoice(Nodes children, std::vector<float> weights);

/// Answers with these in place of the child's Success and Failure.
NodePointer MakeVerdict(NodePointer child, TaskStatus onSuccess, TaskStatus onFailure);
/// Runs the child again on the next tick, until it has run `times` times or has answered `until`.
NodePointer MakeRepeat(NodePointer child, std::optional<int> times, std::optional<TaskStatus> until);
NodePointer MakeCooldown(NodePointer child, Vec2 seconds);
NodePointer MakeTimeLimit(NodePointer child, Vec2 seconds);

NodePointer MakeWait(Vec2 seconds);
NodePointer MakeChance(float probability, float everySeconds);
NodePointer MakeLessThan(Shared<float> left, Shared<float> right);

} // namespace scrimo
