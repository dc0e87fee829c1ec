// Casting skills, and knowing what they cost.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"
#include "fighters/mana_controller.h"
#include "fighters/skill_caster.h"

namespace scrimo {
namespace {

using Result = SkillCaster::Result;

/// A task about one skill slot. It fails for a fighter who has no such slot.
class SkillTask : public FighterTask {
public:
    int skillIndex = 0;

    void Describe(TaskSettings& settings) override { settings.Field("skillIndex", skillIndex); }
    TaskStatus OnTick() final {
        const SkillCaster* skill = Skill(skillIndex);
        return skill != nullptr ? Follow(*skill) : Failure;
    }

protected:
    /// The cast has succeeded, and its animation has played out.
    bool IsFullyComplete(const SkillCaster& skill) const {
        return skill.result == Result::Success && !skill.OwnsState(StateId());
    }

private:
    virtual TaskStatus Follow(const SkillCaster& skill) = 0;
};

class ConditionEnoughSkillMP final : public SkillTask {
    TaskStatus Follow(const SkillCaster& skill) override {
        return SuccessIf(Fighter().manaController->curMp >= skill.mpUse);
    }
};

/// Notes what the skill cost when the tree was loaded.
class ActionGetSkillMp final : public SkillTask {
public:
    Shared<int> outSkillMp;

    void Describe(TaskSettings& settings) override { SkillTask::Describe(settings.Field("outSkillMp", outSkillMp)); }
    void OnLoad() override {
        SkillTask::OnLoad();
        if (const SkillCaster* skill = Skill(skillIndex)) {
            *outSkillMp = FloorToInt(skill->mpUse);
        }
    }

private:
    TaskStatus Follow(const SkillCaster& /*skill*/) override { return Success; }
};

class ActionUseSkill final : public SkillTask {
public:
    bool isWaitFullyComplete = false;

    void Describe(TaskSettings& settings) override {
        SkillTask::Describe(settings.Field("isWaitFullyComplete", isWaitFullyComplete));
    }
    void OnStart() override { curTimeout = 0; }

private:
    static constexpr float timeout = 7;

    TaskStatus Follow(const SkillCaster& skill) override {
        // After a refusal the slot still shows the result of an earlier cast.
        const bool isRefused = curTimeout == 0 && !Fighter().DoSpecial(skillIndex);
        if (isRefused || Fighter().isSick() || skill.result == Result::Fail) {
            return Failure;
        }
        if (curTimeout >= timeout) {
            LogError("ActionUseSkill shouldn't time out {}", skill.Name());
            return Failure;
        }
        curTimeout += frameTime;
        return (isWaitFullyComplete ? IsFullyComplete(skill) : skill.result == Result::Success) ? Success : Running;
    }

    float curTimeout = 0;
};

class ActionWaitSkillFullyComplete final : public SkillTask {
    TaskStatus Follow(const SkillCaster& skill) override {
        if (skill.result == Result::Fail) {
            return Failure;
        }
        return IsFullyComplete(skill) ? Success : Running;
    }
};

} // namespace

void AddSkillActions(TaskTypes& types) {
    types.AddCondition<ConditionEnoughSkillMP>("ConditionEnoughSkillMP");
    types.AddAction<ActionGetSkillMp>("ActionGetSkillMp");
    types.AddAction<ActionUseSkill>("ActionUseSkill");
    types.AddAction<ActionWaitSkillFullyComplete>("ActionWaitSkillFullyComplete");
}

} // namespace scrimo
