#include "engine/log/log.h"

#include "engine/scene/world.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace scrimo {
namespace {

constexpr std::size_t keptLinesPerLevel = 2000;
/// Enough for any start, however troubled, before the file is opened.
constexpr std::size_t linesKeptForFile = 10000;
constexpr const char* terminalPattern = "%T %^%l%$: %v";
constexpr const char* filePattern = "%Y-%m-%d %T %l: %v";

spdlog::level::level_enum LevelOf(LogLevel level) {
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<int>(level)];
}

/// Standard error, and a file once one is opened; lines meant for that file are kept until it is.
struct Printer {
    Printer() { terminal->set_pattern(terminalPattern); }

    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> terminal =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> keptForFile;
    spdlog::logger logger{"scrimo", terminal};
};

Printer& ThePrinter() {
    static Printer printer;
    return printer;
}

void Print(LogLevel level, std::string_view text) { ThePrinter().logger.log(LevelOf(level), text); }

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

void PrintLogFrom(LogLevel level) { ThePrinter().terminal->set_level(LevelOf(level)); }

void KeepLogForFile() {
    Printer& printer = ThePrinter();
    printer.keptForFile = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(linesKeptForFile);
    printer.keptForFile->set_pattern(filePattern);
    printer.logger.sinks().push_back(printer.keptForFile);
}

std::string PrintLogTo(const std::filesystem::path& file) {
    Printer& printer = ThePrinter();
    auto& sinks = printer.logger.sinks();
    std::erase(sinks, printer.keptForFile);
    std::vector<std::string> kept;
    if (printer.keptForFile) {
        kept = printer.keptForFile->last_formatted();
        printer.keptForFile.reset();
    }
    std::ofstream begun(file, std::ios::trunc);
    for (const std::string& line : kept) {
        begun << line;
    }
    if (!begun.flush()) {
        return std::strerror(errno);
    }
    try {
        auto written = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string());
        written->set_pattern(filePattern);
        sinks.push_back(std::move(written));
        // Every line, so that the file tells all even of a game that was killed.
        printer.logger.flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        return error.what();
    }
    return {};
}

} // namespace scrimo
