#include "core/profile/user_account_model.h"
#include "drive/driver.h"
#include "online/cloud_match_making.h"

#include <benchmark/benchmark.h>

namespace scrimo {
namespace {

/// A match with the game's own hub, from the first request of a fresh game: at most 20 frames from connect to result,
/// none of which costs more than 3 ms.
void MatchOnLoopback(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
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
        Clock::duration worst{};
        Clock::time_point start = Clock::now();
        CreateObject("Matching").Add<CloudMatchMaking>().onReceivedData.Bind([&] { isMatched = true; });
        for (; !isMatched; ++frames) {
            driver.GetWorld().Step();
            const Clock::time_point now = Clock::now();
            worst = std::max(worst, now - std::exchange(start, now));
        }
        worstFrames.push_back(std::chrono::duration<double, std::milli>(worst).count());
    }
    std::ranges::sort(worstFrames);
    state.counters["frames"] = {frames, benchmark::Counter::kAvgIterations};
    state.counters["worst_frame_ms"] = worstFrames[worstFrames.size() / 2];
}
BENCHMARK(MatchOnLoopback)->Iterations(9)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scrimo
