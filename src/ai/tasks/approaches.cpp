// Getting to the target. The tasks that end in LF are made for the side view: they face left or right, treat the two
// axes separately and mind cliffs. The others steer by plain headings.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"
#include "fighters/look_at_my_enemy.h"

namespace scrimo {
namespace {

/// Walks at the target, and eases to a halt near it.
class ActionFollow final : public TargetTask {
public:
    float stopDistance = 0.5f;

    void OnEnd() override { Stop(); }

private:
    static constexpr float easingRate = 5;

    void DescribeMore(TaskSettings& settings) override { settings.Field("stopDistance", stopDistance); }
    TaskStatus Pursue() override {
        const Vec3 offset = Flat(ToTarget());
        const bool isNear = Length(offset) < stopDistance;
        animationW = isNear ? std::max(animationW - easingRate * frameTime, 0.0f) : 1;
        const Vec3 step = Normalized(offset) * animationW;
        Go(step);
        return isNear && IsZero(step) ? Success : Running;
    }

    float animationW = 0; ///< The share of its speed; it carries over from run to run.
};

/// Circles the target until it is behind it, and leaves the fighter walking.
class ActionFollowBack final : public TargetTask {
public:
    float targetBackAngle = 90;

private:
    static constexpr float halfTurn = 180;
    static constexpr float quarterTurn = 90;

    void DescribeMore(TaskSettings& settings) override { settings.Field("targetBackAngle", targetBackAngle); }
    TaskStatus Pursue() override {
        const float bearing = LookAtMyEnemy::AngleAroundAxis(Target().Forward(), Flat(-ToTarget()), axis::up);
        if (std::abs(bearing) >= targetBackAngle) {
            Fighter().LookAtPlayer(&Target(), halfTurn);
            return Success;
        }
        Go(Yaw(-Sign(bearing) * quarterTurn) * Normalized(ToTarget()));
        return Running;
    }
};

/// Goes step by step to some place by the target. It gives up when the target is out, the fighter is hurt, a cliff is
/// in the way or the time is up.
class SideViewApproach : public TargetTask {
public:
    SideViewApproach(StopBox defaultBox, bool runs)
        : TargetTask(runs ? Needs::HitObject : Needs::Fighter), box(defaultBox), isRunning(runs) {}

    StopBox box;
    float timeout = 3;

    void OnEnd() final { Stop(isRunning); }

protected:
    void DescribeMore(TaskSettings& settings) override { box.Describe(settings.Field("timeout", timeout)); }

private:
    /// The way to go in this tick; none once the fighter has arrived.
    virtual std::optional<Vec3> NextStep(Vec3 offset) = 0;

    void Begin() final { curTimeout = 0; }
    TaskStatus Pursue() final {
        if (curTimeout >= timeout || IsTargetOut() || Fighter().isSick()) {
            return Failure;
        }
        curTimeout += frameTime;
        const std::optional<Vec3> step = NextStep(ToTarget());
        return step ? GoUnlessCliff(Normalized(*step), isRunning) : Success;
    }

    bool isRunning;
    float curTimeout = 0;
};

class ActionFollowLF final : public SideViewApproach {
public:
    ActionFollowLF() : SideViewApproach({}, false) {}

private:
    std::optional<Vec3> NextStep(Vec3 offset) override {
        FaceAlongX(offset);
        return box.Contains(offset) ? std::nullopt : std::optional(box.StepToward(offset));
    }
};

/// Goes round the target, and up to its back.
class ActionFollowBackLF : public SideViewApproach {
public:
    explicit ActionFollowBackLF(bool runs = false) : SideViewApproach({.stopDistanceX = 1}, runs) {}

    float backAngle = 45;

private:
    static constexpr float berth = 3;

    void DescribeMore(TaskSettings& settings) override {
        SideViewApproach::DescribeMore(settings.Field("backAngle", backAngle));
    }

