/*
 * Gives tasks their fighter, and the shared means to move it, time it and probe for cliffs. OnLoad
 * finds the fighter on the parent object and must run before any helper that uses it, so an
 * override calls it first. For a task with a target, OnStart picks up the needed component and
 * then calls Begin; each tick checks the target again before Pursue runs.
 */
#include "ai/tasks/fighter_task.h"

#include "ai/topdown_raycast_dead_zone.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/skill_caster.h"

namespace scrimo {

void FighterTask::OnLoad() {
    if (Object().Parent() == nullptr) {
        throw std::logic_error("the tree of a computer fighter must be on a child of that fighter");
    }
    playerControl = Object().Parent()->Require<PlayerControl>();
}

TaskStatus FighterTask::RunUpTo(float& elapsed, float limit, TaskStatus atLimit) {
    // The limit is tested before the frame is added: with a limit of 0.1 and frames of 0.04, three
    // calls run and the fourth answers atLimit.
    if (elapsed >= limit) {
        return atLimit;
    }
    elapsed += frameTime;
    return Running;
}

bool FighterTask::IsCliffAt(Vec3 offset) const {
    return TopdownRaycastDeadZone::RaycastDeadZoneOrEmpty(Fighter().hitObject->GetCenter() + offset);
}

int FighterTask::StateId() const { return Fighter().animator->GetInt(animParams::stateId); }

float FighterTask::NormalizedTime() const { return Fighter().animator->GetFloat(animParams::normalizedTime); }

SkillCaster* FighterTask::Skill(int slot) const {
    const auto& skills = Fighter().slotSkill;
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return slot >= 0 && slot < std::ssize(skills) ? skills[static_cast<std::size_t>(slot)].Get() : nullptr;
}

void FighterTask::Go(Vec3 direction, bool isRunning) const {
    Fighter().DoMoveDirection(direction);
    if (isRunning) {
        Fighter().DoRun();
    }
}

TaskStatus FighterTask::GoUnlessCliff(Vec3 direction, bool isRunning) const {
    if (IsCliffAt(direction)) {
        return Failure;
    }
    Go(direction, isRunning);
    return Running;
}

void FighterTask::Stop(bool wasRunning) const {
    Fighter().DoMoveDirection({});
    if (wasRunning) {
        Fighter().DoStopRun();
    }
}

void TargetTask::Describe(TaskSettings& settings) {
    settings.Field("target", target);
    DescribeMore(settings);
}

void TargetTask::OnStart() {
    const SceneObject* object = *target;
    // At most one of the two handles is filled, as `needs` says; Placement leaves both null.
    targetPlayer = object != nullptr && needs == Needs::Fighter ? object->Get<PlayerControl>() : nullptr;
    targetHitObject = object != nullptr && needs == Needs::HitObject ? object->Get<HitAbleObject>() : nullptr;
    if (HasTarget()) {
        Begin();
    }
}

bool TargetTask::HasTarget() const {
    return *target && !Target().IsDestroyed() && (needs == Needs::Placement || targetPlayer || targetHitObject);
}

bool TargetTask::IsTargetOut() const {
    // Not for Placement tasks: with both handles null, this would dereference null.
    return targetPlayer ? targetPlayer->IsDie() || targetPlayer->isWaitingInRestZone : targetHitObject->isDie();
}

} // namespace scrimo
