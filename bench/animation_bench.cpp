#include "engine/animation/animator.h"
#include "engine/animation/humanoid.h"
#include "engine/animation/state_machine.h"

#include <benchmark/benchmark.h>

namespace scrimo {
namespace {

/// Six fighters walk, half of them mirrored, and each has all of its parameters written by name in every frame.
void SixAnimators(benchmark::State& state) {
    World world;
    std::vector<Animator*> animators;
    while (animators.size() < 6) {
        SceneObject& model = CreateObject("Model");
        BuildHumanoid(model, {});
        animators.push_back(&model.Add<Animator>().Load("fighters/Korvu", Animator::Behaviours::Skip));
        animators.back()->SetFloat("Speed", 1);
        animators.back()->SetBool("IsFaceLeft", animators.size() % 2 == 0);
    }
    std::vector<NameHash> names;
    for (const StateMachine::Parameter& parameter : StateMachine::Load("fighters/Korvu").Parameters()) {
        names.emplace_back(parameter.name);
    }
    for ([[maybe_unused]] auto frame : state) {
        for (Animator* animator : animators) {
            for (const NameHash name : names) {
                animator->SetFloat(name, animator->GetFloat(name));
            }
        }
        world.Step();
    }
}
BENCHMARK(SixAnimators)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace scrimo
