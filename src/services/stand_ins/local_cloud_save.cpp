/*
 * Keeps written variables in memory until Save moves them to the table; GetString sees them at
 * once, All only once they are saved.
 */
#include "services/stand_ins/local_cloud_save.h"

#include <utility>

namespace scrimo {

std::string LocalCloudSave::GetString(std::string_view name) const {
    const auto unsent = unsent_.find(name);
    return unsent != unsent_.end() ? unsent->second : table_.Get(name, std::string());
}

void LocalCloudSave::SetString(std::string_view name, std::string value) {
    unsent_[std::string(name)] = std::move(value);
}

void LocalCloudSave::Save() {
    for (auto& [name, value] : std::exchange(unsent_, {})) {
        table_.Set(name, std::move(value));
    }
}

std::map<std::string, std::string> LocalCloudSave::All() const {
    std::map<std::string, std::string> variables;
    for (const auto& entry : table_.Values()) {
        // A value of another kind is listed as an empty string.
        variables[entry.first] = table_.Get(entry.first, std::string());
    }
    return variables;
}

void LocalCloudSave::BeginFrame() {
    // Cleared first, so that an Initialize called by a listener takes effect next frame.
    if (std::exchange(isInitializing_, false)) {
        eventInitialized.Raise();
    }
}

} // namespace scrimo
