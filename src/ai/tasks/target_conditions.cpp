// Questions about the current target.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"

namespace scrimo {
namespace {

// Pursue adds no test of its own, so the answer rests wholly on what TargetTask requires before
// calling it.
class ConditionTransformNotNull final : public TargetTask {
    TaskStatus Pursue() override { return Success; }
};

class ActionGetTargetDistance final : public TargetTask {
public:
    Shared<float> distance;

private:
    void DescribeMore(TaskSettings& settings) override { settings.Field("distance", distance); }
    // This succeeds whatever the distance, so a later task has to judge the number. The length
    // takes in height as well as the ground plane.
    TaskStatus Pursue() override {
        *distance = Length(ToTarget());
        return Success;
    }
};

class ConditionFoundActiveEnemyXZ final : public TargetTask {
public:
    float xRange = 5;
    float zRange = 1;

private:
    void DescribeMore(TaskSettings& settings) override { settings.Field("xRange", xRange).Field("zRange", zRange); }
    TaskStatus Pursue() override {
        // Only the upper limits are given here, and the lower ones keep the defaults of Band.
        // ConditionTargetInMinMaxXZ instead lets the tree set the band through its own Describe.
        return SuccessIf(Band{.maxXRange = xRange, .maxZRange = zRange}.Contains(ToTarget()));
    }
};

class ConditionTargetInMinMaxXZ final : public TargetTask {
public:
    Band band;

private:
    void DescribeMore(TaskSettings& settings) override { band.Describe(settings); }
    TaskStatus Pursue() override { return SuccessIf(band.Contains(ToTarget())); }
};

class ConditionTargetLookAt final : public TargetTask {
    // A sick fighter gets a failure even when the target does face it.
    TaskStatus Pursue() override { return SuccessIf(!Fighter().isSick() && IsFacedByTarget()); }
};

class ConditionTargetOKToFollow final : public TargetTask {
public:
    ConditionTargetOKToFollow() : TargetTask(Needs::Fighter) {}

private:
    // A target that is still waiting to spawn is refused in the same way as one that is out.
    TaskStatus Pursue() override { return SuccessIf(!IsTargetOut() && !TargetPlayer().isReadyToSpawn); }
};

/// Whether the target is casting a skill along the fighter's lane.
class ConditionTargetUseSkill final : public TargetTask {
public:
    ConditionTargetUseSkill() : TargetTask(Needs::Fighter) {}

    float difZtoRoll = 1;
    bool targetMustLookAt = true;

private:
    void DescribeMore(TaskSettings& settings) override {
        settings.Field("difZtoRoll", difZtoRoll).Field("targetMustLookAt", targetMustLookAt);
    }
    TaskStatus Pursue() override {
        // Only the z distance is limited, so a caster far away along x still counts. With the
        // default of 1, a target 12 away in x and 0.8 in z passes, while one at 1.2 in z fails.
        // Clearing targetMustLookAt accepts casters who face away.
        return SuccessIf(TargetPlayer().IsUsingSkill() && (!targetMustLookAt || IsFacedByTarget()) &&
                         std::abs(ToTarget().z) <= difZtoRoll);
    }
};

} // namespace

void AddTargetConditions(TaskTypes& types) {
    types.AddCondition<ConditionTransformNotNull>("ConditionTransformNotNull");
    // Although its name says action, this is registered as a condition, and it is the one here
    // that writes to a shared variable.
    types.AddCondition<ActionGetTargetDistance>("ActionGetTargetDistance");
    types.AddCondition<ConditionFoundActiveEnemyXZ>("ConditionFoundActiveEnemyXZ");
    types.AddCondition<ConditionTargetInMinMaxXZ>("ConditionTargetInMinMaxXZ");
    types.AddCondition<ConditionTargetLookAt>("ConditionTargetLookAt");
    types.AddCondition<ConditionTargetOKToFollow>("ConditionTargetOKToFollow");
    types.AddCondition<ConditionTargetUseSkill>("ConditionTargetUseSkill");
}

} // namespace scrimo
