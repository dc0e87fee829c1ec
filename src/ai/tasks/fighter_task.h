#pragma once

#include "engine/behaviour/task_settings.h"
#include "fighters/player_control.h"

namespace scrimo {

/// A task of a computer fighter, which is the parent of the tree's object. Its timers count engine time, so slow
/// motion and hit-stop do not stretch them.
class FighterTask : public Task {
public:
    void OnLoad() override;

protected:
    using enum TaskStatus;

    /// Answers `atLimit` once that much time has been counted, and until then counts this frame and runs.
    static TaskStatus RunUpTo(float& elapsed, float limit, TaskStatus atLimit);

    PlayerControl& Fighter() const { return *playerControl; }
    Vec3 OffsetTo(const SceneObject& other) const { return other.Position() - Fighter().Position(); }
    bool IsWithin(const SceneObject& other, float range) const {
        return SquaredLength(OffsetTo(other)) <= range * range;
    }
    bool IsEnemy(const PlayerControl& other) const { return !Fighter().IsSameTeam(other); }
    /// Asks the cliff probe about the point that far from the fighter's centre.
    bool IsCliffAt(Vec3 offset) const;
    /// The direction, or its opposite when there is a cliff that far along it.
    Vec3 AwayFromCliff(Vec3 direction, float distance) const {
        return IsCliffAt(direction * distance) ? -direction : direction;
    }

    int StateId() const;
    float NormalizedTime() const;
    /// Null when the fighter has no such slot.
    SkillCaster* Skill(int slot) const;

    /// Walks or runs that way.
    void Go(Vec3 direction, bool isRunning = false) const;
    /// Runs on, or fails at a cliff one step ahead.
    TaskStatus GoUnlessCliff(Vec3 direction, bool isRunning = false) const;
    void Stop(bool wasRunning = false) const;
    /// Turns to the side on which the offset lies; to the right when it lies on neither.
    void FaceAlongX(Vec3 offset) const { Fighter().DoSetFacingDirection({Sign(offset.x), 0, 0}); }

private:
    Handle<PlayerControl> playerControl;
};

/// A task about the object in `target`. It fails when that is gone, or is not the kind of thing that the task needs.
/// Positions are read from the target of the moment; the components are those of the target that the task started with.
class TargetTask : public FighterTask {
public:
    enum class Needs { Placement, HitObject, Fighter };

    explicit TargetTask(Needs kind = Needs::Placement) : needs(kind) {}

    SharedObject target;

    void Describe(TaskSettings& settings) final;
    void OnStart() final;
    TaskStatus OnTick() final { return HasTarget() ? Pursue() : Failure; }

protected:
    // The hooks of a task, while it has its target.
    virtual void DescribeMore(TaskSettings& /*settings*/) {}
    virtual void Begin() {}
    virtual TaskStatus Pursue() = 0;

    SceneObject& Target() const { return **target; }
    PlayerControl& TargetPlayer() const { return *targetPlayer; }
    Vec3 ToTarget() const { return OffsetTo(Target()); }
    bool IsFacedByTarget() const { return Sign(ToTarget().x) != Sign(Target().Forward().x); }
    /// Out of health; for a task that needs a fighter, also resting.
    bool IsTargetOut() const;

private:
    bool HasTarget() const;

    Needs needs;
    Handle<PlayerControl> targetPlayer;
    Handle<HitAbleObject> targetHitObject;
};

/// How near is near enough, along the screen and in depth.
struct StopBox {
    float stopDistanceX = 0.5f;
    float stopDistanceZ = 0.5f;

    void Describe(TaskSettings& settings) {
        settings.Field("stopDistanceX", stopDistanceX).Field("stopDistanceZ", stopDistanceZ);
    }
    bool Contains(Vec3 offset) const {
        return std::abs(offset.x) < stopDistanceX && std::abs(offset.z) < stopDistanceZ;
    }
    /// The way to walk: along those axes on which the offset is still outside the box.
    Vec3 StepToward(Vec3 offset) const {
        return Normalized(
            {std::abs(offset.x) < stopDistanceX ? 0 : offset.x, 0, std::abs(offset.z) < stopDistanceZ ? 0 : offset.z});
    }
};

/// A range of distances along the screen and another in depth, bounds included.
struct Band {
    float minXRange = 0;
    float minZRange = 0;
    float maxXRange = 3;
    float maxZRange = 3;

    void Describe(TaskSettings& settings) {
        settings.Field("minXRange", minXRange).Field("minZRange", minZRange);
        settings.Field("maxXRange", maxXRange).Field("maxZRange", maxZRange);
    }
    bool Contains(Vec3 offset) const {
        const Vec3 distance = glm::abs(offset);
        return minXRange <= distance.x && distance.x <= maxXRange && minZRange <= distance.z && distance.z <= maxZRange;
    }
};

} // namespace scrimo
