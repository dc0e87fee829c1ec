#include "allocations.h"
#include "core/profile/user_account_model.h"
#include "drive/driver.h"

#include <benchmark/benchmark.h>

namespace scrimo {
namespace {

/// The started game in an empty scene, with its store on disk.
struct AccountOnly {
    AccountOnly() {
        TheWorld().scenes.Define("Empty", [](Scene&) {});
        driver.Run("until scene Menu\nscene Empty\nwait 1");
    }

    drive::Driver driver{{.printFrom = LogLevel::Error}};
};

/// Under 5 microseconds, and no allocation: the pass over the chest timers and the comparison with the snapshot.
void AccountFrameWithoutChange(benchmark::State& state) {
    const AccountOnly game;
    UserAccountModel& account = TheAccount();
    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] auto frame : state) {
        account.OnEarlyFrame();
        account.OnLateFrame();
    }
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(AccountFrameWithoutChange)->Unit(benchmark::kMicrosecond);

/// Under 3 ms, the write to the store included.
void FrameThatSaves(benchmark::State& state) {
    const AccountOnly game;
    for ([[maybe_unused]] auto frame : state) {
        TheProfile().AddGold(1);
        TheWorld().Step();
    }
}
BENCHMARK(FrameThatSaves)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace scrimo