    std::optional<Vec3> NextStep(Vec3 offset) override {
        if (IsFacedByTarget()) {
            backWeight = 0;
            return Vec3(Sign(offset.x), 0, std::abs(offset.z) < berth ? -offset.z : 0);
        }
        const Vec3 back = -Target().Forward();
        const bool isInCone = std::abs(LookAtMyEnemy::AngleAroundAxis(back, Flat(-offset), axis::up)) <= backAngle;
        if (!isInCone && !box.Contains(offset) && backWeight <= 0) {
            backWeight = 0;
            return offset + back * berth;
        }
        backWeight = isInCone ? 1 : backWeight - frameTime;
        if (!box.Contains(offset)) {
            return box.StepToward(offset);
        }
        Fighter().DoSetFacingDirection({offset.x, 0, 0});
        return std::nullopt;
    }

    float backWeight = 0; ///< For how many more seconds it comes straight on, outside the cone behind the target.
};

class ActionRunFollowBackLF final : public ActionFollowBackLF {
public:
    ActionRunFollowBackLF() : ActionFollowBackLF(true) {}
};

/// Runs at the target, and fails if it runs past.
class ActionRunLF final : public TargetTask {
public:
    ActionRunLF() : TargetTask(Needs::HitObject) {}

    StopBox box;
    float followDuration = 3;

    void OnEnd() override { Stop(true); }

private:
    void DescribeMore(TaskSettings& settings) override {
        box.Describe(settings.Field("followDuration", followDuration));
    }
    void Begin() override {
        stateTime = 0;
        FaceAlongX(ToTarget());
    }
    TaskStatus Pursue() override {
        if (stateTime >= followDuration || IsTargetOut() || Fighter().isSick()) {
            return Failure;
        }
        stateTime += frameTime;
        const Vec3 offset = ToTarget();
        const Vec3 heading = Normalized(Flat(offset));
        Go(heading);
        const float facing = Fighter().FacingDirection().x;
        if (IsCliffAt(heading) || (facing != 0 && Sign(facing) != Sign(offset.x))) {
            return Failure;
        }
        if (box.Contains(offset)) {
            return Success;
        }
        Fighter().DoRun();
        return Running;
    }

    float stateTime = 0;
};

class ActionLookatLF final : public TargetTask {
public:
    void OnEnd() override { Stop(); }

private:
    TaskStatus Pursue() override {
        if (Fighter().isSick()) {
            return Failure;
        }
        FaceAlongX(ToTarget());
        return Success;
    }
};

class ActionJumpForward final : public FighterTask {
public:
    void OnStart() override {
        curTimeout = 0;
        Fighter().DoJump();
    }
    TaskStatus OnTick() override {
        Go(Fighter().FacingDirection());
        curTimeout += frameTime;
        return curTimeout >= duration ? Success : Running;
    }
    void OnEnd() override { Stop(); }

private:
    static constexpr float duration = 1;

    float curTimeout = 0;
};

class ActionWaitTilGetup final : public FighterTask {
public:
    float waitTime = 2;

    void Describe(TaskSettings& settings) override { settings.Field("waitTime", waitTime); }
    void OnStart() override {
        curTime = 0;
        Stop();
    }
    TaskStatus OnTick() override { return Fighter().isDownStill ? RunUpTo(curTime, waitTime, Success) : Success; }

private:
    float curTime = 0;
};

} // namespace

void AddApproaches(TaskTypes& types) {
    types.AddAction<ActionFollow>("ActionFollow");
    types.AddAction<ActionFollowBack>("ActionFollowBack");
    types.AddAction<ActionFollowLF>("ActionFollowLF");
    types.AddAction<ActionFollowBackLF>("ActionFollowBackLF");
    types.AddAction<ActionRunFollowBackLF>("ActionRunFollowBackLF");
    types.AddAction<ActionRunLF>("ActionRunLF");
    types.AddAction<ActionLookatLF>("ActionLookatLF");
    types.AddAction<ActionJumpForward>("ActionJumpForward");
    types.AddAction<ActionWaitTilGetup>("ActionWaitTilGetup");
}

} // namespace scrimo
