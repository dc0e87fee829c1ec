#pragma once

#include "services/remote_values.h"

#include <filesystem>
#include <map>
#include <string>

namespace scrimo {

/// Remote values from a JSON object of numbers on the device. Without the file, the set is empty.
class TuningFile final : public RemoteValues {
public:
    explicit TuningFile(std::filesystem::path path) : path_(std::move(path)) {}

    void Fetch() override { isFetching_ = true; }
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;

    void BeginFrame();

private:
    void Read();

    std::filesystem::path path_;
    std::map<std::string, double, std::less<>> values_;
    bool isFetching_ = false;
};

} // namespace scrimo
