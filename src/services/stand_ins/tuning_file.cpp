/*
 * Serves the numbers of a JSON file as remote values, all held as doubles. Fetch only sets a flag;
 * the next BeginFrame reads the file and then raises the event, even when nothing could be read.
 * The getters answer with their fallback for a key that is absent or whose value does not fit the
 * type.
 */
#include "services/stand_ins/tuning_file.h"

#include "engine/files/own_file.h"
#include "engine/log/log.h"
#include "engine/math/scalar.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace scrimo {

namespace {

/// A value that the key's type cannot hold would be cut to another that nobody chose.
template <class T> bool Fits(std::string_view key, double value) {
    const double largest = std::numeric_limits<T>::max();
    // For example, 3000000000 is over the int limit of 2147483647, so GetInt gives its fallback,
    // while GetFloat still returns the value.
    if (value >= std::numeric_limits<T>::lowest() && value <= largest) {
        return true;
    }
    LogWarning("The remote value {} of {} is out of range", value, key);
    return false;
}

} // namespace

int TuningFile::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() && Fits<int>(key, found->second) ? ToInt(found->second) : fallback;
}

float TuningFile::GetFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() && Fits<float>(key, found->second) ? static_cast<float>(found->second) : fallback;
}

void TuningFile::BeginFrame() {
    if (std::exchange(isFetching_, false)) {
        Read();
        eventUpdated.Raise();
    }
}

void TuningFile::Read() {
    // Emptied first, so that a failed read leaves no values of an earlier one behind.
    values_.clear();
    if (path_.empty()) {
        return;
    }
    OwnFile file(path_, O_RDONLY);
    const std::optional<std::string> text = file ? file.ReadRest() : std::nullopt;
    if (!text) {
        if (!file.IsMissing()) {
            LogError("{} cannot be read, and is ignored: {}", path_.string(),
                     file ? std::string(std::strerror(errno)) : file.Failure());
        }
        return;
    }
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions off, malformed text gives a discarded value, which is not an object either.
    if (!document.is_object()) {
        LogError("{} is not a JSON object, and is ignored", path_.string());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_number()) {
            values_[key] = value.get<double>();
        } else {
            LogWarning("{}: {} is not a number, and is ignored", path_.string(), key);
        }
    }
}

} // namespace scrimo
