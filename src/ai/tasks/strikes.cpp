// Single blows, the dash attacks and the guard.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"
#include "fighters/animation/animation_contract.h"

namespace scrimo {
namespace {

// The guard is asked for again on every tick, before the sick check. A fighter who is sick by then
// fails the task, and otherwise it succeeds once guardTime has run out.
class ActionGuard final : public FighterTask {
public:
    float guardTime = 3;

    void Describe(TaskSettings& settings) override { settings.Field("guardTime", guardTime); }
    // A task object can be started more than once, so the clock goes back to zero here. Without
    // that a second guard would begin with the time of the first already used up.
    void OnStart() override { curTime = 0; }
    TaskStatus OnTick() override {
        Fighter().DoGuard();
        return Fighter().isSick() ? Failure : RunUpTo(curTime, guardTime, Success);
    }

private:
    float curTime = 0;
};

class ActionCounter final : public FighterTask {
public:
    float timeout = 1.5f;

    void Describe(TaskSettings& settings) override { settings.Field("timeout", timeout); }
    void OnStart() override {
        isEnterState = false;
        curTime = 0;
        Fighter().DoCounter();
    }
    TaskStatus OnTick() override {
        if (Fighter().isSick()) {
            return Failure;
        }
        // The exchange stores whether the fighter is in the counter state now and hands back the
        // answer of the tick before. The task so ends on the first tick after the state is left:
        // with idle, counter, counter, idle it succeeds on the fourth. If the state never comes,
        // the timeout ends the task, also with Success.
        const bool wasCountering = std::exchange(isEnterState, StateId() == stateIds::counter);
        return wasCountering && !isEnterState ? Success : RunUpTo(curTime, timeout, Success);
    }

private:
    float curTime = 0;
    bool isEnterState = false;
};

class ActionUppercut final : public FighterTask {
public:
    void OnStart() override {
        curTime = 0;
        Fighter().DoUppercut();
    }
    TaskStatus OnTick() override {
        if (Fighter().isSick()) {
            return Failure;
        }
        // Progress counts only inside the uppercut state, because before the switch it would
        // belong to another animation. At 0.65 the task hands control back while the rest of the
        // blow still plays.
        const bool isSpent = StateId() == stateIds::uppercut && NormalizedTime() >= spentAt;
        return isSpent ? Success : RunUpTo(curTime, timeout, Success);
    }

private:
    static constexpr float timeout = 1.5f;
    static constexpr float spentAt = 0.65f;

    float curTime = 0;
};

/// A jump with a heavy blow in the air. It does not steer.
class ActionJumpKick final : public TargetTask {
public:
    ActionJumpKick() : TargetTask(Needs::HitObject) {}

    float timeout = 3;

private:
    static constexpr float kickDelay = 0.4f;
    static constexpr float jumpLength = 4;

    void DescribeMore(TaskSettings& settings) override { settings.Field("timeout", timeout); }
    void Begin() override {
        stateTime = animationW = 0;
        isKick = false;
    }
    TaskStatus Pursue() override {
        PlayerControl& fighter = Fighter();
        // These checks run on every tick, in the air and after the kick too, and come before the
        // landing test. A fighter who lands on the tick when stateTime has reached the timeout
        // therefore fails. The cliff is probed one jumpLength ahead of where the fighter faces.
        if (stateTime >= timeout || IsTargetOut() || fighter.isSick() ||
            IsCliffAt(fighter.FacingDirection() * jumpLength)) {
            return Failure;
        }
        stateTime += frameTime;
        // Once the blow has been ordered, only the landing matters, and it is the one way to
        // succeed.
        if (isKick) {
            return fighter.isOnGround ? Success : Running;
        }
        // Time on the ground clears the count, so the delay measures one unbroken stay in the air:
        // at 0.3 the task waits, at 0.45 it strikes. A jump that did not lift the fighter is asked
        // for again on the next tick.
        animationW = fighter.isOnGround ? 0 : animationW + frameTime;
        if (fighter.isOnGround) {
            fighter.DoJump();
        } else if (animationW >= kickDelay) {
            isKick = true;
            fighter.DoAttackH();
        }
        return Running;
    }

