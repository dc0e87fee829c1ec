#include "engine/log/log.h"

#include "engine/scene/world.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace scrimo {
namespace {

constexpr std::size_t keptLinesPerLevel = 2000;

void Print(LogLevel level, std::string_view text) {
    static spdlog::logger logger = [] {
        spdlog::logger made("scrimo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T %^%l%$: %v");
        return made;
    }();
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(levels[static_cast<int>(level)], text);
}

} // namespace

void Log::Write(LogLevel level, std::string text) {
    if (level >= printFrom) {
        Print(level, text);
    }
    auto& lines = lines_[static_cast<int>(level)];
    if (lines.size() == keptLinesPerLevel) {
        lines.pop_front();
    }
    lines.push_back(std::move(text));
}

std::vector<std::string> Log::Lines(LogLevel level) const {
    const auto& lines = lines_[static_cast<int>(level)];
    return {lines.begin(), lines.end()};
}

bool Log::Contains(LogLevel level, std::string_view text) const {
    return std::ranges::any_of(lines_[static_cast<int>(level)],
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Log::Clear() {
    for (auto& lines : lines_) {
        lines.clear();
    }
}

void WriteLog(LogLevel level, std::string text) {
    if (World* world = World::Current()) {
        world->log.Write(level, std::move(text));
    } else {
        Print(level, text);
    }
}

} // namespace scrimo
