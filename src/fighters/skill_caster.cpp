#include "fighters/skill_caster.h"

#include "fighters/animation/animation_contract.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

struct RunningSkills {
    std::vector<Handle<SceneObject>> objects;
};

} // namespace

const std::vector<Handle<SceneObject>>& SkillCaster::listRunningSkill() { return PerWorld<RunningSkills>().objects; }

void SkillCaster::OnCreate() {
    if (listStateId.empty()) {
        LogError("The skill on {} lists no animator state", Object().Path());
        return;
    }
    finalStateId = listStateId.back();
}

void SkillCaster::OnDisable() {
    if (isUnfinished) {
        Abort(Result::Fail);
    }
}

bool SkillCaster::OwnsState(int stateId) const { return std::ranges::find(listStateId, stateId) != listStateId.end(); }

void SkillCaster::CastSkill() {
    // A body may linger for a frame after it has set its result.
    Abort(result);
    result = Result::Running;
    isUnfinished = true;
    PerWorld<RunningSkills>().objects.emplace_back(Object());
    ctCastSkill = Start(CastingSkillProcess());
}

void SkillCaster::StopSkill() { Abort(Result::Success); }

Routine SkillCaster::CastingSkillProcess() {
    ctCastSKillProcess = Start(CastingSkill());
    // Raised from here, so that it comes before the end even of a body that fails at once.
    eventSkillStart.Raise();
    co_await ctCastSKillProcess;
    Finish();
}

void SkillCaster::Abort(Result outcome) {
    ctCastSkill.Stop();
    ctCastSKillProcess.Stop();
    Finish();
    result = outcome;
}

void SkillCaster::Finish() {
    if (!std::exchange(isUnfinished, false)) {
        return;
    }
    OnSkillEnd();
    eventSkillEnd.Raise();
    auto& running = PerWorld<RunningSkills>().objects;
    if (const auto entry = std::ranges::find(running, &Object(), &Handle<SceneObject>::Get); entry != running.end()) {
        running.erase(entry);
    }
}

Routine SkillCaster::Follow(std::function<bool()> step) {
    // Until the animator has taken up the request it shows the move before, which may be the end of this very skill.
    bool isOnShow = false;
    while (!playerControl->isSick()) {
        if (isOnShow && step()) {
            if (IsCasting()) {
                result = Result::Success;
            }
            co_return;
        }
        co_await NextFrame();
        const Animator& animator = *playerControl->animator;
        isOnShow |= !playerControl->isSpecial && !animator.GetBool(animParams::isSpecial) && !animator.InTransition();
    }
    result = Result::Fail;
}

Routine SkillCaster::FollowUntil(int stateId, float normalizedTime) {
    return Follow([=, this] { return HasPassed(stateId, normalizedTime); });
}

int SkillCaster::StateId() const { return playerControl->animator->GetInt(animParams::stateId); }

float SkillCaster::NormalizedTime() const { return playerControl->animator->GetFloat(animParams::normalizedTime); }

float SkillCaster::SpecialDoDamage() const { return playerControl->animator->GetFloat(animCurves::specialDoDamage); }

bool SkillCaster::HasPassed(int stateId, float normalizedTime) const {
    return StateId() == stateId && NormalizedTime() > normalizedTime;
}

} // namespace scrimo
