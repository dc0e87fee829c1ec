#pragma once

#include "engine/time/wall_clock.h"
#include "services/analytics.h"

#include <filesystem>

namespace scrimo {

inline constexpr std::uintmax_t analyticsFileLimit = 256 * 1024;

/// Adds the event to the file as a line of JSON. A file that has reached the limit first loses its older half.
void AppendAnalytics(const std::filesystem::path& path, WallTime time, const AnalyticsEvent& event);

} // namespace scrimo