    float stateTime = 0;
    float animationW = 0; ///< The time in the air.
    bool isKick = false;
};

/// Runs at the target and strikes out of the run, by switching the animation directly.
class DashAttack : public TargetTask {
public:
    struct Move {
        NameHash state;
        int stateId = 0;
        // Progress never reaches the default of infinity, so such a move ends only when its state
        // is left.
        float spentAt = infinity; ///< The progress at which the task ends without waiting for the state to.
    };

    explicit DashAttack(Move dash) : TargetTask(Needs::Fighter), move(dash) {}

    StopBox box;
    float followDuration = 3; ///< Counts only the time outside the box.

    void OnEnd() override { Stop(true); }

private:
    static constexpr float settleTime = 0.1f;

    void DescribeMore(TaskSettings& settings) override {
        box.Describe(settings.Field("followDuration", followDuration));
    }
    void Begin() override {
        stateTime = animationW = 0;
        isKick = isKickPerform = false;
    }
    TaskStatus Pursue() override {
        const Vec3 heading = Normalized(Flat(ToTarget()));
        // Settle sets stateTime to zero, so the strike after it has a whole followDuration of its
        // own before it fails here. Losing the target or coming to a cliff breaks off the strike
        // as well.
        if (stateTime >= followDuration || IsTargetOut() || Fighter().isSick() || IsCliffAt(heading)) {
            return Failure;
        }
        stateTime += frameTime;
        if (isKick) {
            return FollowThrough();
        }
        // The target must stay in the box, with the fighter still running, for settleTime without
        // a break. One tick that misses either condition clears animationW and steers the run
        // again.
        if (box.Contains(ToTarget()) && Fighter().isRun()) {
            Settle();
        } else {
            animationW = 0;
            Go(heading, true);
        }
        return Running;
    }

    void Settle() {
        stateTime = 0;
        animationW += frameTime;
        if (animationW >= settleTime) {
            isKick = true;
            Fighter().animator->CrossFade(move.state, 0);
        }
    }

    TaskStatus FollowThrough() {
        // The new state may not show on the tick after the switch, so isKickPerform remembers that
        // it has been seen. Leaving it after that is a finished strike.
        if (StateId() == move.stateId) {
            isKickPerform = true;
            return NormalizedTime() >= move.spentAt ? Success : Running;
        }
        if (isKickPerform) {
            return Success;
        }
        // The strike has not shown yet. A fighter who still runs may be about to enter it, but in
        // another state the strike was lost.
        return Fighter().isRun() ? Running : Failure;
    }

    Move move;
    float stateTime = 0;
    float animationW = 0; ///< The time in the box.
    bool isKick = false;
    bool isKickPerform = false;
};

class ActionRunKick final : public DashAttack {
public:
    ActionRunKick() : DashAttack({.state = animStates::runKick, .stateId = stateIds::runKick}) {}
};

class ActionRunPunch final : public DashAttack {
public:
    // The punch may also end by its progress, at 1.1 and so past one full play of its animation,
    // while the run kick waits for its state to be left.
    ActionRunPunch() : DashAttack({.state = animStates::runPunch, .stateId = stateIds::runPunch, .spentAt = 1.1f}) {}
};

} // namespace

void AddStrikes(TaskTypes& types) {
    types.AddAction<ActionGuard>("ActionGuard");
    types.AddAction<ActionCounter>("ActionCounter");
    types.AddAction<ActionUppercut>("ActionUppercut");
    types.AddAction<ActionJumpKick>("ActionJumpKick");
    types.AddAction<ActionRunKick>("ActionRunKick");
    types.AddAction<ActionRunPunch>("ActionRunPunch");
}

} // namespace scrimo
