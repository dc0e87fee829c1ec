#pragma once

#include <deque>
#include <filesystem>
#include <fmt/core.h>
#include <string>
#include <string_view>
#include <vector>

namespace scrimo {

enum class LogLevel { Info, Warning, Error };

/// A world's log. Lines are printed (see below), and the latest of each level are kept for tests and tools to read.
class Log {
public:
    void Write(LogLevel level, std::string text);

    /// The kept lines of that level, oldest first.
    std::vector<std::string> Lines(LogLevel level) const;
    /// Whether a kept line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

    /// Lines below this level are kept but not printed.
    LogLevel printFrom = LogLevel::Info;

private:
    std::deque<std::string> lines_[3];
};

/// Writes to the current world's log, or straight to where lines are printed when there is no world.
void WriteLog(LogLevel level, std::string text);

/// Printed lines go to standard error from this level on; from the start, all of them.
void PrintLogFrom(LogLevel level);
/// From now on the printed lines are kept, all of them, for the file that `PrintLogTo` opens.
void KeepLogForFile();
/// Writes the kept lines to the file, and every printed line from now on, in place of any file before; a file that is
/// there already is first moved to its PreviousLog. Gives the reason when it cannot.
std::string PrintLogTo(const std::filesystem::path& file);
/// Where the log of the session before is kept: "scrimo.log" beside it as "scrimo.previous.log".
std::filesystem::path PreviousLog(const std::filesystem::path& file);

template <class... Args> void LogInfo(fmt::format_string<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args> void LogWarning(fmt::format_string<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args> void LogError(fmt::format_string<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace scrimo
