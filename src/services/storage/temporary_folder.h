#pragma once

#include <filesystem>

namespace scrimo {

/// A new folder that is removed, with all that is in it, when this ends. While it lasts, the process holds a lock on
/// the folder around it, which the system lets go when the process ends, however it ends; the folder itself stays free
/// for a lock of its user's own.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

    /// Removes the folders of this user that a process which was killed or crashed left behind: those that no
    /// running process holds.
    static void RemoveStale();

private:
    std::filesystem::path held_; ///< Around `path_`, and locked.
    std::filesystem::path path_;
    int lock_ = -1;
};

} // namespace scrimo
