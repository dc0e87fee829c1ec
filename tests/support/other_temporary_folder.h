/*
 * Points TMPDIR at a given folder on construction and restores its earlier state on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace scrimo {

/// Gives the process another folder for temporary files while it lasts.
class OtherTemporaryFolder {
public:
    explicit OtherTemporaryFolder(const std::filesystem::path& folder) { setenv("TMPDIR", folder.c_str(), 1); }
    OtherTemporaryFolder(const OtherTemporaryFolder&) = delete;
    OtherTemporaryFolder& operator=(const OtherTemporaryFolder&) = delete;
    // A variable that was not set before is removed again, not left empty.
    ~OtherTemporaryFolder() { former_ ? setenv("TMPDIR", former_->c_str(), 1) : unsetenv("TMPDIR"); }

private:
    // Initialised before the constructor's body runs, so it copies the value that `setenv` then
    // replaces.
    std::optional<std::string> former_ =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
};

} // namespace scrimo
