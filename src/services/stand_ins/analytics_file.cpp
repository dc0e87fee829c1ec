#include "services/stand_ins/analytics_file.h"

#include "engine/log/log.h"

#include <fstream>
#include <nlohmann/json.hpp>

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
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void DropOlderLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    file.seekg(-static_cast<std::streamoff>(analyticsFileLimit / 2), std::ios::end);
    std::string cutLine;
    std::getline(file, cutLine);
    const std::string kept(std::istreambuf_iterator<char>(file), {});
    std::ofstream(path) << kept;
}

} // namespace

void AppendAnalytics(const std::filesystem::path& path, WallTime time, const AnalyticsEvent& event) {
    const std::string line = ToLine(time, event);
    std::error_code isMissing;
    if (const auto size = std::filesystem::file_size(path, isMissing);
        !isMissing && size + line.size() > analyticsFileLimit) {
        DropOlderLines(path);
    }
    if (!(std::ofstream(path, std::ios::app) << line << std::flush)) {
        LogWarning("Cannot write {}", path.string());
    }
}

} // namespace scrimo
