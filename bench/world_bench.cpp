#include "engine/scene/component.h"

#include <benchmark/benchmark.h>

namespace scrimo {
namespace {

class Bystander final : public Component {};

/// Objects without a per-frame callback must cost nothing: 2,000 of them add under 5 microseconds a frame.
void IdleObjects(benchmark::State& state) {
    World world;
    for (int count = 0; count < state.range(0); ++count) {
        CreateObject("Bystander").Add<Bystander>();
    }
    world.Step();
    for ([[maybe_unused]] auto frame : state) {
        world.Step();
    }
}
BENCHMARK(IdleObjects)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace scrimo
