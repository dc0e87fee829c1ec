#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/parameter_values.h"
#include "engine/animation/poser.h"

namespace scrimo {

/// Where an animator is in its machine, and how it moves on. Times are in frames.
class Animator::Player {
public:
    Player(Animator& owner, const StateMachine& machine, Behaviours behaviours);

    /// These log an error the first time that they fail for a name.
    std::optional<std::size_t> FindParameter(NameHash name) {
        const auto found = machine.FindParameter(name);
        return found ? found : ReportUnknown("parameter", name);
    }
    std::optional<std::size_t> FindState(NameHash name);

    const StateMachine::State& Current() const { return machine.states[current_]; }
    const StateMachine::State* Next() const { return next_ ? &machine.states[next_->state] : nullptr; }
    StateInfo CurrentInfo() const { return Info(current_, time_); }
    /// The distance that the clip has covered in this pass.
    float Travelled() const { return Current().clip.Travelled(timeBefore_, time_); }

    void Advance(float frames);
    void Jump(std::size_t state, float normalizedTime);
    void Request(std::size_t state, float fade) { next_ = {.state = state, .fade = fade}; }
    void Restart();
    void ShowPose();

    const StateMachine& machine;
    ParameterValues parameters;
    Poser poser;

private:
    struct Change {
        std::size_t state = 0;
        float fade = 0;
        bool hasBeenShown = false;
    };

    using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&);

    StateInfo Info(std::size_t state, float time) const;
    void Switch(Change change, float time);
    void ChooseNext();
    void Call(Hook hook, std::size_t state, float time);
    void SendCues();
    void FinishHooks();
    std::nullopt_t ReportUnknown(std::string_view kind, NameHash name);

    Animator& owner_;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_; ///< Of each state.
    std::vector<NameHash> reported_;

    std::size_t current_ = 0;
    float time_ = 0;
    float timeBefore_ = 0; ///< This pass.
    std::optional<Change> next_;
    bool isEntered_ = false; ///< The current state's behaviours have been told of it.

    // What a behaviour asks for is put off until all have been called, so each entry has exactly one exit.
    bool isInHooks_ = false;
    bool isRestartDue_ = false;
};

} // namespace scrimo
