#pragma once

#include "engine/behaviour/task_settings.h"

namespace scrimo {

class TreeNode;

/// Ticks a tree once a frame, and begins it again when it has ended. Switching it off aborts what is running.
///
/// A tree's file holds these keys, and an included file all but the last:
///
///     include: [ai/tactics.yaml]
///     variables: {target: object, reach: {float: 1.5}}   # object, float, int or text; the initial value is optional
///     subtrees:
///       approach:
///         parameters: {gap: 1}                           # with their defaults; one may also stand for a node
///         node: {Walk: {to: $target, stopAt: $gap}}
///     root: {sequence: [Look, {approach: {gap: 2}}]}
///
/// A node is the name of a task or a subtree, alone or with a map of its settings, or one of the following. SECONDS
/// is a number, or [least, most] for a random time.
///
///     sequence: [..]     runs its children until one fails. Its leading conditions are its guards:
///       abort: self      it fails as soon as a guard no longer holds
///       abort: lower     when its guards come to hold, it takes over from a later branch of its selector (or: both)
///     selector: [..]     runs its children until one succeeds
///     random: [..]       a selector in random order; `weights: [..]` is optional, and 0 leaves a child out
///     parallel: [..]     runs all at once, until all have succeeded or one has failed
///     race: [..]         runs all at once, and answers as the first that ends
///     not, succeed, fail: NODE            change the answer
///     repeat: NODE       once a tick for ever, or `times: N`, or `until: success` or `failure`; then succeeds
///     cooldown: NODE     fails for `seconds: SECONDS` after each run that did not fail at once
///     limit: NODE        aborts it and fails after `seconds: SECONDS`
///     wait: SECONDS
///     chance: 0.3        a condition; with `every: N` its answer stands for that many seconds
///     less: [A, B]       a condition on two numbers or variables
class BehaviourTree final : public Component {
public:
    /// Throws `AssetError` for any mistake in the file.
    BehaviourTree(const AssetNode& file, const TaskTypes& types);
    ~BehaviourTree() override;

    /// The variable must exist, and be of that kind.
    template <class T> T& Variable(const std::string& name) const { return *std::get<Shared<T>>(variables_.at(name)); }
    /// The answer of the latest tick.
    TaskStatus Status() const { return status_; }

    void OnStart() override;
    void OnEarlyFrame() override;
    void OnDisable() override;

private:
    friend class TreeLoader;

    TreeVariables variables_;
    std::unique_ptr<TreeNode> root_;
    std::vector<Task*> tasks_;
    TaskStatus status_ = TaskStatus::Inactive;
    bool isTicking_ = false;
    bool isAbortDue_ = false;
};

} // namespace scrimo
