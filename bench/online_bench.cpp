#include "core/profile/user_account_model.h"
#include "drive/driver.h"
#include "online/cloud_match_making.h"
#include "timings.h"

#include <benchmark/benchmark.h>

namespace scrimo {
namespace {

/// A match with the game's own hub, from the first request of a fresh game: at most 20 frames from connect to result,
/// none of which costs more than 3 ms.
void MatchOnLoopback(benchmark::State& state) {
    std::vector<double> worstFrames;
    double frames = 0;
    for ([[maybe_unused]] auto match : state) {
        state.PauseTiming();
        drive::Driver driver({.printFrom = LogLevel::Warning});
        driver.Run("until scene Menu\nwait 2");
        TheProfile().AddItem("Taglo", 1);
        driver.Run("wait 1");
        state.ResumeTiming();

        bool isMatched = false;
        // The request leaves with the making of the component, which is a part of the first frame's cost.
        double request = MillisecondsFor(
            [&] { CreateObject("Matching").Add<CloudMatchMaking>().onReceivedData.Bind([&] { isMatched = true; }); });
        double worst = 0;
        for (; !isMatched; ++frames) {
            worst = std::max(worst, std::exchange(request, 0) + MillisecondsFor([&] { driver.GetWorld().Step(); }));
        }
        worstFrames.push_back(worst);
    }
    state.counters["frames"] = {frames, benchmark::Counter::kAvgIterations};
    state.counters["worst_frame_ms"] = Median(worstFrames);
}
BENCHMARK(MatchOnLoopback)->Iterations(9)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scrimo
