#include "engine/log/log.h"

#include "engine/files/own_file.h"
#include "engine/scene/world.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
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

/// The file of the log. Each line is written at once, so that the file tells all even of a game that was killed. A line
/// that cannot be written there is told once, as a warning on the terminal, and the lines after it are still tried.
class FileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    FileSink(OwnFile file, std::filesystem::path path, std::shared_ptr<spdlog::sinks::sink> terminal)
        : file_(std::move(file)), path_(std::move(path)), terminal_(std::move(terminal)) {}

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        if (!file_.Write({line.data(), line.size()}) && !std::exchange(isFailureTold_, true)) {
            const std::string warning = "Lines of the log cannot be written to " + path_.string() + ": " +
                                        std::strerror(errno);
            terminal_->log(spdlog::details::log_msg("scrimo", spdlog::level::warn, warning));
        }
    }
    void flush_() override {}

    OwnFile file_;
    std::filesystem::path path_;
    std::shared_ptr<spdlog::sinks::sink> terminal_;
    bool isFailureTold_ = false;
};

/// Standard error, and a file once one is opened; lines meant for that file are kept until it is.
struct Printer {
    Printer() { terminal->set_pattern(terminalPattern); }

    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> terminal =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> keptForFile;
    std::shared_ptr<FileSink> file;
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

std::filesystem::path PreviousLog(const std::filesystem::path& file) {
    return file.parent_path() / (file.stem().string() + ".previous" + file.extension().string());
}

std::string PrintLogTo(const std::filesystem::path& file) {
    Printer& printer = ThePrinter();
    auto& sinks = printer.logger.sinks();
    std::erase(sinks, printer.keptForFile);
    std::erase(sinks, printer.file);
    printer.file.reset();
    std::vector<std::string> kept;
    if (printer.keptForFile) {
        kept = printer.keptForFile->last_formatted();
        printer.keptForFile.reset();
    }
    // Where the log of the session before cannot be moved aside, the new one follows it in the same file.
    if (NotARegularFile(file).empty()) {
        std::error_code missing;
        std::filesystem::rename(file, PreviousLog(file), missing);
    }
    OwnFile opened(file, O_WRONLY | O_CREAT | O_APPEND);
    std::string begun;
    for (const std::string& line : kept) {
        begun += line;
    }
    if (!opened || !opened.Write(begun)) {
        return opened ? std::strerror(errno) : opened.Failure();
    }
    printer.file = std::make_shared<FileSink>(std::move(opened), file, printer.terminal);
    printer.file->set_pattern(filePattern);
    sinks.push_back(printer.file);
    return {};
}

} // namespace scrimo
