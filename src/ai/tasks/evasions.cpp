// Fleeing and wandering.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"

namespace scrimo {
namespace {

/// Keeps to one heading for a while, and fails at a cliff.
class Stroll : public FighterTask {
public:
    explicit Stroll(bool isRunning = false) : isRunning_(isRunning) {}

    void OnStart() final {
        curFleeTime_ = 0;
        wonderDir_ = Normalized(ChooseHeading());
    }
    TaskStatus OnTick() final {
        if (IsCliffAt(wonderDir_)) {
            return Failure;
        }
        if (Fighter().isSick()) {
            return isRunning_ ? Failure : Success;
        }
        curFleeTime_ += frameTime;
        if (curFleeTime_ >= duration) {
            return Success;
        }
        Go(wonderDir_, isRunning_);
        return Running;
    }
    void OnEnd() final { Stop(isRunning_); }

protected:
    float duration = 2;

private:
    virtual Vec3 ChooseHeading() const = 0;

    bool isRunning_;
    Vec3 wonderDir_;
    float curFleeTime_ = 0;
};

/// Away from the target, straight or aslant; without a target, to either side.
class ActionFlee final : public Stroll {
public:
    SharedObject target;

    void Describe(TaskSettings& settings) override { settings.Field("target", target).Field("fleeTime", duration); }

private:
    Vec3 ChooseHeading() const override {
        const float away = *target ? -OffsetTo(**target).x : static_cast<float>(Rng().Int(-1, 1));
        return {Sign(away), 0, Rng().Int(-1, 2)};
    }
};

class ActionWonder : public Stroll {
public:
    using Stroll::Stroll;

    void Describe(TaskSettings& settings) override { settings.Field("wonderTime", duration); }

protected:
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
    explicit ActionFleeLF(bool isRunning = false) : TargetTask(Needs::Fighter), isRunning_(isRunning) {}

    float fleeTime = 2;
    float stopDistance = 4;

    void OnEnd() override { Stop(isRunning_); }

private:
    static constexpr int spreadSteps = 4;
    static constexpr int spreadAngle = 15;
    static constexpr int detours = 8;
    static constexpr int detourAngle = 40;

    void DescribeMore(TaskSettings& settings) override { settings.Field("fleeTime", fleeTime).Field("stopDistance", stopDistance); }
    void Begin() override {
        curFleeTime_ = 0;
        const int angle = Rng().Int(-spreadSteps, spreadSteps + 1) * spreadAngle;
        fleeDir_ = Yaw(static_cast<float>(angle)) * Vec3(Sign(-ToTarget().x), 0, 0);
    }
    TaskStatus Pursue() override {
        if (curFleeTime_ >= fleeTime || IsTargetOut() || Length(ToTarget()) >= stopDistance) {
            return Success;
        }
        for (int detour = 1; IsCliffAt(fleeDir_); ++detour) {
            if (detour > detours) {
                return Failure;
            }
            fleeDir_ = Yaw(static_cast<float>(detour * detourAngle)) * Normalized(-ToTarget());
        }
        Go(fleeDir_, isRunning_);
        curFleeTime_ += frameTime;
        return Running;
    }

    bool isRunning_;
    Vec3 fleeDir_;
    float curFleeTime_ = 0;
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
        curWalkCount_ = 0;
        curWalkTime_ = legTime;
    }
    TaskStatus OnTick() override {
        const Vec3 heading = curWalkCount_ % 2 == 0 ? axis::back : axis::forward;
        curWalkTime_ -= frameTime;
        if (curWalkTime_ <= 0 || IsCliffAt(heading * Fighter().moveSpeed)) {
            curWalkTime_ = legTime;
            ++curWalkCount_;
        }
        if (curWalkCount_ >= walkCount || Fighter().isSick()) {
            return Success;
        }
        Go(heading);
        return Running;
    }
    void OnEnd() override { Stop(); }

private:
    static constexpr float legTime = 0.5f;

    int curWalkCount_ = 0;
    float curWalkTime_ = 0;
};

} // namespace

void AddEvasions(TaskTypes& types) {
    types.AddAction<ActionFlee>("ActionFlee");
    types.AddAction<ActionWonder>("ActionWonder");
    types.AddAction<ActionWonderRun>("ActionWonderRun");
    types.AddAction<ActionFleeLF>("ActionFleeLF");
    types.AddAction<ActionFleeRunLF>("ActionFleeRunLF");
    types.AddAction<ActionWalkUpDownLF>("ActionWalkUpDownLF");
}

} // namespace scrimo
