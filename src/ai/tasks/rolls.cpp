// Rolls. Each asks until the fighter rolls, and then waits until it no longer does.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"

namespace scrimo {
namespace {

constexpr float requestLimit = 0.1f;
constexpr float rollLimit = 1;
constexpr float rollLength = 3;

void RequestRoll(PlayerControl& fighter, Vec3 direction) {
    fighter.DoMoveDirection(direction);
    fighter.DoRoll();
}

/// A roll whose limits both count from the start of the task.
class PlainRoll : public FighterTask {
protected:
    void Reset() {
        isStartRolling = false;
        curTimeout = 0;
    }
    TaskStatus Follow() {
        const bool wasRolling = std::exchange(isStartRolling, Fighter().isRolling);
        if (wasRolling && !isStartRolling) {
            Stop();
            return Success;
        }
        return RunUpTo(curTimeout, wasRolling ? rollLimit : requestLimit, Failure);
    }

    bool isStartRolling = false;

private:
    float curTimeout = 0;
};

/// Straight ahead.
class ActionRollLF final : public PlainRoll {
public:
    void OnStart() override {
        Reset();
        Fighter().DoRoll();
    }
    TaskStatus OnTick() override {
        if (Fighter().isSick()) {
            return Failure;
        }
        Go(Fighter().FacingDirection());
        return Follow();
    }
    void OnEnd() override { Stop(); }
};

/// After a failure it leaves the fighter walking.
class ActionRandomRollLF final : public PlainRoll {
public:
    void OnStart() override {
        Reset();
        // Both ends of the circle can be drawn, so straight ahead is twice as likely as any other way.
        const int angle = Rng().Int(0, directions + 1) * 360 / directions;
        rollDir = AwayFromCliff(Yaw(static_cast<float>(angle)) * Fighter().FacingDirection(), rollLength);
    }
    TaskStatus OnTick() override {
        if (!isStartRolling && !Fighter().isRolling) {
            RequestRoll(Fighter(), rollDir);
        }
        return Follow();
    }

private:
    static constexpr int directions = 8;

    Vec3 rollDir;
};

/// A roll that gets out of a fighter's way. It has a second from the moment at which it begins.
class Dodge : public TargetTask {
public:
    Dodge() : TargetTask(Needs::Fighter) {}

    void OnEnd() final { Stop(); }

protected:
    void Begin() override {
        isStartRolling = false;
        curTimeout = 0;
    }
    TaskStatus FollowRoll() { return Fighter().isRolling ? RunUpTo(curTimeout, rollLimit, Failure) : Success; }
    /// Notes that the roll has begun, if it has.
    bool NoticeRoll() {
        if (Fighter().isRolling) {
            isStartRolling = true;
            curTimeout = frameTime;
        }
        return isStartRolling;
    }
    Vec3 OutOfLane() const { return ToTarget().z < 0 ? axis::forward : axis::back; }

    bool isStartRolling = false;
    float curTimeout = 0;
};

/// Turns its back on the target, and rolls away.
class ActionFleeRollLF final : public Dodge {
    static constexpr int spreadSteps = 4;
    static constexpr int spreadAngle = 10;

    void Begin() override {
        Dodge::Begin();
        isFaceAway = false;
    }
    TaskStatus Pursue() override {
        if (IsTargetOut()) {
            return Success;
        }
        if (Fighter().isSick()) {
            return Failure;
        }
        if (isStartRolling) {
            return FollowRoll();
        }
        if (!isFaceAway) {
            TurnAway();
            curTimeout += frameTime;
            return Running;
        }
        if (NoticeRoll()) {
            return Running;
        }
        RequestRoll(Fighter(), rollDir);
        return RunUpTo(curTimeout, requestLimit, Failure);
    }

    void TurnAway() {
        const float away = -ToTarget().x;
        FaceAlongX({away, 0, 0}); // Also when they stand level, as they do against a fence.
        isFaceAway = Sign(away) == Sign(Fighter().FacingDirection().x);
        if (isFaceAway) {
            const int angle = Rng().Int(-spreadSteps, spreadSteps + 1) * spreadAngle;
            rollDir = AwayFromCliff(Yaw(static_cast<float>(angle)) * Vec3(Sign(away), 0, 0), rollLength);
        }
    }

    Vec3 rollDir;
    bool isFaceAway = false;
};

/// Waits for the target to cast a skill, and rolls out of its lane.
class ActionFleeRollSpecial final : public Dodge {
public:
    float timeout = 1;
    float difZtoRoll = 1;

private:
    void DescribeMore(TaskSettings& settings) override {
        settings.Field("timeout", timeout).Field("difZtoRoll", difZtoRoll);
    }
    TaskStatus Pursue() override {
        if (curTimeout >= timeout || IsTargetOut() || Fighter().isSick()) {
            return Failure;
        }
        if (isStartRolling) {
            return FollowRoll();
        }
        if (TargetPlayer().IsUsingSkill()) {
            if (NoticeRoll()) {
                return Running;
            }
            if (std::abs(ToTarget().z) > difZtoRoll) {
                return Success;
            }
            RequestRoll(Fighter(), OutOfLane());
        }
        curTimeout += frameTime;
        return Running;
    }
};

/// Rolls away in depth. Until its roll is ready it walks that way, for however long.
class ActionFleeRollUpDown final : public Dodge {
    void Begin() override {
        Dodge::Begin();
        rollDir = AwayFromCliff(OutOfLane(), rollLength);
    }
    TaskStatus Pursue() override {
        if (IsTargetOut() || Fighter().isSick()) {
            return Failure;
        }
        if (isStartRolling) {
            return FollowRoll();
        }
        if (!NoticeRoll()) {
            RequestRoll(Fighter(), rollDir);
        }
        return Running;
    }

    Vec3 rollDir;
};

} // namespace

void AddRolls(TaskTypes& types) {
    types.AddAction<ActionRollLF>("ActionRollLF");
    types.AddAction<ActionRandomRollLF>("ActionRandomRollLF");
    types.AddAction<ActionFleeRollLF>("ActionFleeRollLF");
    types.AddAction<ActionFleeRollSpecial>("ActionFleeRollSpecial");
    types.AddAction<ActionFleeRollUpDown>("ActionFleeRollUpDown");
}

} // namespace scrimo
