/*
 * Appends an analytics event to a file as one line of JSON, opening the file anew for each event
 * and trimming it first when the new line would push it past the limit. A failure ends in a logged
 * warning and is not reported to the caller.
 */
#include "services/stand_ins/analytics_file.h"

#include "engine/files/own_file.h"
#include "engine/log/log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace scrimo {
namespace {

std::string ToLine(WallTime time, const AnalyticsEvent& event) {
    using Json = nlohmann::ordered_json;
    Json parameters = Json::object();
    for (const auto& [name, value] : event.parameters) {
        parameters[name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const Json line{{"time", std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count()},
                    {"event", event.name},
                    {"parameters", std::move(parameters)}};
    // Bytes that are not valid UTF-8 are replaced, since the default handler would throw from
    // dump.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Keeps the newer half of the lines.
bool DropOlderLines(OwnFile& file, off_t size) {
    if (lseek(file.Descriptor(), size - static_cast<off_t>(analyticsFileLimit / 2), SEEK_SET) < 0) {
        return false;
    }
    const std::optional<std::string> newer = file.ReadRest();
    if (!newer) {
        return false;
    }
    // The seek can land inside a line, so the text up to the first newline goes too. With a size
    // of 262100, reading starts at 131028; with no newline from there on, nothing is kept.
    const std::size_t cut = newer->find('\n');
    // O_APPEND puts this write at the new end, 0, although the reading left the offset further on.
    return ftruncate(file.Descriptor(), 0) == 0 &&
           file.Write(cut == std::string::npos ? std::string_view() : std::string_view(*newer).substr(cut + 1));
}

} // namespace

void AppendAnalytics(const std::filesystem::path& path, WallTime time, const AnalyticsEvent& event) {
    const std::string line = ToLine(time, event);
    OwnFile file(path, O_RDWR | O_CREAT | O_APPEND);
    struct stat status {};
    const bool isFull = file && fstat(file.Descriptor(), &status) == 0 &&
                        static_cast<std::uintmax_t>(status.st_size) + line.size() > analyticsFileLimit;
    if (!file || (isFull && !DropOlderLines(file, status.st_size)) || !file.Write(line)) {
        LogWarning("Cannot write {}: {}", path.string(), file ? std::string(std::strerror(errno)) : file.Failure());
    }
}

} // namespace scrimo
