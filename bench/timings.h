#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace scrimo {

/// The real time that `work` takes, in milliseconds.
template <class Work> double MillisecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `percent` is below 100, and there is at least one value.
inline double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

inline double Median(std::vector<double> values) { return Percentile(std::move(values), 50); }

} // namespace scrimo
