#pragma once

#include "engine/animation/state_machine.h"

namespace scrimo {

/// One animator's values of its machine's parameters, and the transitions that they allow.
class ParameterValues {
public:
    explicit ParameterValues(const StateMachine& machine);

    void Reset();
    float Get(std::size_t parameter) const { return values_[parameter].now; }
    void Set(std::size_t parameter, float value);
    /// Curves that the clip does not drive are 0.
    void SetCurves(const Clip& clip, float time);
    /// Lets buffered values grow that many frames older.
    void Age(float frames);

    /// The first transition that applies to a state at that time, or null. It uses up the triggers and the buffered
    /// values that it depends on.
    const StateMachine::Transition* Choose(std::size_t state, float time);

private:
    struct Value {
        float now = 0;
        float buffered = 0;
        float bufferLeft = 0;
    };

    bool Applies(const StateMachine::Transition& transition, std::size_t state, float time) const;
    bool Holds(const StateMachine::Condition& condition, const StateMachine::State& state) const;
    void UseUp(const StateMachine::Transition& transition);

    const StateMachine& machine_;
    std::vector<Value> values_;
};

} // namespace scrimo
