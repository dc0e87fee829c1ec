#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/files/own_file.h"

namespace scrimo {

/// The folder of a player's files, held by one game at a time.
class DataFolder {
public:
    /// Where the system keeps this user's application data.
    static std::filesystem::path DefaultPath();

    /// Creates the folder when it is missing. Throws std::runtime_error when it is unusable or another game holds it.
    explicit DataFolder(std::filesystem::path path);

    std::filesystem::path File(const char* name) const { return path_ / name; }

    /// A random identifier, made on the first call and kept in a file of its own.
    std::string DeviceIdentifier() const;

private:
    std::filesystem::path path_;
    /// The system lets go of these however the process ends.
    OwnFile lock_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> folderLock_;
};

} // namespace scrimo
