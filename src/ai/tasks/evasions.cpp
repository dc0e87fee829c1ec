// Fleeing and wandering.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"

namespace scrimo {
namespace {

/// Keeps to one heading for a while, and fails at a cliff.
class Stroll : public FighterTask {
public:
    // `runs` is passed on to Go and Stop, and it also decides how sickness ends the task.
    explicit Stroll(bool runs = false) : isRunning(runs) {}

    void OnStart() final {
        // The timer and the heading are set anew on each start, so a repeated stroll gets its full
        // time and a fresh direction.
        curFleeTime = 0;
        wonderDir = Normalized(ChooseHeading());
    }
    TaskStatus OnTick() final {
        // The heading has length 1, so the probe looks one unit ahead of the fighter's centre. It
        // comes first, so a cliff fails the task even on the tick that would have completed the
        // time.
        if (IsCliffAt(wonderDir)) {
            return Failure;
        }
        if (Fighter().isSick()) {
            // Sickness ends a walk as a success, but a run as a failure.
            return isRunning ? Failure : Success;
        }
        curFleeTime += frameTime;
        if (curFleeTime >= duration) {
            return Success;
        }
        Go(wonderDir, isRunning);
        return Running;
    }
    void OnEnd() final { Stop(isRunning); }

protected:
    // Each subclass offers this under a setting name of its own.
    float duration = 2;

private:
    virtual Vec3 ChooseHeading() const = 0;

    bool isRunning;
    Vec3 wonderDir;
    float curFleeTime = 0;
};

/// Away from the target, straight or aslant; without a target, to either side.
class ActionFlee final : public Stroll {
public:
    SharedObject target;

    void Describe(TaskSettings& settings) override { settings.Field("target", target).Field("fleeTime", duration); }

private:
    Vec3 ChooseHeading() const override {
        // Int leaves out its upper bound, so the draw is -1 or 0. Sign turns 0 into 1, which makes
        // the choice left or right, never neither.
        const float away = *target ? -OffsetTo(**target).x : static_cast<float>(Rng().Int(-1, 1));
        // The depth is -1, 0 or 1 while x is never 0, so there is always a direction to normalize:
        // {1, 0, 1} becomes about {0.71, 0, 0.71}.
        return {Sign(away), 0, Rng().Int(-1, 2)};
    }
};

class ActionWonder : public Stroll {
public:
    using Stroll::Stroll;

    void Describe(TaskSettings& settings) override { settings.Field("wonderTime", duration); }

protected:
    // Whole degrees from 0 to 359.
    static Quat AnyTurn() { return Yaw(static_cast<float>(Rng().Int(0, 360))); }

private:
    Vec3 ChooseHeading() const override { return AnyTurn() * axis::right; }
};

class ActionWonderRun final : public ActionWonder {
public:
    ActionWonderRun() : ActionWonder(true) {}

private:
    Vec3 ChooseHeading() const override { return AnyTurn() * Fighter().FacingDirection(); }
};

/// Walks away from the target until it is far enough, and turns aside at cliffs.
class ActionFleeLF : public TargetTask {
public:
    explicit ActionFleeLF(bool runs = false) : TargetTask(Needs::Fighter), isRunning(runs) {}

    float fleeTime = 2;
    float stopDistance = 4;

    void OnEnd() override { Stop(isRunning); }

private:
    static constexpr int spreadSteps = 4;
    static constexpr int spreadAngle = 15;
    static constexpr int detours = 8;
    static constexpr int detourAngle = 40;

    void DescribeMore(TaskSettings& settings) override {
        settings.Field("fleeTime", fleeTime).Field("stopDistance", stopDistance);
    }
    void Begin() override {
        curFleeTime = 0;
        // Gives -60 to 60 degrees in steps of 15; a draw of -3 gives -45. The 1 is added because
        // the upper bound is left out.
        const int angle = Rng().Int(-spreadSteps, spreadSteps + 1) * spreadAngle;
        fleeDir = Yaw(static_cast<float>(angle)) * Vec3(Sign(-ToTarget().x), 0, 0);
    }
    TaskStatus Pursue() override {
        // A target that is out counts as escaped. The distance is measured afresh on each tick, so
        // a target that follows keeps the flight going until fleeTime runs out.
        if (curFleeTime >= fleeTime || IsTargetOut() || Length(ToTarget()) >= stopDistance) {
            return Success;
        }
        // Each detour is turned from the line straight away from the target, not from the last
        // heading: 40, 80 and so on up to 320 degrees. If the eighth also meets a cliff, the task
        // fails. A heading that passes stays in fleeDir for later ticks.
        for (int detour = 1; IsCliffAt(fleeDir); ++detour) {
            if (detour > detours) {
                return Failure;
            }
            fleeDir = Yaw(static_cast<float>(detour * detourAngle)) * Normalized(-ToTarget());
        }
        Go(fleeDir, isRunning);
        curFleeTime += frameTime;
        return Running;
    }

    bool isRunning;
    Vec3 fleeDir;
    float curFleeTime = 0;
};

class ActionFleeRunLF final : public ActionFleeLF {
public:
    ActionFleeRunLF() : ActionFleeLF(true) {}
};

/// Paces toward the camera and away from it. A cliff ends a leg early.
class ActionWalkUpDownLF final : public FighterTask {
public:
    int walkCount = 4;

    void Describe(TaskSettings& settings) override { settings.Field("walkCount", walkCount); }
    void OnStart() override {
        curWalkCount = 0;
        curWalkTime = legTime;
    }
    TaskStatus OnTick() override {
        // Even legs go back and odd ones forward. The heading is picked before the leg is counted,
        // so a turn shows from the next tick.
        const Vec3 heading = curWalkCount % 2 == 0 ? axis::back : axis::forward;
        curWalkTime -= frameTime;
        // The probe reaches as far as the value of moveSpeed, so a faster fighter turns sooner.
        if (curWalkTime <= 0 || IsCliffAt(heading * Fighter().moveSpeed)) {
            curWalkTime = legTime;
            ++curWalkCount;
        }
        if (curWalkCount >= walkCount || Fighter().isSick()) {
            return Success;
        }
        Go(heading);
        return Running;
    }
    void OnEnd() override { Stop(); }

private:
    static constexpr float legTime = 0.5f;

    int curWalkCount = 0;
    float curWalkTime = 0;
};

} // namespace

// Trees know the tasks by these strings, so a class can be renamed freely but its string cannot.
void AddEvasions(TaskTypes& types) {
    types.AddAction<ActionFlee>("ActionFlee");
    types.AddAction<ActionWonder>("ActionWonder");
    types.AddAction<ActionWonderRun>("ActionWonderRun");
    types.AddAction<ActionFleeLF>("ActionFleeLF");
    types.AddAction<ActionFleeRunLF>("ActionFleeRunLF");
    types.AddAction<ActionWalkUpDownLF>("ActionWalkUpDownLF");
}

} // namespace scrimo
