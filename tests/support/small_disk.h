#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace scrimo {

/// A small file system of its own, mounted for as long as this lasts. Mounting needs root, and the right to mount;
/// elsewhere the process moves, while it has a single thread, into a user and mount namespace of its own, where an
/// ordinary user may mount, and there keeps the right to mount aside but for its mounts.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path path);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    const std::filesystem::path& Path() const { return path_; }
    /// Empty once it is mounted.
    const std::string& Failure() const { return failure_; }
    /// Why a test that needs it is skipped: it could not be mounted.
    std::string SkipReason() const;

    /// Writes a file until no room is left, and then gives back what is to stay free.
    void Fill(off_t leftFree = 0) const;
    void Free() const;
    /// From now on nothing can be written to it, not even over what is there; or again everything can.
    void SetReadOnly(bool isReadOnly) const;

private:
    std::filesystem::path Filler() const { return path_ / "filler"; }

    std::filesystem::path path_;
    std::string failure_;
};

} // namespace scrimo
