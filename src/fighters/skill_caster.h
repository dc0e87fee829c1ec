#pragma once

#include "engine/scene/component.h"
#include "fighters/damage/hit.h"

namespace scrimo {

class PlayerControl;

/// The socket that a special skill plugs into. A skill never drives the animation: the fighter's animator plays the
/// states that `skillId` selects, and the skill's body follows them frame by frame.
class SkillCaster : public Component {
public:
    enum class Result { IDLE, Running, Success, Fail };

    int skillId = 0;              ///< Written to the animator as "SpecialID".
    std::vector<int> listStateId; ///< The skill's animator states; at least one.
    Handle<PlayerControl> playerControl;
    float mpUse = 1;
    float skillDamage = 1; ///< The skill's strength: damage, healing or damage per second.

    Result result = Result::IDLE; ///< Of the latest cast.
    int finalStateId = noStateId; ///< The last of `listStateId`.

    Event<> eventSkillStart;
    Event<> eventSkillEnd;

    /// The objects of the casters whose cast is in progress.
    static const std::vector<Handle<SceneObject>>& listRunningSkill();

    /// For the fighter's special request, which pays the mana and stops any running cast first.
    void CastSkill();
    /// Interrupts the cast, which counts as a success.
    void StopSkill();

    bool IsCasting() const { return result == Result::Running; }
    bool OwnsState(int stateId) const;

    /// Rewrites a blow that the fighter deals from one of this skill's states, whether or not a cast is running.
    virtual void OverrideTakeDamage(Blow& /*blow*/) {}

    // A skill that overrides these calls them too.
    void OnCreate() override;
    /// A cast that is cut off by its fighter leaving the stage fails, and is cleaned up like any other.
    void OnDisable() override;

protected:
    /// The body of the skill. Its first step runs inside the request, and it leaves `result` at Success or Fail.
    virtual Routine CastingSkill() = 0;
    /// Undoes what the cast started; once per cast, however it ended.
    virtual void OnSkillEnd() {}

    /// The loop of every body. Each frame it fails if the fighter is sick, and otherwise runs `step`, until that
    /// returns true: a success, unless `step` has set `result` itself. The steps begin once the animator shows the
    /// cast.
    Routine Follow(std::function<bool()> step);
    /// A body that only waits for the animation to get that far.
    Routine FollowUntil(int stateId, float normalizedTime);

    // What the fighter's animator shows.
    int StateId() const;
    float NormalizedTime() const;
    float SpecialDoDamage() const;
    bool HasPassed(int stateId, float normalizedTime) const;

private:
    Routine CastingSkillProcess();
    void Abort(Result outcome);
    void Finish();

    RoutineHandle ctCastSkill;
    RoutineHandle ctCastSKillProcess; ///< The body.
    bool isUnfinished = false;
};

} // namespace scrimo
