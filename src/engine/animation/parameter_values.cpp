/*
 * Keeps one animator's parameter values and decides which transition they allow. Values are stored
 * under the same index as the machine's parameters. A rise is also remembered for a while in a
 * buffer, which `Age` runs down and `Holds` falls back on once the value itself is 0 again, so a
 * short press can still count a few frames later. `Choose` ties this together: it tests
 * transitions in order and uses up what the chosen one depended on.
 */
#include "engine/animation/parameter_values.h"

namespace scrimo {

using Test = StateMachine::Condition::Test;
using Type = StateMachine::Parameter::Type;

ParameterValues::ParameterValues(const StateMachine& machine) : machine_(machine) { Reset(); }

void ParameterValues::Reset() {
    values_.clear();
    for (const StateMachine::Parameter& parameter : machine_.Parameters()) {
        values_.push_back({.now = parameter.start});
    }
}

// Writing 0 leaves the buffer alone, so a released value can still be seen until its buffer runs
// out.
void ParameterValues::Set(std::size_t parameter, float value) {
    Value& held = values_[parameter];
    if (value > 0) {
        // A count is written in every frame, and is news only when it has risen.
        const StateMachine::Parameter& kind = machine_.Parameters()[parameter];
        // A bool renews its buffer on each write while it is true, so its time counts from the
        // last of them. Other types need a rise: 2 after 1 is buffered, a second 2 is not.
        if (value > held.now || kind.type == Type::Bool) {
            held.buffered = value;
            held.bufferLeft = kind.buffer;
        }
    }
    held.now = value;
}

void ParameterValues::SetCurves(const Clip& clip, float time) {
    // Clears the values left by the previous clip, since the tracks below write just the curves
    // that this clip has.
    for (const std::size_t curve : machine_.curveParameters) {
        values_[curve].now = 0;
    }
    for (const Clip::Track& track : clip.tracks) {
        values_[track.parameter].now = track.curve.Evaluate(clip.Within(time));
    }
}

void ParameterValues::Age(float frames) {
    for (const std::size_t parameter : machine_.bufferedParameters) {
        // May fall below 0, which does no harm: `Holds` asks whether it is above 0.
        values_[parameter].bufferLeft -= frames;
    }
}

const StateMachine::Transition* ParameterValues::Choose(std::size_t state, float time) {
    // Interruptions come first, so they win over the state's own transitions when both apply.
    for (const auto* list : {&machine_.interruptions, &machine_.states[state].transitions}) {
        for (const StateMachine::Transition& transition : *list) {
            if (Applies(transition, state, time)) {
                UseUp(transition);
                return &transition;
            }
        }
    }
    return nullptr;
}

// A transition without conditions depends on its time alone.
bool ParameterValues::Applies(const StateMachine::Transition& transition, std::size_t state, float time) const {
    const StateMachine::State& source = machine_.states[state];
    return (transition.target != state || transition.mayRestart) &&
           time >= (transition.after == StateMachine::Transition::atEnd ? source.clip.Length() : transition.after) &&
           std::ranges::all_of(transition.conditions, [&](const auto& condition) { return Holds(condition, source); });
}

bool ParameterValues::Holds(const StateMachine::Condition& condition, const StateMachine::State& state) const {
    // Called in the value tests alone, so a tag condition never looks up a parameter. With `now` 0
    // and 1 still buffered it yields 1, and a test for 0 fails as well.
    const auto seen = [&] {
        const Value& value = values_[condition.parameter];
        return value.now == 0 && value.bufferLeft > 0 ? value.buffered : value.now;
    };
    switch (condition.test) {
    case Test::Equal:
        return seen() == condition.value;
    case Test::NotEqual:
        return seen() != condition.value;
    case Test::Below:
        return seen() < condition.value;
    case Test::AtMost:
        return seen() <= condition.value;
    case Test::Above:
        return seen() > condition.value;
    case Test::AtLeast:
        return seen() >= condition.value;
    case Test::Tagged:
        return std::ranges::count(state.tags, condition.tag) > 0;
    case Test::NotTagged:
        return std::ranges::count(state.tags, condition.tag) == 0;
    }
    return false;
}

void ParameterValues::UseUp(const StateMachine::Transition& transition) {
    for (const StateMachine::Condition& condition : transition.conditions) {
        if (!condition.tag) {
            Value& value = values_[condition.parameter];
            // A trigger needs both steps: with `now` alone cleared, the buffer would fire it
            // again. Other types keep `now`, so a bool that is still held goes on counting.
            value.bufferLeft = 0;
            value.now = machine_.Parameters()[condition.parameter].type == Type::Trigger ? 0 : value.now;
        }
    }
}

} // namespace scrimo
