/*
 * Ticks the tree that TreeLoader builds, and aborts it when the component is disabled.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "engine/behaviour/tree_loader.h"

namespace scrimo {

BehaviourTree::BehaviourTree(const AssetNode& file, const TaskTypes& types) {
    root_ = TreeLoader(*this, types).Load(file);
}

BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::OnStart() { std::ranges::for_each(tasks_, &Task::OnLoad); }

void BehaviourTree::OnEarlyFrame() {
    const TreeTime time(*this);
    isTicking_ = true;
    status_ = root_->Tick();
    isTicking_ = false;
    if (std::exchange(isAbortDue_, false)) {
        OnDisable();
    }
}

void BehaviourTree::OnDisable() {
    // A task may disable the tree from within its own tick, so the abort waits until OnEarlyFrame
    // has returned from the nodes.
    if (isTicking_) {
        isAbortDue_ = true;
        return;
    }
    const TreeTime time(*this);
    root_->Abort();
    status_ = TaskStatus::Inactive;
}

} // namespace scrimo
